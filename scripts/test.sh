#!/usr/bin/env bash
# Installs what is missing and runs every check without a display:
# 1. builds the core alone, without Qt Gui, Widgets, Multimedia or Network: a core file that
#    includes a header of those modules fails that build;
# 2. builds everything and runs all tests;
# 3. builds the whole program and all its tests again under AddressSanitizer and
#    UndefinedBehaviorSanitizer and runs them there: a memory error, a leak or undefined behaviour
#    fails its test.
# A skipped test fails the run as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
asan_build=${ASAN_BUILD_DIR:-$root/build-asan}
core_build=${CORE_BUILD_DIR:-$root/build-core}
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# run_tests <build folder> <seconds a test may take>
run_tests() {
    local log
    log=$(mktemp)
    ctest --test-dir "$1" --output-on-failure --timeout "$2" -j "$(nproc)" | tee "$log"
    if grep -q '(Skipped)' "$log"; then
        rm -f "$log"
        echo "Some tests were skipped: every test has to run here." >&2
        return 1
    fi
    rm -f "$log"
}

# Compiling is all this build is for: no optimisation, no debug information.
BUILD_DIR="$core_build" "$root/scripts/build.sh" -DTESSARO_CORE_ONLY=ON -DTESSARO_BUILD_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0

BUILD_DIR="$build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON
run_tests "$build" 300

# Unoptimised, with line tables only: the sanitized tree builds no slower than the normal one, and
# its reports still name every file and line. Sanitized tests run several times slower.
BUILD_DIR="$asan_build" "$root/scripts/build.sh" -DTESSARO_BUILD_TESTS=ON \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$sanitizers" "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1"
run_tests "$asan_build" 900
