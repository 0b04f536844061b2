#!/bin/bash
# Writes real saves into FOLDER, as the fuzzer's first inputs: from along the whole story and the bonus chapter,
# and from each mode of the extras.
# Usage: tests/endurance/make_seeds.sh BUILD_FOLDER FOLDER [EVERY]   (BUILD_FOLDER holds the endurance checks,
# which need the developer tools; a save is kept every EVERY steps, 8 unless told)
set -euo pipefail
build=$1
seeds=$2
every=${3:-8}

cmake --build "$build" --target write_saves >/dev/null
"$build/write_saves" "$seeds" "$every"
