/*
 * Finds a folder's files in any letter case through a hash from lower-case names to their
 * spellings. The constructor fills it from one listing, added and removed keep it in step with
 * renames, and find confirms each hit on disk before it returns a path.
 */
#include "core/retitle/foldernameindex.h"

#include "core/text/textcase.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

FolderNameIndex::FolderNameIndex(QString folder)
    : m_folder(std::move(folder)) {
    const QStringList names =
        QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    m_byLowerName.reserve(names.size());
    for (const QString& name : names)
        added(name);
}

QString FolderNameIndex::find(const QString& name) const {
    // A name the folder holds in no letter case costs no file-system access.
    const auto listed = m_byLowerName.constFind(lowerCase(name));
    if (listed == m_byLowerName.cend())
        return {};
    const QDir folder(m_folder);
    // The exact name wins: with "a.wav" and "A.wav" both there, asking for "A.wav" gives that
    // file.
    if (QFileInfo::exists(folder.filePath(name)))
        return folder.filePath(name);
    // A listed spelling may have left the disk meanwhile, so each one is checked.
    for (const QString& spelling : *listed) {
        if (QFileInfo::exists(folder.filePath(spelling)))
            return folder.filePath(spelling);
    }
    return {};
}

void FolderNameIndex::added(const QString& name) {
    QStringList& spellings = m_byLowerName[lowerCase(name)];
    // Holding each spelling once lets removed drop it with a single removeOne.
    if (!spellings.contains(name))
        spellings.append(name);
}

void FolderNameIndex::removed(const QString& name) {
    const auto found = m_byLowerName.find(lowerCase(name));
    if (found == m_byLowerName.end())
        return;
    found->removeOne(name);
    // An empty list would defeat the early return in find.
    if (found->isEmpty())
        m_byLowerName.erase(found);
}

} // namespace tessaro
