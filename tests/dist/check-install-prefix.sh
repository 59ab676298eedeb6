#!/usr/bin/env bash
# Installs a build tree to two prefixes and once staged under DESTDIR (as the
# Debian package is), and checks that each desktop entry starts Vitrana in
# the folder that holds its own Data folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check_entry() {
  local root=$1 prefix=$2
  local entry=$root$prefix/share/applications/org.vitrana.Vitrana.desktop
  local path
  path=$(sed -n 's/^Path=//p' "$entry")
  if [ "$path" != "$prefix/share/vitrana" ]; then
    echo "$entry: Path=$path, not $prefix/share/vitrana"
    failed=1
  elif [ ! -f "$root$path/Data/help.pdf" ]; then
    echo "$entry: no Data/help.pdf under $root$path"
    failed=1
  fi
  desktop-file-validate "$entry" || failed=1
}

for prefix in "$work/one" "$work/two"; do
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
  check_entry "" "$prefix"
done
DESTDIR=$work/stage cmake --install "$build" --prefix /opt/vitrana >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }
check_entry "$work/stage" /opt/vitrana
[ "$failed" -eq 0 ] && echo "desktop entries: each names its own Data folder"
exit "$failed"
