#!/usr/bin/env bash
# Builds the program: the core to WebAssembly, the page around it, the host around the page.
# Every step is incremental, so a second run does no needless work.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/timed.sh
jobs=${TARVEX_JOBS:-$(nproc)}   # TARVEX_JOBS caps parallel work on a shared machine

export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds its node modules there
if [[ ! -f build/wasm/build.ninja ]]; then
  emcmake cmake -S core -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
timed "build wasm" cmake --build build/wasm -j "$jobs"

timed "build page" node page/build.mjs

if [[ ! -f build/host/build.ninja ]]; then
  cmake -S host -B build/host -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The program alone: its tests are built by scripts/test.sh.
timed "build host" cmake --build build/host -j "$jobs" --target tarvex
