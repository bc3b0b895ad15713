#pragma once

#include <benchmark/benchmark.h>

namespace tessaro::bench {

// Whether a benchmark of this program found that its work was not done.
inline bool& anyRunFailed() {
    static bool failed = false;
    return failed;
}

// Stops the benchmark with the reason and makes the program end with exit status 1.
inline void failRun(benchmark::State& state, const char* reason) {
    anyRunFailed() = true;
    state.SkipWithError(reason);
}

} // namespace tessaro::bench
