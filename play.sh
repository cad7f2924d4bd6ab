#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Without a display it plays a
# computer-only demo game under Xvfb and writes its screenshots into build/demo/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ ! -x build/Glyphora3D ]; then
  echo "The game program is not built yet. Built so far:"
  for f in build/glyphora-lexicon build/glyphora-solve; do [ -x "$f" ] && echo "  $f"; done
  ls build/Lexicons/*.lex 2>/dev/null | sed 's/^/  /'
  exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
  # The notebook on the table holds the menus: START GAME plays with the seats of
  # SETTINGS > PLAYER SETTINGS (you against three computers at first).
  exec build/Glyphora3D "$@"
fi
mkdir -p build/demo
# A computer-only game as fast as the machine draws, with a screenshot every 300 frames
# and the report at the end.
xvfb-run -a -s "-screen 0 1024x768x24" build/Glyphora3D --windowed 1024x768 \
  --autoplay --seed 1 --fps 0 --screenshot-every 300 build/demo \
  --report build/demo/report.json "$@"
echo "Demo game written to build/demo/ (report.json, frame_*.png, end.png)"
