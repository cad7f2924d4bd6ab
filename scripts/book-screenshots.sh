#!/usr/bin/env bash
# Screenshots of the dictionary book for looking at: every spread (contents, dictionary
# selection and statistics, words by letter, words by length, help) with the English,
# Spanish, Russian and Greek dictionaries, a leaf half turned, the book closed on the
# table and opening, at a window size (default 1024x768; 1920x1080 for the large one).
#
#   scripts/book-screenshots.sh [DIR] [WxH]     (default build/book-shots, 1024x768;
#                                              needs a build: ./test.sh or cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/book-shots}")
size=${2:-1024x768}
[ -x build/Glyphora3D ] || { echo "build build/Glyphora3D first" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/Lexicons"
ln "$(pwd)/build/Glyphora3D" "$work/root/Glyphora3D" 2>/dev/null || cp build/Glyphora3D "$work/root/"
ln -s "$(pwd)/build/Fonts" "$work/root/Fonts"
for e in EN SP RU GR; do cp "build/Lexicons/$e.lex" "$work/root/Lexicons/"; done

# The four dictionaries are entries a. (EN), b. (SP), c. (RU) and d. (GR).
{
  echo "wait-idle"
  echo "screenshot $out/$size-01-contents.png"
  n=2
  for entry in A B C D; do
    code=$(case $entry in A) echo EN;; B) echo SP;; C) echo RU;; D) echo GR;; esac)
    cat <<EOF
key Home
wait-idle
key PageDown
wait-idle
click a.
key $entry
wait-idle
screenshot $out/$size-$n-$code-1-dictionary.png
key PageDown
wait 18
screenshot $out/$size-$n-$code-2-leaf-half-turned.png
wait-idle
screenshot $out/$size-$n-$code-3-words-by-letter.png
key PageDown
wait-idle
screenshot $out/$size-$n-$code-4-words-by-letter-second.png
key Ctrl+PageUp
key Ctrl+PageDown
wait-idle
key Home
wait-idle
click Words listed by number of tiles
wait-idle
screenshot $out/$size-$n-$code-5-words-by-length.png
key Ctrl+PageDown
wait-idle
key Ctrl+PageDown
wait-idle
key Ctrl+PageDown
wait-idle
screenshot $out/$size-$n-$code-6-words-of-five.png
EOF
    n=$((n + 1))
  done
  cat <<EOF
key Home
wait-idle
click Dictionary help pages
wait-idle
screenshot $out/$size-7-help.png
key Escape
wait 12
screenshot $out/$size-8-closing.png
wait-idle
screenshot $out/$size-9-on-the-table.png
EOF
} > "$work/script.txt"

run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1920x1080x24")
XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/machine" XDG_RUNTIME_DIR="$work" \
  "${run[@]}" "$work/root/Glyphora3D" --windowed "$size" --fps 0 --open-book --ui-script "$work/script.txt"
ls "$out"/"$size"-*.png
