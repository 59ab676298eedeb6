#!/usr/bin/env bash
# Writes the gallery: every window under the light and a dark palette, at
# scale 1 and 2, into docs/screenshots/. Usage: screenshots.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
out=docs/screenshots
for scale in 1 2; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale LANG=C.UTF-8 \
    "$build/tests/windows/vitrana-screenshots" "$out"
done
echo "screenshots written to $out"
