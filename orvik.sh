#!/usr/bin/env bash
# The two commands of the README, for a machine with nothing but the base system and this clone:
#   ./orvik.sh run    installs what is missing, builds, starts the program
#   ./orvik.sh test   installs what is missing, builds, runs every test
# Missing Debian packages are installed as root, or through sudo (scripts/install-deps.sh names them
# before it installs them). The build goes to build/ beside this script.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  echo "usage: $0 run [program arguments] | test [ctest arguments]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
command="$1"
shift
case "$command" in run | test) ;; *) usage ;; esac

bash scripts/install-deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
# ORVIK_WERROR=ON in the environment (CI sets it) makes every compiler warning an error.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORVIK_WERROR:+-DORVIK_WERROR=$ORVIK_WERROR} >/dev/null
cmake --build build -j "$jobs"

if [ "$command" = run ]; then
  exec build/bin/orvik "$@"
fi
cd build
QT_QPA_PLATFORM=offscreen exec ctest -j "$jobs" --output-on-failure --timeout 300 "$@"
