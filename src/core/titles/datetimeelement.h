#pragma once

#include "core/platform/clock.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/elementsettings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace tessaro {

// The date in date format `index` (zero-padded digits; the hyphens are literal).
QString FormatDate(const QDate& date, int index);
// The time in time format `index`; the 12-hour forms end with " AM" or " PM".
QString FormatTime(const QTime& time, int index);

// The name of the day of the week in the given locale, full or abbreviated, its first letter a
// capital.
QString DayName(const QDate& date, bool abbreviate, const QLocale& locale);

// The day-name choices of the date/time element.
struct DayNameChoice {
    bool add = false;
    bool abbreviate = false;
    DayNamePlacement placement = DayNamePlacement::RightOfDate;
};

// The date/time element under the date format, time format and date/day/time separator of the
// settings: the date (when the date is used), the day name beside it, then (when includeTime
// and the time is used) the time. No separator stands next to an empty part.
QString FormatDateTimeElement(const SessionSettingsRec& settings, const DayNameChoice& dayName,
                              bool includeTime, const QTime& time, const QDate& date,
                              const QLocale& locale = QLocale::system());

// The last-write time of the file in local time; the clock's time when the path names no
// existing file (or names a folder).
QDateTime GetFileDateTime(const QString& path, const Clock& clock = systemNow);

} // namespace tessaro
