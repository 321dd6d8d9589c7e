#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format; names the files that do not and how to
# mend them. Run from anywhere: it checks the clone it lives in.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tree is laid out by clang-format 14 (Debian 12's); another major version lays some lines out
# otherwise, so the check runs that one version only, wherever it runs.
version=14
formatter="${CLANG_FORMAT:-clang-format-$version}"
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! "$formatter" --version | grep -q "clang-format version $version\."; then
  echo "check-format: $formatter is not version $version: $("$formatter" --version)" >&2
  exit 1
fi
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools -name '*.cpp' -o -name '*.h')
bad=$(printf '%s\n' $files | xargs -P "$(nproc 2>/dev/null || echo 2)" -n 40 "$formatter" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "check-format: these files do not follow .clang-format:" >&2
  printf '  %s\n' $bad >&2
  echo "mend them with: $formatter -i <file>..." >&2
  exit 1
fi
