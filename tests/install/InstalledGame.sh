#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed program headless from another folder, as a
# player's copy runs: it must find its assets beside itself, and a copy without them must say where it looked.
# usage: InstalledGame.sh BUILD_DIR PNG_COLOURS
set -euo pipefail
build=$1 colours=$2
work=$(mktemp -d /tmp/ragfling-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
unset RAGFLING_ASSETS

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/ragfling share/ragfling/assets/Scenes/Game.json share/ragfling/assets/Fonts/DejaVuSans.ttf \
         share/applications/ragfling.desktop share/icons/hicolor/256x256/apps/ragfling.png; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if find "$work/prefix" -name '*_tests' -o -name levelcheck -o -name 'ragfling_bench' | grep -q .; then
  echo "a test or tool was installed"; exit 1
fi

mkdir "$work/elsewhere" && cd "$work/elsewhere"
"$work/prefix/bin/ragfling" --version | grep -Eq '^ragfling [0-9]+\.[0-9]+\.[0-9]+$'
"$work/prefix/bin/ragfling" --headless --frames 90 --data-dir "$work/data" --screenshot "$work/shot.png"
read -r width height count < <("$colours" "$work/shot.png")
echo "installed game's frame: ${width}x${height}, $count colours"
[ "$width" = 1080 ] && [ "$height" = 1920 ] && [ "$count" -gt 100 ]

# The program alone, away from its share folder and its build tree: one clear line and exit 2.
mkdir -p "$work/lonely" && cp "$work/prefix/bin/ragfling" "$work/lonely/"
set +e
"$work/lonely/ragfling" --headless --frames 1 --data-dir "$work/data" 2>"$work/err.txt"
status=$?
set -e
cat "$work/err.txt"
[ "$status" = 2 ] && grep -q "no assets folder found; looked in" "$work/err.txt"
