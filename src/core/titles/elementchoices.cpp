/*
 * Holds the choice lists and the formats behind them. A choice is known by its index, so an item's
 * place in its list is what gives a stored number its meaning, and reordering a list changes what
 * existing settings select. Captions and patterns of the formats come from the same table rows,
 * which keeps both in step. Indexes pass through ChoiceIndex before a pattern is looked up.
 */
#include "core/titles/elementchoices.h"

#include "core/shell/language.h"

namespace tessaro {
namespace {

QStringList listOf(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

// One row pairs the caption shown to the user with the Qt pattern that produces it.
struct Format {
    const char* caption;
    const char* pattern;
};

// The captions use "mm" for the month, but Qt reads "mm" as minutes, so the patterns need "MM".
constexpr Format kDateFormats[] = {
    {"yyyymmdd", "yyyyMMdd"},     {"ddmmyyyy", "ddMMyyyy"},     {"mmddyyyy", "MMddyyyy"},
    {"yyyy-mm-dd", "yyyy-MM-dd"}, {"dd-mm-yyyy", "dd-MM-yyyy"}, {"mm-dd-yyyy", "MM-dd-yyyy"},
    {"yymmdd", "yyMMdd"},         {"ddmmyy", "ddMMyy"},         {"mmddyy", "MMddyy"},
    {"yy-mm-dd", "yy-MM-dd"},     {"dd-mm-yy", "dd-MM-yy"},     {"mm-dd-yy", "MM-dd-yy"},
};

// "HH" is the 24-hour clock, while "hh" turns to 12 hours when "AP" is present: five past one in
// the afternoon is "1305" under "HHmm" and "0105 PM" under "hhmm AP".
constexpr Format kTimeFormats[] = {
    {"hhmmss", "HHmmss"},   {"hhmmss am", "hhmmss AP"}, {"hhmm", "HHmm"},
    {"hhmm am", "hhmm AP"}, {"hh.mm.ss", "HH.mm.ss"},   {"hh.mm.ss am", "hh.mm.ss AP"},
    {"hh.mm", "HH.mm"},     {"hh.mm am", "hh.mm AP"},
};

template <std::size_t N> QStringList captionsOf(const Format (&formats)[N]) {
    QStringList captions;
    for (const Format& format : formats)
        captions.append(QString::fromLatin1(format.caption));
    return captions;
}

// N is deduced from the array, so the bound follows the table when rows are added. With 12 date
// formats, index 12 or -1 falls back to row 0, "yyyyMMdd".
template <std::size_t N> QString patternOf(const Format (&formats)[N], int index) {
    return QString::fromLatin1(formats[ChoiceIndex(index, int(N))].pattern);
}

} // namespace

const QList<SeparatorChoice>& SeparatorChoices() {
    static const QList<SeparatorChoice> choices = {
        {QStringLiteral("Space"), QStringLiteral(" ")},
        {QStringLiteral("Hyphen '-'"), QStringLiteral("-")},
        {QStringLiteral("Underscore '_'"), QStringLiteral("_")},
        {QStringLiteral("No separator"), QString()},
    };
    return choices;
}

QStringList SeparatorCaptions() {
    QStringList captions;
    for (const SeparatorChoice& choice : SeparatorChoices())
        captions.append(choice.caption);
    return captions;
}

// Built once at the first call; the returned reference stays valid until the program ends.
const QStringList& DateFormatCaptions() {
    static const QStringList captions = captionsOf(kDateFormats);
    return captions;
}

const QStringList& TimeFormatCaptions() {
    static const QStringList captions = captionsOf(kTimeFormats);
    return captions;
}

QString DateFormatPattern(int index) {
    return patternOf(kDateFormats, index);
}

QString TimeFormatPattern(int index) {
    return patternOf(kTimeFormats, index);
}

const QStringList& DigitCaptions() {
    static const QStringList captions = listOf({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    return captions;
}

const QStringList& InspectDirectionCaptions() {
    static const QStringList captions = listOf({"Left to right", "Right to left"});
    return captions;
}

// The date and time source lists need the same length and order, because one conversion to
// DateTimeSource, bounded by this list, serves both.
const QStringList& DateSourceCaptions() {
    static const QStringList captions =
        listOf({"Use picture date taken (EXIF)", "Use file date", "Pick date from calendar"});
    return captions;
}

const QStringList& TimeSourceCaptions() {
    static const QStringList captions =
        listOf({"Use picture time taken (EXIF)", "Use file time", "Pick time"});
    return captions;
}

// Returned by value and built anew at each call, unlike the static lists above, with both captions
// taken through text().
QStringList DayNamePlacementCaptions() {
    return {text(5, "Right of date"), text(6, "Left of date")};
}

// The fallback is returned unchecked, so it has to be a valid index itself; the default 0 needs a
// list with at least one item.
int ChoiceIndex(int stored, int count, int fallback) {
    return stored >= 0 && stored < count ? stored : fallback;
}

} // namespace tessaro
