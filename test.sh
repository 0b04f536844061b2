#!/bin/bash
# Checks the formatting, builds everything and runs all tests. Arguments go to ctest, e.g. -R Inventory.
# PRESET=asan ./test.sh runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-dev}
# What the bake draws does not depend on the compiler's flags, so every preset of this checkout shares one cache
# of pictures and sounds: after the dev build, the sanitized one compiles code and draws nothing again.
export SNOWBOUND_BAKE_CACHE=${SNOWBOUND_BAKE_CACHE:-$PWD/build/bake_cache}

tools/install_packages.sh
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run --Werror
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
