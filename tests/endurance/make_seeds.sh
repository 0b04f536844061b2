#!/bin/bash
# Writes real saves from along the first chapter into FOLDER, as the fuzzer's first inputs.
# Usage: tests/endurance/make_seeds.sh BUILD_FOLDER FOLDER   (BUILD_FOLDER holds a playtest with the developer tools)
set -euo pipefail
build=$1
seeds=$2
steps=(get_hotcocoa use_cigarettelighter use_boltpart get_routetocenter get_cylinderhat clk_storewindowsill1note
  use_sparkplug use_box clk_outro1)

mkdir -p "$seeds"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for step in "${steps[@]}"; do
  rm -rf "${scratch:?}"/*
  printf 'begin\nplay-to %s\n' "$step" | "$build/playtest" --data-dir "$scratch" >/dev/null
  cp "$scratch/player-1.json" "$seeds/$step.json"
done
echo "Wrote ${#steps[@]} saves into $seeds."
