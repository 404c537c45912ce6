#!/usr/bin/env bash
# Installs what is missing, builds, starts a PostgreSQL server on 127.0.0.1
# for the tests that need one, and runs every test through ctest.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
# The tests get their own unoptimised build without debug information: it
# compiles in about half the time, and the tests do not need the speed.
export COBRANTEX_BUILD_DIR="${COBRANTEX_BUILD_DIR:-$top/build-test}"
CMAKE_BUILD_TYPE=Debug "$top/scripts/build.sh" -DCMAKE_CXX_FLAGS_DEBUG=-O0
build="$COBRANTEX_BUILD_DIR"

pgdir="$(mktemp -d /tmp/cobrantex-pg.XXXXXX)"
pgport="${COBRANTEX_PG_PORT:-55432}"
trap '"$top/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
"$top/scripts/pg-test-server.sh" start "$pgdir" "$pgport"
export COBRANTEX_TEST_PG="host=127.0.0.1;port=$pgport;dbname=cobrantex_test;user=cobrantex"
export QT_QPA_PLATFORM=offscreen

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
