#include "core/shell/filemessages.h"

#include "core/shell/language.h"

#include <QDir>

namespace tessaro {

QString NotWrittenMessage(const QString& file, const QString& reason) {
    return file + text(943, " could not be written: ") + reason;
}

QString FileNotWrittenMessage(const QString& path, const QString& reason) {
    return NotWrittenMessage(QDir::toNativeSeparators(path), reason);
}

} // namespace tessaro
