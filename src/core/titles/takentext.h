#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace tessaro {

// The number the `count` characters at `at` spell as decimal digits; -1 when one of them is no
// digit or the text is too short.
int DigitsAt(QStringView text, qsizetype at, int count);

// A stored moment "yyyy:mm:dd hh:mm:ss" (any separators) as "yyyy-mm-dd hh:mm:ss", when it is a
// real moment that a file time stamp can hold (1980 to 2107); else empty. "24:00:00", the end
// of the day, keeps the day it was written for as 23:59:59.
QString DateTakenText(QStringView stored);

// The date (characters 1 to 10) and the time (characters 12 to 19) of a date taken
// "yyyy-mm-dd hh:mm:ss"; nothing when that part is not a real date or time.
std::optional<QDate> TakenDate(QStringView taken);
std::optional<QTime> TakenTime(QStringView taken);

// Only the digits of a stored sub-second time: cameras pad it with blanks.
QString SubSecondDigits(QString stored);

// The moment a date taken "yyyy-mm-dd hh:mm:ss" names, read on a clock of the given kind;
// invalid when it is no moment.
QDateTime TakenMoment(QStringView taken, Qt::TimeSpec clock = Qt::LocalTime);

} // namespace tessaro
