#include "retitle/foldernameindex.h"

#include "editing/textcase.h"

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
    const QDir folder(m_folder);
    if (QFileInfo::exists(folder.filePath(name)))
        return folder.filePath(name);
    const QString listed = m_byLowerName.value(lowerCase(name));
    if (listed.isEmpty() || !QFileInfo::exists(folder.filePath(listed)))
        return {};
    return folder.filePath(listed);
}

void FolderNameIndex::added(const QString& name) {
    m_byLowerName.insert(lowerCase(name), name);
}

void FolderNameIndex::removed(const QString& name) {
    const auto found = m_byLowerName.constFind(lowerCase(name));
    if (found != m_byLowerName.cend() && *found == name)
        m_byLowerName.erase(found);
}

} // namespace tessaro
