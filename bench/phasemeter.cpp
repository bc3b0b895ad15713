#include "phasemeter.h"

#include <QFile>

#include <algorithm>

#include <malloc.h>
#include <time.h>

namespace tessaro::bench {
namespace {

// The peak resident memory since the last reset ("VmHWM"), in megabytes.
double highWaterMarkMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report no size, so the lines are read in one go.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0; // kB
    }
    return 0;
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void resetHighWaterMark() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

void PhaseMeter::start() {
    m_processPeakMB = std::max(m_processPeakMB, highWaterMarkMB());
    // Memory freed by earlier work goes back to the system first, so it does not count here.
    malloc_trim(0);
    resetHighWaterMark();
    m_cpuStart = processCpuSeconds();
    m_timer.start();
}

PhaseCost PhaseMeter::stop() {
    const PhaseCost cost{double(m_timer.nsecsElapsed()) / 1e9, highWaterMarkMB(),
                         processCpuSeconds() - m_cpuStart};
    m_processPeakMB = std::max(m_processPeakMB, cost.peakMB);
    return cost;
}

} // namespace tessaro::bench
