#!/usr/bin/env bash
# Renders the program's icons (app/icons/ragfling-<size>.png) from assets/Scenes/AppIcon.json with the game's
# own renderer. usage: tools/appicon/make-icons.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
python3 tools/appicon/AppIcon.py
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 64 128 256 512; do
  "$build/app/ragfling" --headless --scene Scenes/AppIcon --screen "${size}x${size}" --frames 1 --seed 1 \
    --data-dir "$data" --screenshot "app/icons/ragfling-$size.png"
done
echo "icons written to app/icons/"
