#!/usr/bin/env bash
# The sudden-death loops at full length: a dictionary being edited and settings being
# written are killed (SIGKILL) at random moments 200 times each (the tests run 20), and
# after each kill the file loads with its old or its new content.
#
#   scripts/kill-loops.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j"$(nproc)" --target test_reliability > /dev/null
GLYPHORA_KILLS="${1:-200}" build/tests/test_reliability --gtest_filter='SuddenDeath.*'
