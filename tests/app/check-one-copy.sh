#!/usr/bin/env bash
# Fails when the program or the charts module carries its own copy of the
# windows library instead of loading the shared one, or when the module
# uses the main window past its SelectionHost interface, or the application
# object that owns the windows.
set -euo pipefail
program=$1
module=$2
windows=$3
soname=$(objdump -p "$windows" | awk '$1 == "SONAME" {print $2}')
status=0

for binary in "$program" "$module"; do
  if ! readelf -d "$binary" | grep -qE "\(NEEDED\) +Shared library: \[${soname//./\\.}\]"; then
    echo "$(basename "$binary") does not load $soname"
    status=1
  fi
done

defined() { nm -D --defined-only "$1" | awk '{print $3}' | sort -u; }
copied=$(comm -12 <(defined "$windows") <(defined "$module") | c++filt | grep 'vitrana::' || true)
if [ -n "$copied" ]; then
  echo "the module defines symbols of the windows library:"
  echo "$copied" | head -20
  status=1
fi

past=$(nm -D --undefined-only "$module" | awk '{print $2}' | c++filt | grep -E 'vitrana::(MainWindow|Application)' || true)
if [ -n "$past" ]; then
  echo "the module uses the main window or the application object directly:"
  echo "$past" | head -20
  status=1
fi

[ "$status" -eq 0 ] && echo "one copy of the windows library: ok ($soname)"
exit "$status"
