#include "core/titles/takentime.h"

#include "core/places/knownplaces.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/takentext.h"

#include <QTimeZone>

namespace tessaro {
namespace {

const QString kTakenFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString takenText(const QDateTime& moment) {
    const int year = moment.date().year();
    return moment.isValid() && year >= 1980 && year <= 2107 ? moment.toString(kTakenFormat)
                                                            : QString();
}

// The GPS moment in the time zone of the known place nearest the position; empty when the
// picture has no GPS moment and position, or that place's zone is unknown here.
QString localTimeAt(const TakenFacts& facts, const PlaceIndex* places) {
    if (!places || !facts.position || !facts.gpsUtc.isValid())
        return {};
    const KnownPlace* place = places->nearest(*facts.position);
    if (!place)
        return {};
    const QTimeZone zone(place->timeZone);
    return zone.isValid() ? takenText(facts.gpsUtc.toTimeZone(zone)) : QString();
}

} // namespace

QString ShiftTakenText(const QString& taken, qint64 seconds) {
    // Read as UTC, a moment has no daylight-saving gaps: the clock moves by exactly the offset.
    const QDateTime moment = TakenMoment(taken, Qt::UTC);
    return moment.isValid() ? takenText(moment.addSecs(seconds)) : QString();
}

TakenAsUsed ClockTakenAsUsed(const DateTaken& read) {
    TakenAsUsed used;
    used.text = read.dateTaken;
    used.subSecond = SubSecondDigits(read.subSeconds);
    used.source = used.text.isEmpty() ? TakenAsUsed::Source::None : TakenAsUsed::Source::Camera;
    return used;
}

TakenAsUsed DateTakenAsUsed(const TakenFacts& facts, const TakenTimeRule& rule) {
    TakenAsUsed used;
    used.subSecond = facts.subSecond;
    used.camera = {facts.make, facts.model};
    if (rule.localTimeAtPosition) {
        used.text = localTimeAt(facts, rule.places.get());
        if (!used.text.isEmpty()) {
            used.source = TakenAsUsed::Source::Position;
            return used;
        }
        used.withoutGps = true;
    }
    if (facts.dateTaken.isEmpty())
        return used;
    const qint64 offset = rule.offsets.offsetOf(used.camera);
    used.text = offset == 0 ? facts.dateTaken : ShiftTakenText(facts.dateTaken, offset);
    used.source = used.text.isEmpty() ? TakenAsUsed::Source::None
                  : offset == 0       ? TakenAsUsed::Source::Camera
                                      : TakenAsUsed::Source::Corrected;
    return used;
}

TakenTimeRule SessionTakenTimeRule(const SessionSettingsRec& settings,
                                   const ClockOffsets& offsets) {
    return {.offsets = offsets,
            .localTimeAtPosition = settings.localTimeAtPosition,
            .places = settings.localTimeAtPosition ? KnownPlaces() : nullptr};
}

TakenAsUsed ReadDateTakenAsUsed(const QString& path, const TakenTimeRule& rule) {
    if (rule.readsOnlyTheClock())
        return ClockTakenAsUsed(ReadDateTaken(path));
    return DateTakenAsUsed(ReadTakenFacts(path), rule);
}

} // namespace tessaro
