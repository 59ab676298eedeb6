#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  cmake g++ ninja-build make pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libqt6svg6
  qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev qt6-pdf-dev libglpk-dev libsqlite3-dev libsimdjson-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool
  poppler-utils qpdf desktop-file-utils appstream
  lintian help2man dpkg-dev file clang-format
)

# Extra groups for the heavier checks: install-deps.sh fuzz memcheck
for group in "$@"; do
  case "$group" in
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    memcheck) packages+=(valgrind) ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg -s "$pkg" >/dev/null 2>&1; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "error: installing packages needs root; run as root or install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Two builds installing at once wait for each other instead of failing on
# apt's locks.
exec 9>/var/lock/vitrana-install-deps.lock
flock 9
apt-get -o DPkg::Lock::Timeout=900 update -q
apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
