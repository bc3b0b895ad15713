#include "core/storage/sizefoldername.h"

namespace tessaro {
namespace {

const QString kHidden = QStringLiteral("..");

// Replaces the leftmost folder name after the root that is not yet "..", unless it is the last.
bool hideNextName(QString& path) {
    // The root is what stands before the first separator ("" for "/Pics").
    qsizetype start = path.indexOf(u'/');
    if (start < 0)
        return false;
    while (true) {
        const qsizetype end = path.indexOf(u'/', start + 1);
        if (end < 0)
            return false; // only the last name is left
        const qsizetype length = end - start - 1;
        if (QStringView(path).mid(start + 1, length) != kHidden) {
            path.replace(start + 1, length, kHidden);
            return true;
        }
        start = end;
    }
}

} // namespace

QString SizeFolderName(const QString& path, int maxWidth, const TextWidth& width) {
    QString shown = path;
    while (width(shown) > maxWidth && hideNextName(shown)) {
    }
    if (width(shown) <= maxWidth)
        return shown;
    while (!shown.isEmpty() && width(shown) > maxWidth)
        shown.chop(1);
    shown.chop(3);
    return shown + QStringLiteral("...");
}

} // namespace tessaro
