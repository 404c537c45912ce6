#!/usr/bin/env bash
# What CI runs (.ci/run): installs what is missing, checks the formatting,
# builds with warnings as errors, builds the engine and its command-line tool
# a second time under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs their tests there, then starts a PostgreSQL server on 127.0.0.1 for
# the tests that need one and runs every test through ctest. Arguments go to
# that last ctest (for example -L engine, -R Itau).
#
# COBRANTEX_TEST_SANITIZE=0 skips the sanitizer build (a quicker local run);
# the engine's tests are then built and run with all the others.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/check-format.sh"

# The tests get their own unoptimised build without debug information: it
# compiles in about half the time, and the tests do not need the speed.
# With the sanitizer step on, the engine's, banks' and tool's tests are built
# and run only there (each test once, under the stricter build).
sanitize="${COBRANTEX_TEST_SANITIZE:-1}"
engine_tests=ON
if [ "$sanitize" != 0 ]; then engine_tests=OFF; fi
export COBRANTEX_BUILD_DIR="${COBRANTEX_BUILD_DIR:-$top/build-test}"
build="$COBRANTEX_BUILD_DIR"
# The benchmarks are left out: unoptimised they would measure nothing, and
# they build in their own optimised tree (README, "Benchmarks").
CMAKE_BUILD_TYPE=Debug "$top/scripts/build.sh" -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCOBRANTEX_WERROR=ON \
  -DCOBRANTEX_ENGINE_TESTS="$engine_tests" -DCOBRANTEX_BUILD_BENCH=OFF

# Bank files are untrusted input: the engine's and the tool's tests with
# every sanitizer finding fatal.
if [ "$sanitize" != 0 ]; then
  sanitized="${COBRANTEX_SANITIZE_BUILD_DIR:-$top/build-sanitize}"
  COBRANTEX_BUILD_DIR="$sanitized" CMAKE_BUILD_TYPE=Debug "$top/scripts/build.sh" \
    -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCOBRANTEX_BUILD_APP=OFF -DCOBRANTEX_BUILD_BENCH=OFF \
    -DCOBRANTEX_SANITIZE=ON -DCOBRANTEX_WERROR=ON
  (cd "$sanitized" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -L engine)
fi

pgdir="$(mktemp -d /tmp/cobrantex-pg.XXXXXX)"
pgport="${COBRANTEX_PG_PORT:-55432}"
trap '"$top/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
"$top/scripts/pg-test-server.sh" start "$pgdir" "$pgport"
export COBRANTEX_TEST_PG="host=127.0.0.1;port=$pgport;dbname=cobrantex_test;user=cobrantex"
export QT_QPA_PLATFORM=offscreen

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
