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
  exec build/Glyphora3D "$@"
fi
mkdir -p build/demo
if build/Glyphora3D --help 2>&1 | grep -q -- "--autoplay"; then
  # A computer-only game, with a screenshot every 300 frames and a report at the end.
  xvfb-run -a -s "-screen 0 1024x768x24" build/Glyphora3D --windowed 1024x768 \
    --new-game --autoplay --seed 1 --screenshot-every 300 build/demo \
    --report build/demo/report.json "$@"
  echo "Demo game written to build/demo/"
else
  # Until games can be played: the table scene for ten seconds, and its picture.
  xvfb-run -a -s "-screen 0 1024x768x24" build/Glyphora3D --windowed 1024x768 \
    --frames 300 --screenshot build/demo/scene.png "$@"
  echo "Scene picture written to build/demo/scene.png"
fi
