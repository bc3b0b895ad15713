#pragma once

#include <QDateTime>

// Dates in the record files: days since 1899-12-30 (local time) as a double, the fraction being
// the time of day. Before the epoch the whole part counts back while the fraction still counts
// forward from midnight (-1.25 is 1899-12-29 06:00).
namespace tessaro::daycount {

double fromDateTime(const QDateTime& local);
QDateTime toDateTime(double days);

} // namespace tessaro::daycount
