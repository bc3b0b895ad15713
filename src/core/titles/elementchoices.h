#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The items of the Stage 3 choice lists. The settings record stores the index of the chosen item.
namespace tessaro {

struct SeparatorChoice {
    QString caption;
    QString separator;
};

// "Space", "Hyphen '-'", "Underscore '_'", "No separator": both separator lists.
const QList<SeparatorChoice>& SeparatorChoices();
QStringList SeparatorCaptions();

// "yyyymmdd" ... "mm-dd-yy" (12 items) and "hhmmss" ... "hh.mm am" (8 items).
const QStringList& DateFormatCaptions();
const QStringList& TimeFormatCaptions();
// The same formats as display formats of QDate/QTime (and of date and time edit fields). The
// 12-hour forms end with a blank and "AP", shown as "AM" or "PM" in the C locale.
QString DateFormatPattern(int index);
QString TimeFormatPattern(int index);

// "1" to "9": the number of digits of the number element.
const QStringList& DigitCaptions();
// "Left to right", "Right to left".
const QStringList& InspectDirectionCaptions();
// The sources of the date and of the time: taken (Exif), file, picked.
const QStringList& DateSourceCaptions();
const QStringList& TimeSourceCaptions();
// "Right of date", "Left of date".
QStringList DayNamePlacementCaptions();

// An index read from a settings file, kept within the list's bounds: one outside them becomes
// the fallback.
int ChoiceIndex(int stored, int count, int fallback = 0);

} // namespace tessaro
