#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks what it installs.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/*.deb)
contents=$(dpkg-deb -c "$package")
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
prefix=${prefix#/}
missing=0
for path in \
    "$prefix/bin/vitrana" \
    "$prefix/bin/vitrana-cli" \
    "$prefix/share/applications/org.vitrana.Vitrana.desktop" \
    "$prefix/share/metainfo/org.vitrana.Vitrana.metainfo.xml" \
    "$prefix/share/icons/hicolor/scalable/apps/org.vitrana.Vitrana.svg" \
    "$prefix/share/icons/hicolor/32x32/apps/org.vitrana.Vitrana.png" \
    "$prefix/share/vitrana/Data/help.pdf" \
    "$prefix/share/vitrana/Data/matrix.pdf" \
    "$prefix/share/vitrana/Data/technical document.pdf" \
    "$prefix/share/vitrana/Data/Option 1.pdf" \
    "$prefix/share/vitrana/Data/Option 37.pdf"; do
  if ! grep -qF "./$path" <<<"$contents"; then
    echo "missing from the package: /$path"
    missing=1
  fi
done
count=$(grep -c '/share/vitrana/Data/.*\.pdf$' <<<"$contents")
if [ "$count" -ne 40 ]; then
  echo "the package holds $count documents, not 40"
  missing=1
fi
for library in vitrana-charts-module.so libvitrana_dataset.so libvitrana_selection.so libvitrana_resources.so \
    libvitrana_windows.so; do
  grep -qE "\./.*/lib/(.*/)?vitrana/${library//./\\.}\$" <<<"$contents" || { echo "missing from the package: $library"; missing=1; }
done
if grep -q 'charts_module_tests' <<<"$contents"; then
  echo "the package holds a test program"
  missing=1
fi
dpkg-deb -f "$package" Depends | grep -q libqt6charts6 || { echo "no dependency on Qt Charts"; missing=1; }
[ "$missing" -eq 0 ] && echo "package contents: ok ($package)"
exit "$missing"
