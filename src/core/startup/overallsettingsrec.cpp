/*
 * Converts the installed default settings between their struct and their fixed-size record. Both
 * directions go through one table of byte offsets, so a field is read from the place it is written
 * to, and moving one means changing a single number.
 */
#include "core/startup/overallsettingsrec.h"

#include "core/startup/sharedusersettingslayout.h"

namespace tessaro {
namespace {

// Built on the first call and reused by later ones. The numbers are byte offsets that have to
// match the installed file: showMessage at 722 leaves ten bytes for its ten switches before
// lastDicFolder at 732, which in turn has 256 bytes up to lastSessionFolder at 988. The names must
// keep the order in which their struct declares them, as designated initializers require.
const RecordLayout<OverallSettingsRec>& layout() {
    static const auto table = sharedSettingsLayout<OverallSettingsRec>(OverallSettingsRec::kSize,
                                                                       {.selectionStrings = 0,
                                                                        .selectionChecked = 620,
                                                                        .selectionStartsWith = 720,
                                                                        .showThumbnail = 721,
                                                                        .showMessage = 722,
                                                                        .lastDicFolder = 732,
                                                                        .lastSessionFolder = 988,
                                                                        .findIgnoresCase = 1412,
                                                                        .guideForNewSessions = 1413,
                                                                        .staticDicMaximum = 1424,
                                                                        .maximumHits = 1428,
                                                                        .language = 1436,
                                                                        .activeDicAction = 1440,
                                                                        .version = 1464},
                                                                       {});
    return table;
}

} // namespace

QByteArray OverallSettingsRec::encode() const {
    return layout().encode(*this);
}

OverallSettingsRec OverallSettingsRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro
