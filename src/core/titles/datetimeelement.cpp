/*
 * Builds the date/time part of a title from the settings, a date and a time. FormatDateTimeElement
 * collects the parts from left to right and adds each through joined, which keeps stray separators
 * out. Digits are formatted in the C locale, while the day name follows the locale passed in.
 */
#include "core/titles/datetimeelement.h"

#include "core/titles/elementchoices.h"

#include <QFileInfo>

namespace tessaro {
namespace {

// Joins two parts with the separator, leaving it out next to an empty part.
QString joined(const QString& first, const QString& separator, const QString& second) {
    // At least one part is empty here, so the plain concatenation is simply the other part, or
    // nothing.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + separator + second;
}

} // namespace

QString FormatDate(const QDate& date, int index) {
    return QLocale::c().toString(date, DateFormatPattern(index));
}

QString FormatTime(const QTime& time, int index) {
    return QLocale::c().toString(time, TimeFormatPattern(index));
}

QString DayName(const QDate& date, bool abbreviate, const QLocale& locale) {
    QString name =
        locale.dayName(date.dayOfWeek(), abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
    // Some locales write day names in lower case: "lundi" becomes "Lundi". An invalid date has no
    // day name and stays empty.
    if (!name.isEmpty())
        name.replace(0, 1, locale.toUpper(name.left(1)));
    return name;
}

QString FormatDateTimeElement(const SessionSettingsRec& settings, const DayNameChoice& dayName,
                              bool includeTime, const QTime& time, const QDate& date,
                              const QLocale& locale) {
    const QString separator = DateTimeSeparator(settings);
    QString element = settings.useDate ? FormatDate(date, DateFormatIndex(settings)) : QString();
    if (dayName.add) {
        const QString day = DayName(date, dayName.abbreviate, locale);
        // The date may be empty here, as the day name does not depend on useDate; joined then
        // returns the day alone.
        element = dayName.placement == DayNamePlacement::LeftOfDate
                      ? joined(day, separator, element)
                      : joined(element, separator, day);
    }
    // The time goes last whichever side the day name took: day-date-time or date-day-time with a
    // hyphen, and day-time when the date is off.
    if (includeTime && settings.useTime)
        element = joined(element, separator, FormatTime(time, TimeFormatIndex(settings)));
    return element;
}

QDateTime GetFileDateTime(const QString& path, const Clock& clock) {
    const QFileInfo info(path);
    if (!info.isFile())
        return clock();
    return info.lastModified().toLocalTime();
}

} // namespace tessaro
