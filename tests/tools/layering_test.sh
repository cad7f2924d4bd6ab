#!/usr/bin/env bash
# The one-way dependency rule of the core, read off the #include lines:
#   lexicon/ includes only lexicon/;
#   the board model of game/ (lvBasicBoard, lvBoardLayout, lvDefaultLayout, lvPlacement,
#   lvPlacementReason) includes only lexicon/, platform/ and itself;
#   engine/ includes lexicon/, platform/, engine/ and of game/ only the board model;
#   nothing of the core includes the layers that draw (scene, render, shell, notebook,
#   book, screensaver).
#   tests/tools/layering_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
board='game/(lvBasicBoard|lvBoardLayout|lvDefaultLayout|lvPlacement|lvPlacementReason)\.h'
bad=0
check() {  # FILES... -- ALLOWED_REGEX
  local allowed=${!#} file line
  for file in "${@:1:$#-1}"; do
    while IFS= read -r line; do
      local target=${line#*\"}; target=${target%%\"*}
      if ! [[ $target =~ ^($allowed)$ ]]; then
        echo "$file includes $target"
        bad=1
      fi
    done < <(grep -h '^#include "' "$file")
  done
}
shopt -s nullglob
check lexicon/*.{h,cpp} 'lexicon/.*'
check game/lv{BasicBoard,BoardLayout,DefaultLayout,Placement,PlacementReason}.{h,cpp} "lexicon/.*|platform/.*|$board"
check engine/*.{h,cpp} "lexicon/.*|platform/.*|engine/.*|$board"
check game/*.{h,cpp} 'lexicon/.*|platform/.*|engine/.*|game/.*'
[ $bad = 0 ] && echo "the core's includes run one way"
exit $bad
