#!/usr/bin/env bash
# Installs what is missing, builds, starts a PostgreSQL server on 127.0.0.1
# for the tests that need one, and runs every test through ctest.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
build="${COBRANTEX_BUILD_DIR:-$top/build}"

pgdir="$(mktemp -d /tmp/cobrantex-pg.XXXXXX)"
pgport="${COBRANTEX_PG_PORT:-55432}"
trap '"$top/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
"$top/scripts/pg-test-server.sh" start "$pgdir" "$pgport"
export COBRANTEX_TEST_PG="host=127.0.0.1;port=$pgport;dbname=cobrantex_test;user=cobrantex"
export QT_QPA_PLATFORM=offscreen

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
