#!/usr/bin/env bash
# Writes the gallery: every window under the light and a dark palette, at
# scale 1 and 2, into docs/screenshots/. Usage: screenshots.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
out=docs/screenshots
# A screen with room for every window at both scales, so that each is shown
# whole (on a smaller one the charts window and the options list scroll).
screen=tests/windows/screen-3840x2160.json
for scale in 1 2; do
  QT_QPA_PLATFORM=offscreen:configfile=$screen QT_SCALE_FACTOR=$scale LANG=C.UTF-8 \
    "$build/tests/windows/vitrana-screenshots" "$out"
done
echo "screenshots written to $out"
