#include "core/shell/filemessages.h"

#include "core/shell/language.h"

#include <QDir>

namespace tessaro {

QString FileWriteFailedMessage(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + text(943, " could not be written: ") + reason;
}

QString FileReadFailedMessage(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + text(946, " could not be read: ") + reason;
}

} // namespace tessaro
