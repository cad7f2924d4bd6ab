#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while the dictionary book adds and deletes
# a word over and over, ROUNDS times (default 100), and checks after every kill that the
# dictionary is there, loads, and holds its words with or without the word. The test
# suite runs a slice of 10 rounds; this is the long run.
#   scripts/kill-while-editing.sh [ROUNDS]         (needs a build: ./test.sh or cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}
test=build/tests/test_program
[ -x "$test" ] || { echo "build $test first (cmake --build build --target test_program)" >&2; exit 2; }
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1024x768x24")
GLYPHORA_KILL_ROUNDS="$rounds" "${run[@]}" "$test" \
  --gtest_filter=Program.KillingTheProgramWhileItAddsOrDeletesAWordNeverLeavesABrokenDictionary
