#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while it saves a game slot over and over,
# ROUNDS times (default 200), and checks after every kill that the slot still loads and
# holds a whole game. The test suite runs a slice of 20 rounds; this is the long run.
#   scripts/kill-while-saving.sh [ROUNDS]          (needs a build: ./test.sh or cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-200}
test=build/tests/test_program
[ -x "$test" ] || { echo "build $test first (cmake --build build --target test_program)" >&2; exit 2; }
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1024x768x24")
GLYPHORA_KILL_ROUNDS="$rounds" "${run[@]}" "$test" \
  --gtest_filter=Program.KillingTheProgramWhileItSavesNeverLeavesABrokenSlot
