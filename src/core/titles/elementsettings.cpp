#include "core/titles/elementsettings.h"

#include "core/io/daycount.h"
#include "core/shell/language.h"
#include "core/titles/elementchoices.h"

#include <algorithm>
#include <limits>

namespace tessaro {
namespace {

// An index, not a number of digits: index 2 stands for three digits.
constexpr int kDefaultDigitsIndex = 2;

QString separatorAt(int stored) {
    const auto& choices = SeparatorChoices();
    return choices[ChoiceIndex(stored, int(choices.size()))].separator;
}

// Serves both date and time with the length of the date list. The cast relies on the enum values
// following the order of the captions.
DateTimeSource sourceOf(int stored) {
    return DateTimeSource(ChoiceIndex(stored, int(DateSourceCaptions().size())));
}

// Day zero of the stored date-times: a picked time is kept as the fraction of a day.
const QDate kDayZero(1899, 12, 30);

} // namespace

double PickedDateValue(QDate date) {
    return daycount::fromDateTime(QDateTime(date, QTime(0, 0)));
}

double PickedTimeValue(QTime time) {
    return daycount::fromDateTime(QDateTime(kDayZero, time));
}

// The list starts at "1", so the number is the index plus one: a stored 4 gives 5 digits, a stored
// -1 gives 3.
int Digits(const SessionSettingsRec& settings) {
    return ChoiceIndex(settings.digitsIndex, int(DigitCaptions().size()), kDefaultDigitsIndex) + 1;
}

QString ElementsSeparator(const SessionSettingsRec& settings) {
    return separatorAt(settings.elementsSeparator);
}

QString DateTimeSeparator(const SessionSettingsRec& settings) {
    return separatorAt(settings.dateTimeSeparator);
}

int DateFormatIndex(const SessionSettingsRec& settings) {
    return ChoiceIndex(settings.dateFormat, int(DateFormatCaptions().size()));
}

int TimeFormatIndex(const SessionSettingsRec& settings) {
    return ChoiceIndex(settings.timeFormat, int(TimeFormatCaptions().size()));
}

DateTimeSource DateSource(const SessionSettingsRec& settings) {
    return sourceOf(settings.dateSource);
}

DateTimeSource TimeSource(const SessionSettingsRec& settings) {
    return sourceOf(settings.timeSource);
}

InspectDirection Direction(const SessionSettingsRec& settings) {
    return InspectDirection(
        ChoiceIndex(settings.inspectDirection, int(InspectDirectionCaptions().size())));
}

DayNamePlacement Placement(const SessionSettingsRec& settings) {
    return DayNamePlacement(
        ChoiceIndex(settings.dayNamePlacement, int(DayNamePlacementCaptions().size())));
}

// Extracting a number and using the counter exclude each other. Switching one on clears the other,
// but switching it off leaves the other alone, so both can be off.
void SetExtractNumber(SessionSettingsRec& settings, bool on) {
    settings.extractNumber = on;
    if (on)
        settings.useCounter = false;
}

void SetUseCounter(SessionSettingsRec& settings, bool on) {
    settings.useCounter = on;
    if (on)
        settings.extractNumber = false;
}

// An empty field passes although it holds no number; ParseCounterStart returns nothing for it.
bool IsCounterStartInput(const QString& text) {
    return text.isEmpty() || ParseCounterStart(text).has_value();
}

std::optional<qint32> ParseCounterStart(const QString& text) {
    // toInt alone would also take a sign or surrounding white space, so each character has to be 0
    // to 9. The range is left to toInt: "0012" gives 12, "2147483648" gives nothing.
    const bool digits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        return ch >= u'0' && ch <= u'9';
    });
    bool fits = false;
    const qint32 value = text.toInt(&fits);
    if (!digits || !fits)
        return std::nullopt;
    return value;
}

bool NumberWillFit(const SessionSettingsRec& settings, const QString& counterStart) {
    // Compares the typed length, so leading zeros count: "0012" needs four digits although its
    // value is 12.
    return !settings.useCounter || counterStart.size() <= Digits(settings);
}

QString NumberWillNotFitMessage(int digits) {
    // The blanks around the number belong to the two text pieces.
    return text(313, "Number will not fit in ") + QString::number(digits) + text(314, " digit(s)");
}

qint32 CounterStartAfterRun(qint64 runningCounter, bool resetCounter) {
    if (resetCounter)
        return 1;
    // Capped while still 64 bits wide, because the cast would otherwise change a larger value:
    // 2147483648 becomes 2147483647.
    return qint32(std::min<qint64>(runningCounter, std::numeric_limits<qint32>::max()));
}

// A picker needs both its part in use and its source set to Picked. The digits control serves
// extraction and counter alike, so either one enables it.
Stage3Enables EnabledStage3Controls(const SessionSettingsRec& settings, bool anySelected) {
    const bool date = settings.useDate;
    const bool time = settings.useTime;
    return {
        .testPreview = anySelected,
        .prefix = settings.usePrefix,
        .suffix = settings.useSuffix,
        .inspect = settings.extractNumber,
        .counter = settings.useCounter,
        .digits = settings.extractNumber || settings.useCounter,
        .dateChoices = date,
        .datePicker = date && DateSource(settings) == DateTimeSource::Picked,
        .timeChoices = time,
        .timePicker = time && TimeSource(settings) == DateTimeSource::Picked,
        .dateTimeSeparator = date || time,
    };
}

} // namespace tessaro
