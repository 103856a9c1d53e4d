#!/usr/bin/env bash
# Line and branch coverage of the four programs' sources by the test suite.
#
#   misc/coverage.sh
#
# Builds with gcov instrumentation (the coverage preset), runs every test
# and prints both tables with gcovr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=misc/need.sh
. "$root/misc/need.sh"
need misc/coverage.sh gcovr:gcovr cmake:cmake ninja:ninja-build g++:g++ \
  /usr/include/gtest/gtest.h:libgtest-dev
find build/coverage -name '*.gcda' -delete 2>/dev/null || true
cmake --workflow --preset coverage >/dev/null
args=(--root "$root" --object-directory build/coverage
      --filter 'fill/' --filter 'signal/' --filter 'reach/'
      --exclude-throw-branches --exclude-unreachable-branches)
gcovr "${args[@]}"
gcovr "${args[@]}" --branches
