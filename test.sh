#!/usr/bin/env bash
# Installs what is missing, builds everything into build/, runs every test with CTest
# (the headless GL tests under Xvfb included), then builds and runs the core tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
# Tests that open a window find a display through xvfb-run when there is none. The
# server must not reset each time its last client leaves: a test connecting just then
# would be refused.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build --output-on-failure -j"$jobs"
else
  ctest --test-dir build --output-on-failure -j"$jobs"
fi

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLYPHORA_CORE_ONLY=ON \
      -DGLYPHORA_SANITIZE=ON -DGLYPHORA_DICTIONARIES=OFF -DGLYPHORA_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
