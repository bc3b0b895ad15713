#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests without a display; then builds
# the core alone, without Qt Gui, Widgets, Multimedia or Network, under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests again. A core file that includes a header of
# those modules fails that build; a memory error or undefined behaviour fails its tests. A
# skipped test fails the run as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
asan_build=${ASAN_BUILD_DIR:-$root/build-asan}
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The leak checker passes over what the HEVC encoder, which only makes the tests' files, keeps.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}

run_tests() {
    local log
    log=$(mktemp)
    ctest --test-dir "$1" --output-on-failure --timeout 300 -j "$(nproc)" | tee "$log"
    if grep -q '(Skipped)' "$log"; then
        rm -f "$log"
        echo "Some tests were skipped: every test has to run here." >&2
        return 1
    fi
    rm -f "$log"
}

BUILD_DIR="$build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON
run_tests "$build"

BUILD_DIR="$asan_build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON -DTESSARO_CORE_ONLY=ON \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$sanitizers"
run_tests "$asan_build"
