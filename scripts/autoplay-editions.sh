#!/usr/bin/env bash
# Plays one computer-only game in every edition at full speed (under Xvfb when there is
# no display) and prints a line per edition from its report: dictionary, how the game
# ended, turns, the tile check, median and slowest computer-move frame.
#   scripts/autoplay-editions.sh [SEED] [WIDTHxHEIGHT]     (reports in build/autoplay/)
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
size=${2:-1024x768}
out=build/autoplay
mkdir -p "$out"
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 ${size}x24")
for code in EN FR GE SP IT NL SW PL HU DK CZ RU GR NO LT; do
  SECONDS=0
  "${run[@]}" build/Glyphora3D --windowed "$size" --autoplay --edition "$code" --seed "$seed" --fps 0 \
    --skill 10 --report "$out/$code.json" > "$out/$code.log" 2>&1 || echo "$code: the program failed, see $out/$code.log"
  seconds=$SECONDS
  python3 - "$out/$code.json" "$code" "$seconds" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
f = r["frames"]
print(f'{sys.argv[2]}  {r["dictionary"]:<12} {r["ending"]:<7} turns {r["turns"]:>3}  tile check {"ok" if r["tileCheck"]["ok"] else "FAILED"}'
      f'  median frame {f["medianDrawMs"]:.1f} ms  slowest computer frame {f["maxComputerMoveFrameMs"]:.1f} ms'
      f'  {float(sys.argv[3]):.0f} s')
PY
done
