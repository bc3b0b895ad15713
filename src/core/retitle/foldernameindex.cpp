#include "core/retitle/foldernameindex.h"

#include "core/retitle/namechecks.h"
#include "core/text/textcase.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

void removeFrom(QHash<QString, QStringList>& names, const QString& key, const QString& name) {
    const auto found = names.find(key);
    if (found == names.end())
        return;
    found->removeOne(name);
    if (found->isEmpty())
        names.erase(found);
}

} // namespace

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

QStringList FolderNameIndex::namesWithStem(const QString& stem) const {
    return m_byLowerStem.value(lowerCase(stem));
}

void FolderNameIndex::added(const QString& name) {
    const QString lower = lowerCase(name);
    QStringList& spellings = m_byLowerName[lower];
    if (spellings.contains(name))
        return;
    spellings.append(name);
    m_byLowerStem[titleStem(lower)].append(name);
}

void FolderNameIndex::removed(const QString& name) {
    const QString lower = lowerCase(name);
    removeFrom(m_byLowerName, lower, name);
    removeFrom(m_byLowerStem, titleStem(lower), name);
}

} // namespace tessaro
