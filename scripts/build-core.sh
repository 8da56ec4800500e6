#!/usr/bin/env bash
# Builds the native core and its tests in one of two flavours, configuring on first use:
#   release    build/core: the library optimised as shipped (Release), tests at -O0
#   sanitized  build/core-asan: clang, AddressSanitizer + UndefinedBehaviorSanitizer,
#              the library also instrumented for libFuzzer, so the same build holds the
#              sanitized tests and the fuzz targets
# Usage: scripts/build-core.sh release|sanitized [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/timed.sh
jobs=${TARVEX_JOBS:-$(nproc)}   # TARVEX_JOBS caps parallel work on a shared machine
flavour=${1:?release or sanitized}; shift

case $flavour in
  release)
    dir=build/core
    # No debug info: it costs a quarter of the compile, and a failing case names its line.
    args=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitized)
    dir=build/core-asan
    # Line tables are all a sanitizer report needs, and far cheaper than full debug info.
    args=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
          -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DTARVEX_FUZZ=ON) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac

if [[ ! -f $dir/build.ninja ]]; then
  cmake -S core -B "$dir" -G Ninja "${args[@]}" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
timed "build core $flavour" cmake --build "$dir" -j "$jobs" "${targets[@]}"
