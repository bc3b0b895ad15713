#pragma once

#include "phasemeter.h"

#include <benchmark/benchmark.h>

namespace tessaro::bench {

// The wall times and peak memory of the two phases of a run, Test and Preview and the retitle
// run, over the iterations of a benchmark.
class PhaseTotals {
public:
    // Adds one iteration, whose time is that of both phases.
    void add(benchmark::State& state, const PhaseCost& testPreview, const PhaseCost& retitle);
    // The counters: the pictures (the benchmark's argument), each phase's mean wall time
    // (testpreview_s, retitle_s), mean processor time (testpreview_cpu_s, retitle_cpu_s) and
    // peak memory, and the process's peak memory.
    void report(benchmark::State& state, const PhaseMeter& meter) const;

private:
    PhaseCost m_testPreview;
    PhaseCost m_retitle;
};

} // namespace tessaro::bench
