#include "core/startup/sessionsettingsrec.h"

#include "core/io/recordlayout.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<SessionSettingsRec>;
using R = SessionSettingsRec;
constexpr int kText = SessionSettingsRec::kTextCapacity;

const Layout& layout() {
    static const Layout table(SessionSettingsRec::kSize,
                              {
                                  {0, &R::usePrefix},
                                  {1, Layout::Text{&R::prefix, kText}},
                                  {32, &R::useSuffix},
                                  {33, Layout::Text{&R::suffix, kText}},
                                  {64, &R::extractNumber},
                                  {68, &R::inspectDirection},
                                  {72, &R::useCounter},
                                  {76, &R::counterStart},
                                  {80, &R::resetCounter},
                                  {84, &R::digitsIndex},
                                  {88, &R::useDate},
                                  {92, &R::dateSource},
                                  {96, &R::dateFormat},
                                  {104, &R::pickedDate},
                                  {112, &R::useTime},
                                  {116, &R::timeSource},
                                  {120, &R::timeFormat},
                                  {128, &R::pickedTime},
                                  {136, &R::dateTimeSeparator},
                                  {140, Layout::Text{&R::oldElementOrder, 5}},
                                  {146, &R::forceUnique},
                                  {147, &R::voiceFilesInSync},
                                  {148, &R::elementsSeparator},
                                  {152, &R::usePSM},
                                  {153, &R::addDayName},
                                  {154, &R::abbreviateDayName},
                                  {155, &R::onlySubject},
                                  {156, &R::useExifTags},
                                  {157, &R::listMissingExifTags},
                                  {158, &R::leaveDuplicates},
                                  {159, &R::localTimeAtPosition},
                                  {164, &R::guideTopic},
                                  {168, &R::dayNamePlacement},
                                  {172, &R::staticDicBuildChoice},
                                  {176, &R::placeDistanceKm},
                                  {204, Layout::Text{&R::elementOrder, kText}},
                              });
    return table;
}

} // namespace

int SessionSettingsRec::placeDistance() const {
    return placeDistanceKm > 0 ? placeDistanceKm : kDefaultPlaceDistanceKm;
}

// Only two fields depend on the arguments; the others keep the struct's initial values, such as a
// counter start of 1. Topic 1 starts the guide, -1 leaves it off.
SessionSettingsRec SessionSettingsRec::defaults(bool storageReady, bool guideForNewSessions) {
    SessionSettingsRec rec;
    rec.usePSM = storageReady;
    rec.guideTopic = guideForNewSessions ? 1 : -1;
    return rec;
}

QByteArray SessionSettingsRec::encode() const {
    return layout().encode(*this);
}

SessionSettingsRec SessionSettingsRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro
