#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes the prefix read-only, and as a person
# with their own home and data folders (the user "nobody" when run as root, since root
# writes anywhere): runs the installed game from another folder for a few frames with a
# screenshot, runs the installed glyphora-solve on the installed English dictionary, and
# saves a game from the installed game's notebook. The save must land in the person's
# data folder and nothing may be written into the prefix. The installed desktop entry and
# software-centre file must pass their validators.
#
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/glyphora-install.XXXXXX)
chmod 755 "$work"
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
# The screen saver's component goes to the desktop saver's own folders, outside any
# prefix (tests/screensaver covers it); everything else goes into the prefix.
cmake --install "$build" --prefix "$prefix" --component Unspecified > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
for f in bin/glyphora3d bin/glyphora-solve bin/glyphora-lexicon lib/glyphora3d/Glyphora3D \
         lib/glyphora3d/Lexicons/EN.lex share/applications/glyphora3d.desktop \
         share/metainfo/com.quillmeresoftware.Glyphora3D.metainfo.xml \
         share/icons/hicolor/48x48/apps/glyphora3d.png share/icons/hicolor/256x256/apps/glyphora3d.png \
         share/doc/glyphora3d/copyright; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
if command -v help2man > /dev/null; then
  [ -s "$prefix/share/man/man6/glyphora3d.6.gz" ] || fail "no manual page for the game"
  [ -s "$prefix/share/man/man1/glyphora-solve.1.gz" ] || fail "no manual page for glyphora-solve"
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/"*.desktop || fail "desktop-file-validate"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/"*.xml || fail "appstreamcli validate"
fi
chmod -R a-w "$prefix"
touch "$work/installed"
sleep 1

# The person: their own home, settings, data and runtime folders.
home=$work/home
mkdir -p "$home/config" "$home/data" "$home/run" "$home/elsewhere"
chmod 700 "$home/run"
as=()
if [ "$(id -u)" = 0 ]; then
  chown -R nobody:nogroup "$home"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
person() {
  (cd "$home/elsewhere" && "${as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" \
     XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" ALSOFT_DRIVERS=null "$@")
}
x=(xvfb-run -a -s "-screen 0 1024x768x24")

# A few frames and a picture, started through the link in bin/ from another folder.
person "${x[@]}" "$prefix/bin/glyphora3d" --windowed 640x480 --frames 30 --screenshot "$home/shot.png" \
  > "$work/game.log" 2>&1 || { cat "$work/game.log"; fail "the installed game did not run"; }
[ -s "$home/shot.png" ] || fail "no screenshot from the installed game"

# The word engine on the installed dictionary.
person "$prefix/bin/glyphora-solve" --lexicon "$prefix/lib/glyphora3d/Lexicons/EN.lex" --rack RETAINS --top 1 \
  > "$work/solve.log" 2>&1 || { cat "$work/solve.log"; fail "glyphora-solve"; }
grep -q '[A-Z]' "$work/solve.log" || fail "glyphora-solve found no move: $(cat "$work/solve.log")"

# A game saved from the notebook goes to the person's data folder.
cat > "$home/save.txt" << 'SCRIPT'
wait 600
key F5
wait-idle
click SAVE GAME
expect-page SAVE GAME
click-slot 3
type Installed
key Enter
wait 2
SCRIPT
chmod 644 "$home/save.txt"
person "${x[@]}" "$prefix/bin/glyphora3d" --windowed 640x480 --autoplay --seed 5 --fps 0 \
  --ui-script "$home/save.txt" > "$work/save.log" 2>&1 || { cat "$work/save.log"; fail "saving from the installed game"; }
[ -s "$home/data/Glyphora3D/Saved Games/Game3.sav" ] || fail "the save is not in the person's data folder"
[ ! -e "$prefix/lib/glyphora3d/Saved Games" ] || fail "the save went into the prefix"
written=$(find "$prefix" -newer "$work/installed" -print -quit)
[ -z "$written" ] || fail "something was written into the prefix: $written"
echo "installed game ran, solved, and saved into the person's folder"
