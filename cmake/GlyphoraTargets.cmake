# Small helpers shared by the subsystem folders.

# glyphora_library(NAME SOURCES... [DEPENDS libs...])
# One static library per subsystem folder; headers are included as "folder/file.h".
function(glyphora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# glyphora_test(NAME SOURCES... DEPENDS libs... [LABELS labels...] [PROPERTIES name value...])
# A GoogleTest executable under build/tests, registered with CTest; PROPERTIES are
# further CTest properties of each of its tests (RUN_SERIAL TRUE, say).
function(glyphora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE GLYPHORA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                       PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 900 ${ARG_PROPERTIES} DISCOVERY_TIMEOUT 60)
endfunction()
