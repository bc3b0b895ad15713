#pragma once

#include <QElapsedTimer>

namespace tessaro::bench {

// What one phase of work cost: its wall time, the processor time the process spent in it (on
// a crowded machine the wall time also holds the waits for a turn) and the peak resident memory
// while it ran.
struct PhaseCost {
    double seconds = 0;
    double peakMB = 0;
    double cpuSeconds = 0;
};

// Measures phases one after another. When a phase starts, freed memory is given back to the
// system and the kernel's peak-memory mark is reset (/proc/self/clear_refs), so a phase's peak is
// what it held at most, the memory it started with included; where the reset is not allowed it
// is the process peak so far. The process peak over all phases is kept as well.
class PhaseMeter {
public:
    void start();
    PhaseCost stop();
    double processPeakMB() const { return m_processPeakMB; }

private:
    QElapsedTimer m_timer;
    double m_cpuStart = 0;
    double m_processPeakMB = 0;
};

} // namespace tessaro::bench
