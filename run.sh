#!/bin/bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  tools/install_packages.sh
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target snowbound
) >&2
exec "$root/build/release/snowbound" "$@"
