#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cobrantex on the embedded
# SQLite database. Arguments go to the program (for example --data DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
# The program and the libraries it links, not the tests and benchmarks.
COBRANTEX_BUILD_TARGETS=cobrantex "$top/scripts/build.sh"
app="${COBRANTEX_BUILD_DIR:-$top/build}/src/shell/cobrantex"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # No screen on this machine: run inside a virtual one.
  exec xvfb-run -a "$app" "$@"
fi
exec "$app" "$@"
