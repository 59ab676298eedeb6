#!/usr/bin/env bash
# Debian's own checker on the built package: any error or warning fails.
set -uo pipefail
package=$(ls "$1"/*.deb)
output=$(lintian --fail-on error,warning --tag-display-limit 0 "$package" 2>&1)
status=$?
grep -v 'running with root privileges' <<<"$output"
[ "$status" -eq 0 ] && echo "lintian: no error and no warning ($package)"
exit "$status"
