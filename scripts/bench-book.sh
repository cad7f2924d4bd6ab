#!/usr/bin/env bash
# Times the dictionary book in the running program at 1024 x 768, as a person uses it,
# with the largest dictionary (Polish, 3.3 million words): choosing it (reload and the
# engine's switch), its statistics worked out over frames, and turning to spreads of
# the word lists, among them the last spread of its largest length group. Each step is
# a timed section of the script ("time NAME"): its wall time, its frames and its
# slowest frame, measured from one frame's end to the next with the frame rate
# unthrottled. Goals: a spread's frame 30 ms, statistics 300 ms with no frame over
# 50 ms, choosing 1 s.
#
#   scripts/bench-book.sh [RUNS] [DICTIONARY]   (default 3 runs, build/Lexicons/PL.lex;
#                                               needs a build: ./test.sh or cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
lex=${2:-build/Lexicons/PL.lex}
[ -x build/Glyphora3D ] || { echo "build build/Glyphora3D first" >&2; exit 2; }
[ -f "$lex" ] || { echo "no dictionary $lex" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/Lexicons" "$work/config" "$work/machine"
ln "$(pwd)/build/Glyphora3D" "$work/root/Glyphora3D" 2>/dev/null || cp build/Glyphora3D "$work/root/"
ln -s "$(pwd)/build/Fonts" "$work/root/Fonts"
cp build/Lexicons/EN.lex "$work/root/Lexicons/"
cp "$lex" "$work/root/Lexicons/"

# The dictionary's title, and its largest length group (the one with the most spreads).
stats=$(build/glyphora-lexicon stats "$lex")
title=$(sed -n 's/^title //p' <<< "$stats")
largest=$(awk '$1 == "length" && $3 > max { max = $3; n = $2 } END { print n }' <<< "$stats")
count=$(awk -v n="$largest" '$1 == "length" && $2 == n { print $3 }' <<< "$stats")
echo "dictionary: $title ($lex), largest length group: $largest letters, $count words"

# Every timed step is started by a key, so no section holds the pointer's glide to a
# caption. Keys go to the page under the pointer: "click a." puts it on the selection page.
cat > "$work/script.txt" <<EOF
wait-idle
key PageDown
wait-idle
expect-page Dictionary Selection
click a.
time the open book at rest (the frame without the book's work)
wait 30
time choose $title (key B)
key B
wait-dictionary $title
time statistics of $title
wait-idle
time
click $((largest + 2)).
wait-idle
time Ctrl+Page Up: the first spread of $((largest + 1)) letters
key Ctrl+PageUp
wait-idle
time Page Up: the last spread of $largest letters
key PageUp
wait-idle
time Page Down: the first spread of $((largest + 1)) letters
key PageDown
wait-idle
time Page Down: the second spread of $((largest + 1)) letters
key PageDown
wait-idle
time Home: the contents
key Home
wait-idle
time Page Down: the dictionary spread
key PageDown
wait-idle
time Page Down: the first spread of the first letter
key PageDown
wait-idle
time Ctrl+Page Down: the first spread of the next letter
key Ctrl+PageDown
wait-idle
time Page Down: the next spread of that letter
key PageDown
wait-idle
time
key Home
wait-idle
key PageDown
wait-idle
click a.
time choose English (key A)
key A
wait-dictionary English
time statistics of English
wait-idle
EOF

run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1024x768x24")
for r in $(seq 1 "$runs"); do
  echo "run $r:"
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/machine" XDG_RUNTIME_DIR="$work" \
    "${run[@]}" "$work/root/Glyphora3D" --windowed 1024x768 --fps 0 --open-book \
    --ui-script "$work/script.txt" | sed -n 's/^time /  /p'
  rm -rf "$work/config"
done
