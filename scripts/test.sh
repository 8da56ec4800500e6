#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
# Ends with one line "N passed, N failed" and exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/timed.sh
timed "setup" scripts/setup.sh --tests || exit 1
scripts/build.sh || exit 1
jobs=${TARVEX_JOBS:-$(nproc)}   # TARVEX_JOBS caps parallel work on a shared machine
mkdir -p build/logs

scripts/build-core.sh release || exit 1
# One instrumented build for the sanitized tests and the fuzz targets alike.
scripts/build-core.sh sanitized || exit 1
timed "build host tests" cmake --build build/host -j "$jobs" || exit 1

passed=0
failed=0
failures=()
# The names of a suite's failing tests, so the run's last lines say what failed.
failed_names() { # log
  sed -n '/The following tests FAILED:/,/^Errors while running/p' "$1" | grep -E '^\s+[0-9]+ - '
  grep -E '^\s*not ok ' "$1"
}
# Runs one suite, shows its output, and adds its counts from the runner's own summary.
suite() { # name, command...
  local name=$1; shift
  local log=build/logs/$name.log
  echo "== $name"
  local started=$SECONDS
  "$@" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  echo "== $name took $((SECONDS - started)) s"
  local p f
  if grep -qE 'tests failed out of [0-9]+' "$log"; then
    f=$(grep -oE '[0-9]+ tests failed out of' "$log" | tail -1 | grep -oE '^[0-9]+')
    p=$(( $(grep -oE 'failed out of [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$') - f ))
  else
    p=$(grep -oE '^# pass [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || echo 0)
    f=$(grep -oE '^# fail [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || echo 0)
  fi
  passed=$((passed + ${p:-0}))
  failed=$((failed + ${f:-0}))
  if [[ $rc != 0 && ${f:-0} == 0 ]]; then
    echo "suite $name exited with $rc"
    failed=$((failed + 1))
    failures+=("$name: exited with $rc")
  fi
  local line
  while IFS= read -r line; do
    failures+=("$name: ${line#"${line%%[![:space:]]*}"}")
  done < <(failed_names "$log")
}

suite core ctest --test-dir build/core --output-on-failure -j "$jobs"
suite core-sanitized env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/core-asan --output-on-failure -j "$jobs"
suite fuzz scripts/fuzz.sh
suite wasm node --test --test-reporter=tap tests/wasm/
if [[ -f build/host/CTestTestfile.cmake ]]; then
  suite host ctest --test-dir build/host --output-on-failure
  suite host-smoke node --test --test-reporter=tap host/tests/
fi
if compgen -G "page/tests/*.test.mjs" >/dev/null; then
  suite page node --test --test-reporter=tap --test-concurrency=4 page/tests/
fi

for line in "${failures[@]}"; do echo "failed in $line"; done
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
