#pragma once

#include "core/places/placeindex.h"
#include "core/startup/clockoffsets.h"
#include "core/titles/exifreader.h"

#include <QString>

#include <memory>

namespace tessaro {

struct SessionSettingsRec;

// How the session turns a picture's metadata into the date taken it uses: each camera's clock
// corrected by its offset, or, where asked, the GPS moment in the local time of the place the
// picture was taken. The picture itself is never changed.
struct TakenTimeRule {
    ClockOffsets offsets;
    bool localTimeAtPosition = false;
    std::shared_ptr<const PlaceIndex> places; // the time zones; needed for localTimeAtPosition

    // No correction and no place: the date taken is the camera's clock as it is.
    bool readsOnlyTheClock() const { return offsets.isEmpty() && !localTimeAtPosition; }
};

// A picture's date taken as the session uses it.
struct TakenAsUsed {
    enum class Source {
        None,      // the picture holds no date taken
        Camera,    // the camera's clock as it was
        Corrected, // the camera's clock with its offset
        Position,  // the GPS moment in the local time of the position
    };
    QString text;      // "yyyy-mm-dd hh:mm:ss"; empty for none
    QString subSecond; // the digits of the sub-second time, for the order of a burst
    CameraName camera; // the camera whose clock the picture gives
    Source source = Source::None;
    // The local time of the position was asked for but the picture gave no GPS moment and
    // position (or no known time zone): its camera's clock stands in.
    bool withoutGps = false;

    bool operator==(const TakenAsUsed&) const = default;
};

// A date taken "yyyy-mm-dd hh:mm:ss" moved by seconds as a plain reading of the clock: no
// daylight-saving change of any time zone skips or repeats an hour. Empty stays empty, and so
// does a result outside the years a date taken may have (1980 to 2107).
QString ShiftTakenText(const QString& taken, qint64 seconds);

// The date taken as a rule that reads only the clock uses it: the camera's, as read.
TakenAsUsed ClockTakenAsUsed(const DateTaken& read);

// The date taken that the facts of a picture give under the rule.
TakenAsUsed DateTakenAsUsed(const TakenFacts& facts, const TakenTimeRule& rule);

// The rule of a session: its settings and the offsets kept with it.
TakenTimeRule SessionTakenTimeRule(const SessionSettingsRec& settings, const ClockOffsets& offsets);

// Reads the picture and gives its date taken as used; under a rule that reads only the clock,
// nothing else is read.
TakenAsUsed ReadDateTakenAsUsed(const QString& path, const TakenTimeRule& rule);

} // namespace tessaro
