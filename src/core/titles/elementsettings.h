#pragma once

#include "core/startup/sessionsettingsrec.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The element settings as the title elements read them from the session settings record, and
// the rules the Stage 3 controls follow when they change them. Indexes outside their list (a
// damaged settings file) read as the list's default.
namespace tessaro {

enum class DateTimeSource { Taken = 0, File = 1, Picked = 2 };
enum class InspectDirection { LeftToRight = 0, RightToLeft = 1 };
enum class DayNamePlacement { RightOfDate = 0, LeftOfDate = 1 };

int Digits(const SessionSettingsRec& settings); // 1 to 9
QString ElementsSeparator(const SessionSettingsRec& settings);
QString DateTimeSeparator(const SessionSettingsRec& settings);
int DateFormatIndex(const SessionSettingsRec& settings);
int TimeFormatIndex(const SessionSettingsRec& settings);
DateTimeSource DateSource(const SessionSettingsRec& settings);
DateTimeSource TimeSource(const SessionSettingsRec& settings);
InspectDirection Direction(const SessionSettingsRec& settings);
DayNamePlacement Placement(const SessionSettingsRec& settings);

// The stored values of a picked date (its midnight) and a picked time (a fraction of a day).
double PickedDateValue(QDate date);
double PickedTimeValue(QTime time);

// "Extract from Current title" and "Counter" exclude each other: switching one on switches
// the other off.
void SetExtractNumber(SessionSettingsRec& settings, bool on);
void SetUseCounter(SessionSettingsRec& settings, bool on);

// "Start with:" as typed: digits only, within the stored counter's 32-bit range. An empty text
// is accepted while typing.
bool IsCounterStartInput(const QString& text);
// The counter start a "Start with:" text stands for; nothing for an empty or refused text.
std::optional<qint32> ParseCounterStart(const QString& text);

// False when the counter is in use and its start (as "Start with:" holds it) has more
// characters than the number of digits.
bool NumberWillFit(const SessionSettingsRec& settings, const QString& counterStart);
// "Number will not fit in " + digits + " digit(s)".
QString NumberWillNotFitMessage(int digits);

// The counter start after a retitle run that used the counter: the number after the last one
// used, or 1 with "Reset" on.
qint32 CounterStartAfterRun(qint64 runningCounter, bool resetCounter);

// Which Stage 3 controls are enabled while Stage 3 is; the controls not named here are enabled
// with the stage.
struct Stage3Enables {
    bool testPreview = false;       // Test and Preview: some picture is selected
    bool prefix = false;            // EdPrefix
    bool suffix = false;            // EDSuffix
    bool inspect = false;           // CBInspect
    bool counter = false;           // EdNumber and CBReset
    bool digits = false;            // CBDigits and its label
    bool dateChoices = false;       // CBDate, CBFormatDate, its label and "Day..."
    bool datePicker = false;        // DatePicker and its label
    bool timeChoices = false;       // CBTime, CBFormatTime and its label
    bool timePicker = false;        // TimePicker and its label
    bool dateTimeSeparator = false; // CBSepDateTime

    bool operator==(const Stage3Enables&) const = default;
};
Stage3Enables EnabledStage3Controls(const SessionSettingsRec& settings, bool anySelected);

} // namespace tessaro
