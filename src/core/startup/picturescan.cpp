#include "core/startup/picturescan.h"

#include "core/io/readonly.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturetypes.h"

#include <QCollator>
#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace tessaro {
namespace {

constexpr int kEntriesPerYield = 501;

// A regular file (not a link) that is not read-only: the program may rename it. One look at the
// entry's status: a folder of ten thousand pictures is scanned at every start.
bool isRenamableFile(int folder, const char* name) {
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           !isReadOnlyMode(status.st_mode);
}

bool isDotOrDotDot(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The folder is read with the system's own calls: they hand over each name's bytes as they are,
// where a text listing would skip or alter a name that is not valid UTF-8.
class FolderEntries {
public:
    explicit FolderEntries(const QString& folder)
        : m_dir(::opendir(QFile::encodeName(folder).constData())) {}
    ~FolderEntries() {
        if (m_dir)
            ::closedir(m_dir);
    }
    FolderEntries(const FolderEntries&) = delete;
    FolderEntries& operator=(const FolderEntries&) = delete;

    int handle() const { return ::dirfd(m_dir); }
    // The next entry's name, nullptr at the end.
    const char* next() {
        const dirent* entry = m_dir ? ::readdir(m_dir) : nullptr;
        return entry ? entry->d_name : nullptr;
    }

private:
    DIR* m_dir;
};

} // namespace

PictureScan ListPictureFiles(const QString& folder, UserPrompts& prompts) {
    PictureScan scan;
    FolderEntries entries(folder);
    int sinceYield = 0;
    while (const char* bytes = entries.next()) {
        if (isDotOrDotDot(bytes))
            continue;
        ++scan.entries;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8.decode(QByteArrayView(bytes));
        if (isPictureName(name) && isRenamableFile(entries.handle(), bytes)) {
            if (utf8.hasError())
                ++scan.undecodable;
            else
                scan.names.append(name);
        }
        if (++sinceYield == kEntriesPerYield) {
            prompts.yieldToUi();
            sinceYield = 0;
        }
    }
    scan.names = WithoutCompanions(scan.names);
    return scan;
}

void SortPictureNames(QStringList& names, const QLocale& locale) {
    QStringList sorted;
    sorted.reserve(names.size());
    for (int i : PictureNameOrder(names, locale))
        sorted.append(names[i]);
    names = std::move(sorted);
}

std::vector<int> PictureNameOrder(const QStringList& names, const QLocale& locale) {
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
    return order;
}

} // namespace tessaro
