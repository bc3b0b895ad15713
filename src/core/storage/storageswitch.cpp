/*
 * Picks the question that stands in the way of storage management. It tests the folder's name, the
 * folder on disk and the date levels in that order, and the first test that fails decides the
 * text.
 */
#include "core/storage/storageswitch.h"

#include "core/shell/language.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

QString CBUsePSMClick(const QString& mainFolder, int dateLevels) {
    const bool setUp = dateLevels > 0;
    // With no folder name, the date levels tell a lost file from a setup that was never run: 2
    // levels give text 358, 0 levels give text 359.
    if (mainFolder.isEmpty()) {
        return setUp ? text(358, "The file 'MainFolder.dat' got lost, you have to re-run the "
                                 "Picture Storage Management Setup")
                     : text(359, "Picture Storage Management has not been set up, run Setup now?");
    }
    if (!QFileInfo(mainFolder).isDir()) {
        return text(360, "Your main picture storage folder '") +
               QDir::toNativeSeparators(mainFolder) + text(361, "' does not exist anymore.") +
               QStringLiteral("\r\n") + text(362, "Run Setup Picture Storage Management now?");
    }
    if (!setUp)
        return text(363,
                    "Picture Storage Management has not been set up correctly, run Setup now?");
    return {};
}

} // namespace tessaro
