#!/usr/bin/env bash
# Checks what the built Debian package installs: everything under /usr,
# with manual pages, copyright and changelog.
set -euo pipefail
package=$(ls "$1"/*.deb)
contents=$(dpkg-deb -c "$package")
prefix=usr
missing=0
for path in \
    "$prefix/bin/vitrana" \
    "$prefix/bin/vitrana-cli" \
    "$prefix/bin/vitrana-documents" \
    "$prefix/share/man/man1/vitrana.1.gz" \
    "$prefix/share/man/man1/vitrana-cli.1.gz" \
    "$prefix/share/man/man1/vitrana-documents.1.gz" \
    "$prefix/share/doc/vitrana/copyright" \
    "$prefix/share/doc/vitrana/changelog.gz" \
    "$prefix/share/applications/org.vitrana.Vitrana.desktop" \
    "$prefix/share/metainfo/org.vitrana.Vitrana.metainfo.xml" \
    "$prefix/share/mime/packages/org.vitrana.Vitrana.xml" \
    "$prefix/share/icons/hicolor/scalable/mimetypes/application-x-vitrana-project.svg" \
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
for library in vitrana-charts-module.so libvitrana_dataset.so libvitrana_selection.so libvitrana_project.so libvitrana_resources.so \
    libvitrana_windows.so; do
  grep -qE "\./usr/lib/(.*/)?vitrana/modules/${library//./\\.}\$" <<<"$contents" || { echo "missing from the package: $library"; missing=1; }
done
if grep -q 'charts_module_tests' <<<"$contents"; then
  echo "the package holds a test program"
  missing=1
fi
if grep -v ' \./usr/' <<<"$contents" | grep -v ' \./$'; then
  echo "the package installs outside /usr"
  missing=1
fi
dpkg-deb -f "$package" Recommends | grep -q xdg-utils || { echo "xdg-utils is not recommended"; missing=1; }
for dependency in libqt6charts6 libqt6gui6 libc6; do
  dpkg-deb -f "$package" Depends | grep -q "$dependency" || { echo "no dependency on $dependency"; missing=1; }
done
[ "$missing" -eq 0 ] && echo "package contents: ok ($package)"
exit "$missing"
