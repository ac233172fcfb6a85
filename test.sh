#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds in Release and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTVX_WERROR="$werror"
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
