#!/usr/bin/env bash
# Builds a MIME database of the project type alone and checks that both a
# project's name and its content are recognised.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$1" "$work/mime/packages/"
update-mime-database "$work/mime"
grep -qx '50:application/x-vitrana-project:\*\.vitrana' "$work/mime/globs2" \
  || { echo "*.vitrana is not a Vitrana project in the database"; cat "$work/mime/globs2"; exit 1; }
grep -q 'application/x-vitrana-project' "$work/mime/magic" \
  || { echo "a project's content is not recognised"; exit 1; }
grep -qx 'application/x-vitrana-project application/json' "$work/mime/subclasses" \
  || { echo "a project is not JSON to the database"; exit 1; }
