#!/usr/bin/env bash
# Builds the core's libFuzzer targets (build/core-asan, clang) and runs each one from a copy
# of its seed corpus, all at once. Prints "# pass N" / "# fail N" like the other suites and
# fails on any crash, leak, timeout or memory overrun; what a run finds is kept in
# build/fuzz/findings/<target>/.
#   FUZZ_SECONDS  run time per target (15)
#   FUZZ_TARGETS  targets to run (all of core/fuzz)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
build_log=$(mktemp)

# The targets live in the sanitized core build, beside the sanitized tests.
scripts/build-core.sh sanitized $(cd core/fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||') \
  >"$build_log" 2>&1 || { cat "$build_log"; echo "fuzz targets failed to build"; exit 1; }
bin=build/core-asan
findings=build/fuzz/findings

targets=${FUZZ_TARGETS:-$(cd core/fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|_fuzz\.cpp$||')}
work=$(mktemp -d)
trap 'rm -rf "$work" "$build_log"' EXIT
# The readers of files take inputs as large as a file of many openings of many vertices,
# where the indexed checks do their work; libFuzzer's default (4 kB, or the largest seed)
# never gets there.
size_options() {
  case $1 in
    project | exchange) echo -max_len=262144 ;;
  esac
}

for name in $targets; do
  mkdir -p "$work/$name" "$findings/$name"
  cp core/fuzz/corpus/"$name"/* "$work/$name/"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$bin/${name}_fuzz" "$work/$name" -dict="core/fuzz/$name.dict" $(size_options "$name") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name/" >"$work/$name.log" 2>&1 &
  echo $! >"$work/$name.pid"
done

passed=0
failed=0
for name in $targets; do
  if wait "$(cat "$work/$name.pid")"; then
    passed=$((passed + 1))
    echo "ok $name: $(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/$name.log" | grep -oE '[0-9]+$') runs"
  else
    failed=$((failed + 1))
    echo "not ok $name"
    grep -E 'ERROR|SUMMARY|Test unit written|No such file' "$work/$name.log" | head -20
  fi
done
echo "# pass $passed"
echo "# fail $failed"
[[ $failed == 0 ]]
