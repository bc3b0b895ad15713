/*
 * Converts between local date-times and day counts stored as doubles, both ways with the time of
 * day taken as a positive distance from midnight.
 */
#include "core/io/daycount.h"

#include <cmath>

namespace tessaro::daycount {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

} // namespace

double fromDateTime(const QDateTime& local) {
    const QDateTime t = local.toLocalTime();
    const double days = double(kEpoch.daysTo(t.date()));
    const double fraction = t.time().msecsSinceStartOfDay() / kMsPerDay;
    // The fraction is subtracted before the epoch so that it moves away from zero: day -1 at 06:00
    // gives -1.25, not -0.75.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime toDateTime(double days) {
    // Values that are not finite or lie too far out give a null date-time, before anything is cast
    // to an integer.
    if (!std::isfinite(days) || std::abs(days) > 3.0e6)
        return {};
    const double whole = std::trunc(days);
    // Round to the millisecond so that values written by other programs read back exactly.
    qint64 ms = std::llround(std::abs(days - whole) * kMsPerDay);
    qint64 dayOffset = qint64(whole);
    // A fraction just below 1 can round to a full 86400000 ms, which is no valid time, so it
    // becomes midnight of the next day.
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        dayOffset += 1;
    }
    return QDateTime(kEpoch.addDays(dayOffset), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace tessaro::daycount
