#!/usr/bin/env bash
# Shows the typical use from the command line: the ranges at South West and
# the options with a peak cooling load of at most 100 and no shading device.
set -euo pipefail
build=${1:-build}
cli="$build/src/cli/vitrana-cli"
echo "Criterion ranges at South West:"
"$cli" ranges --orientation "South West"
echo
echo "Options at South West with peak cooling <= 100 W/m² and no shading device:"
"$cli" options --orientation "South West" --peak-cooling 100 --without-shading
