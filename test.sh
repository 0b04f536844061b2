#!/bin/bash
# Checks the formatting, builds everything and runs all tests. Arguments go to ctest, e.g. -R Inventory.
# PRESET=asan ./test.sh runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-dev}

tools/install_packages.sh
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run --Werror
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
