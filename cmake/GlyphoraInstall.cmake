# Installing: `cmake --install build [--prefix P]`, and a Debian package with
# `cpack -G DEB` in build/.
#
# The game keeps its data beside its executable, so the programs and their data share
# one folder, lib/glyphora3d/; bin/ holds links to them. What a person makes goes to their
# own data folder when that folder cannot be written (see platform/lvDataFolders.h).
set(glyphora_home lib/glyphora3d)

install(TARGETS Glyphora3D RUNTIME DESTINATION ${glyphora_home})
install(TARGETS glyphora-lexicon glyphora-solve RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Lexicons/ DESTINATION ${glyphora_home}/Lexicons
        FILES_MATCHING PATTERN "*.lex")
install(DIRECTORY ${CMAKE_BINARY_DIR}/Fonts/ DESTINATION ${glyphora_home}/Fonts)
if(TARGET glyphora-saver)
  install(TARGETS glyphora-saver RUNTIME DESTINATION ${glyphora_home})
endif()

# The links in bin/, relative so that a package's staging folder and any prefix work.
set(glyphora_links "glyphora3d=Glyphora3D")
if(TARGET glyphora-saver)
  list(APPEND glyphora_links "glyphora-saver=glyphora-saver")
endif()
# Installed into /usr (the Debian package) the games' links go to /usr/games, as Debian
# keeps its games; anywhere else to bin/.
foreach(link ${glyphora_links})
  string(REPLACE "=" ";" pair ${link})
  list(GET pair 0 name)
  list(GET pair 1 program)
  install(CODE "
    set(links bin)
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(links games)
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${links}\")
    file(CREATE_LINK \"../${glyphora_home}/${program}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${links}/${name}\" SYMBOLIC)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${links}/${name} -> ../${glyphora_home}/${program}\")")
endforeach()

# The desktop: menu entry, icon in the theme's sizes, software-centre description.
set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/glyphora3d.desktop DESTINATION share/applications)
configure_file(${desktop}/com.quillmeresoftware.Glyphora3D.metainfo.xml
               ${CMAKE_BINARY_DIR}/desktop/com.quillmeresoftware.Glyphora3D.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/com.quillmeresoftware.Glyphora3D.metainfo.xml DESTINATION share/metainfo)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/256x256/apps/glyphora3d.png
                   COMMAND glyphora-art --icons ${CMAKE_BINARY_DIR}/icons
                   DEPENDS glyphora-art
                   COMMENT "Drawing the program's icon")
add_custom_target(glyphora_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/256x256/apps/glyphora3d.png)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)

# Manual pages from each program's --help.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_pages
      "Glyphora3D|glyphora3d|6|the word-tile crossword game at a table in 3D"
      "glyphora-lexicon|glyphora-lexicon|1|build, list and edit the game's dictionaries"
      "glyphora-solve|glyphora-solve|1|the game's word engine on the command line")
  if(TARGET glyphora-saver)
    list(APPEND man_pages "glyphora-saver|glyphora-saver|6|the maker's logo as a screen saver")
  endif()
  set(man_files)
  foreach(entry ${man_pages})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 name)
    list(GET parts 2 section)
    list(GET parts 3 what)
    set(page ${CMAKE_BINARY_DIR}/man/${name}.${section})
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=${section} --name=${what}
                               --version-string=${PROJECT_VERSION} --output=${page} $<TARGET_FILE:${target}>
                       COMMAND gzip -9nf ${page}
                       DEPENDS ${target}
                       COMMENT "Manual page ${name}(${section})"
                       VERBATIM)
    list(APPEND man_files ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man${section})
  endforeach()
  add_custom_target(glyphora_man ALL DEPENDS ${man_files})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/copyright DESTINATION share/doc/glyphora3d)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/desktop/changelog.gz
                   COMMAND gzip -9nc ${desktop}/changelog > ${CMAKE_BINARY_DIR}/desktop/changelog.gz
                   DEPENDS ${desktop}/changelog)
add_custom_target(glyphora_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/desktop/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/desktop/changelog.gz DESTINATION share/doc/glyphora3d)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphora3d)
set(CPACK_PACKAGE_VENDOR "Quillmere Software")
set(CPACK_PACKAGE_CONTACT "Quillmere Software <games@quillmeresoftware.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-tile crossword game at a table in 3D")
set(CPACK_PACKAGE_DESCRIPTION "A crossword game with letter tiles for one to four players at one
computer, each seat a person or the computer, drawn as a table scene with
a board, racks, a tile box, a notebook for the menus and a dictionary book.
Fifteen tile editions, fourteen interface languages and a screen saver.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)
