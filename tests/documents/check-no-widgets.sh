#!/usr/bin/env bash
# Fails when the program, which links the documents library and Qt Test
# alone, loads Qt Widgets or anything built on it: Qt Charts, Qt
# PrintSupport or the windows library.
set -euo pipefail
program=$1
libraries=$(ldd "$program")

# A list without QtGui means ldd read nothing worth checking.
if ! grep -q 'libQt6Gui\.so' <<<"$libraries"; then
  echo "ldd lists no QtGui for $program:"
  echo "$libraries"
  exit 1
fi

forbidden=$(grep -E 'lib(Qt6(Widgets|Charts|PrintSupport|OpenGLWidgets)|vitrana_windows)\.so' <<<"$libraries" || true)
if [ -n "$forbidden" ]; then
  echo "the documents library brings in:"
  echo "$forbidden"
  exit 1
fi
echo "the documents library loads QtGui and no widget library: ok"
