#include "core/startup/picturescan.h"

#include "core/shell/userprompts.h"
#include "core/startup/picturetypes.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tessaro {
namespace {

constexpr int kEntriesPerYield = 501;

// A regular file (not a link) the owner may write: the program may rename it. One look at the
// file's status: a folder of ten thousand pictures is scanned at every start.
bool isRenamableFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & S_IWUSR) != 0;
}

} // namespace

QStringList ListPictureFiles(const QString& folder, UserPrompts& prompts) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int entries = 0;
    while (it.hasNext()) {
        it.next();
        if (isPictureName(it.fileName()) && isRenamableFile(it.filePath()))
            names.append(it.fileName());
        if (++entries == kEntriesPerYield) {
            prompts.yieldToUi();
            entries = 0;
        }
    }
    return names;
}

void SortPictureNames(QStringList& names, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort keys of the C locale ignore the case setting: fold the case there first.
    const bool foldFirst = locale.language() == QLocale::C;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : std::as_const(names))
        keys.push_back(collator.sortKey(foldFirst ? name.toCaseFolded() : name));
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int byLocale = keys[a].compare(keys[b]);
        return byLocale != 0 ? byLocale < 0 : names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (int i : order)
        sorted.append(names[i]);
    names = std::move(sorted);
}

} // namespace tessaro
