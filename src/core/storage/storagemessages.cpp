/*
 * Builds the message that the main folder is gone, with its path in quotes.
 */
#include "core/storage/storagemessages.h"

#include "core/shell/language.h"

namespace tessaro {

QString MainFolderGoneMessage(const QString& mainFolder) {
    return text(360, "Your main picture storage folder '") + mainFolder +
           text(361, "' does not exist anymore.");
}

} // namespace tessaro
