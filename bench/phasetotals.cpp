/*
 * Gathers the cost of the test and retitle phases over a benchmark's iterations and turns it into
 * counters. Call add once per iteration and report after the loop.
 */
#include "phasetotals.h"

#include <algorithm>

namespace tessaro::bench {
namespace {

// Times add up but peaks do not: phases of 2 s at 300 MB and 3 s at 280 MB total 5 s at 300 MB.
void addPhase(PhaseCost& total, const PhaseCost& phase) {
    total.seconds += phase.seconds;
    total.cpuSeconds += phase.cpuSeconds;
    total.peakMB = std::max(total.peakMB, phase.peakMB);
}

} // namespace

void PhaseTotals::add(benchmark::State& state, const PhaseCost& testPreview,
                      const PhaseCost& retitle) {
    // Takes effect only for a benchmark registered with UseManualTime.
    state.SetIterationTime(testPreview.seconds + retitle.seconds);
    addPhase(m_testPreview, testPreview);
    addPhase(m_retitle, retitle);
}

void PhaseTotals::report(benchmark::State& state, const PhaseMeter& meter) const {
    state.counters["pictures"] = double(state.range(0));
    state.counters["testpreview_s"] =
        benchmark::Counter(m_testPreview.seconds, benchmark::Counter::kAvgIterations);
    state.counters["retitle_s"] =
        benchmark::Counter(m_retitle.seconds, benchmark::Counter::kAvgIterations);
    state.counters["testpreview_cpu_s"] =
        benchmark::Counter(m_testPreview.cpuSeconds, benchmark::Counter::kAvgIterations);
    state.counters["retitle_cpu_s"] =
        benchmark::Counter(m_retitle.cpuSeconds, benchmark::Counter::kAvgIterations);
    // Already the highest of the iterations, so it is not averaged as the times are.
    state.counters["testpreview_peak_MB"] = m_testPreview.peakMB;
    state.counters["retitle_peak_MB"] = m_retitle.peakMB;
    state.counters["peak_rss_MB"] = meter.processPeakMB();
}

} // namespace tessaro::bench
