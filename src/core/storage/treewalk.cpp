/*
 * Keeps a growing list of folders: the constructor enters the top, and expand() reads one listed
 * folder and appends its subfolders at the end. Expanding the indexes in rising order therefore
 * visits the tree level by level. Every folder enters through add(), which checks its real path
 * first.
 */
#include "core/storage/treewalk.h"

#include "core/platform/folderentries.h"

#include <QFileInfo>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kEntriesPerYield = 500;

} // namespace

TreeWalk::TreeWalk(const QString& top, std::function<void()> everyFewEntries)
    : m_everyFewEntries(std::move(everyFewEntries)) {
    add(top);
}

void TreeWalk::expand(qsizetype index) {
    // This is a copy because add() appends to m_folders below, which could leave a reference
    // dangling.
    const QString folder = m_folders.at(index);
    QStringList names;
    QString error;
    const bool read = ReadFolderEntries(
        folder,
        [this, &names](const FolderEntry& entry) {
            if (++m_entries % kEntriesPerYield == 0 && m_everyFewEntries)
                m_everyFewEntries();
            if (entry.isFolder && !entry.name.startsWith(u'.'))
                names.append(entry.name);
            return true;
        },
        error);
    if (!read)
        m_unreadable.append(folder + QStringLiteral(": ") + error);
    // Names that differ only in case, such as "a" and "A", fall back to an exact comparison, so
    // their order does not depend on the order of reading.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    for (const QString& name : names)
        add(PathInFolder(folder, name));
}

void TreeWalk::add(const QString& folder) {
    // The canonical path resolves links, so two routes to one folder compare equal. It is empty
    // for a folder that does not exist, which is then not listed.
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || m_reached.contains(real))
        return;
    m_reached.insert(real);
    m_folders.append(folder);
}

} // namespace tessaro
