#!/usr/bin/env bash
# Builds what running Tessaro needs (the program and its data, no test programs) and starts
# it on the folder given (or asks for one). Without a display the program runs inside a virtual
# X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_TARGETS="tessaro overall_settings" "$root/scripts/build.sh"

# A new user gets the installed overall settings in the per-user data folder.
data="${XDG_DATA_HOME:-$HOME/.local/share}/Tessaro"
mkdir -p "$data"
[ -f "$data/TessOverallSet.dat" ] || cp "$build/tools/TessOverallSet.dat" "$data/"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/src/app/tessaro" "$@"
fi
exec "$build/src/app/tessaro" "$@"
