#!/usr/bin/env bash
# Configures and builds into build/ (or $COBRANTEX_BUILD_DIR): every target,
# or only $COBRANTEX_BUILD_TARGETS (blank-separated) and what they need.
# Arguments go to the configuration (for example -DCOBRANTEX_WERROR=ON).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${COBRANTEX_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
targets=()
for target in ${COBRANTEX_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
