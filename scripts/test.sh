#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests without a display; then builds
# the core alone, without Qt Gui, Widgets, Multimedia or Network, and runs its tests again, so a
# core file that includes a header of those fails here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
core_build=${CORE_BUILD_DIR:-$root/build-core}
export QT_QPA_PLATFORM=offscreen

BUILD_DIR="$build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"

BUILD_DIR="$core_build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON -DTESSARO_CORE_ONLY=ON
ctest --test-dir "$core_build" --output-on-failure --timeout 300 -j "$(nproc)"
