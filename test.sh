#!/bin/bash
# Checks the formatting, builds everything and runs all tests. Arguments go to ctest, e.g. -R Inventory.
# PRESET=asan ./test.sh runs them under the sanitizers. STAGE=build stops after the build, and STAGE=tests runs
# the tests of a build made before, so that CI can overlap one preset's build with another's tests.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-dev}
stage=${STAGE:-all}
# What the bake draws does not depend on the compiler's flags, so every preset of this checkout shares one cache
# of pictures and sounds: after the dev build, the sanitized one compiles code and draws nothing again.
export SNOWBOUND_BAKE_CACHE=${SNOWBOUND_BAKE_CACHE:-$PWD/build/bake_cache}

if [[ $stage != tests ]]; then
  tools/install_packages.sh
  find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run --Werror
  cmake --preset "$preset"
  cmake --build --preset "$preset"
fi
if [[ $stage != build ]]; then
  ctest --preset "$preset" --parallel "$(nproc)" "$@"
fi
