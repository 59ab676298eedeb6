#!/usr/bin/env bash
# Starts the desktop program in the build tree, where the Data folder of its
# documents lies, so that every document command finds its PDF.
set -euo pipefail
build=${1:-build}
cd "$build"
exec ./src/app/vitrana
