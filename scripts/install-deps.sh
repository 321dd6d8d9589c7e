#!/usr/bin/env bash
# Installs, from Debian packages, whatever the build and the tests need and this machine lacks.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
  libsqlite3-dev
  libfreexl-dev libminizip-dev libxlsxwriter-dev python3-xlwt python3-openpyxl
  libgtest-dev libgmock-dev libbenchmark-dev
  ccache clang-format-14
  fonts-dejavu-core fonts-dejavu-extra
  fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-deps: run this as root (or install sudo) so they can be installed" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "install-deps: installing Debian packages ${missing[*]}${SUDO:+ (through sudo)}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
