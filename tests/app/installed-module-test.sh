#!/usr/bin/env bash
# Installs the build tree into a folder of its own, with the module test
# beside the installed program, and runs that test there: the program, the
# module and the shared libraries must all come from the installation.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake --install "$build" --prefix "$prefix" --component layout_tests >/dev/null
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")

status=0
for program in vitrana vitrana-cli charts_module_tests; do
  stray=$(ldd "$prefix/$bindir/$program" | grep 'libvitrana_' | grep -vF "=> $prefix/" || true)
  if [ -n "$stray" ]; then
    echo "$program loads libraries from outside the installation:"
    echo "$stray"
    status=1
  fi
done
"$prefix/$bindir/charts_module_tests" || status=1
exit "$status"
