#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says, so that a
# change shows only what it changes.
#   check-format.sh          lists each file that differs and fails
#   check-format.sh --fix    lays the files out in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests bench tools packaging -name '*.cpp' -print0 -o -name '*.h' -print0)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
  clang-format --dry-run "${files[@]}" 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/not formatted: \1/p' | sort -u >&2
  echo "run scripts/check-format.sh --fix" >&2
  exit 1
fi
