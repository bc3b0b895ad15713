/*
 * Works on paths purely as text, without looking at the file system.
 */
#include "core/storage/folderpaths.h"

namespace tessaro {

QStringList SplitFolderNames(const QString& path) {
    return path.split(u'/');
}

QString ParentFolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // A slash at position 0 and no slash at all both end here.
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

int CountSubstring(QStringView text, QStringView part) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    // Stepping one position on finds "aa" twice in "aaa".
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

} // namespace tessaro
