#!/usr/bin/env bash
# Puts the notebook's handwriting face into OUT_DIR (the Fonts/ folder beside the game):
# the Latin, Latin Extended, Greek and Cyrillic files of a freely licensed handwriting
# family (SIL Open Font License) from the npm registry, regular and bold, with the
# licence. The package is unpacked once into ${XDG_CACHE_HOME:-~/.cache}/glyphora/npm.
# Without npm or a network the folder stays empty and the game draws the notebook with
# Debian's fonts-comic-neue (Latin only) instead.
set -euo pipefail
out="$1"
package="@fontsource/playpen-sans@5.3.0"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/glyphora/npm/fontsource-playpen-sans-5.3.0"
mkdir -p "$out"
if [ ! -f "$cache/package/package.json" ]; then
  if ! command -v npm >/dev/null; then
    echo "notebook font: npm is missing; the notebook falls back to Comic Neue" >&2
    exit 0
  fi
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  if ! (cd "$work" && npm pack --silent "$package" >/dev/null 2>&1); then
    echo "notebook font: $package could not be fetched; the notebook falls back to Comic Neue" >&2
    exit 0
  fi
  mkdir -p "$cache.tmp"
  tar -xzf "$work"/*.tgz -C "$cache.tmp"
  rm -rf "$cache" && mv "$cache.tmp" "$cache"
fi
for subset in latin latin-ext greek cyrillic cyrillic-ext; do
  for weight in 400 700; do
    cp "$cache/package/files/playpen-sans-$subset-$weight-normal.woff" "$out/"
  done
done
cp "$cache/package/LICENSE" "$out/Notepad-LICENSE.txt"
touch "$out/.stamp"
