#!/usr/bin/env bash
# Configures and builds Tessaro into build/ (or $BUILD_DIR). Extra arguments go to CMake;
# BUILD_TARGETS (names separated by spaces) builds only those targets and what they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "$@"
targets=()
[ -z "${BUILD_TARGETS:-}" ] || read -ra targets <<<"--target $BUILD_TARGETS"
cmake --build "$build" "${targets[@]}"
