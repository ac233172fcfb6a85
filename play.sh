#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs the game.
#   ./play.sh           the full-screen 800x600 game (game600)
#   ./play.sh game480   the 800x480 windowed game
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-game600}"
case "$program" in
  game600|game480) ;;
  *) echo "usage: $0 [game600|game480]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
# The same configuration as ./test.sh, so that it later builds everything in this folder;
# here only the chosen program and the pictures, sounds and music it loads.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target "$program"
exec ./build/"$program"
