#include "core/platform/trash.h"

#include "core/io/readonly.h"
#include "core/platform/safemove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <unistd.h>

namespace tessaro {
namespace {

QString homeTrash() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
}

// The user's home trash, made when missing. Qt falls back to it for files it cannot trash on
// their own volume; without it, Qt would put the file into the current folder instead.
bool homeTrashReady() {
    const QString trash = homeTrash();
    return QDir().mkpath(trash) && QFileInfo(trash).isDir();
}

// The top of the volume that holds path, found from the nearest folder above it that is there.
QString volumeTop(const QString& path) {
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.isDir() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return QStorageInfo(folder.absoluteFilePath()).rootPath();
}

// What an info file says: the original path and when the file was trashed.
struct TrashInfo {
    QByteArray origin;
    QDateTime deleted;
};

// The info file's path is percent-encoded, relative to the volume's top for the trash folders
// there. Nothing when the file names no path.
std::optional<TrashInfo> readTrashInfo(const QString& infoPath, const QByteArray& topFolder) {
    QFile file(infoPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    TrashInfo info;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Path="))
            info.origin = QByteArray::fromPercentEncoding(line.mid(5).trimmed());
        else if (line.startsWith("DeletionDate="))
            info.deleted =
                QDateTime::fromString(QString::fromLatin1(line.mid(13).trimmed()), Qt::ISODate);
    }
    if (info.origin.isEmpty())
        return std::nullopt;
    if (!info.origin.startsWith('/') && !topFolder.isEmpty())
        info.origin = topFolder + (topFolder.endsWith('/') ? "" : "/") + info.origin;
    return info;
}

} // namespace

bool ToTheBin(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return true;
    // The file leaves its folder, which a read-only folder refuses.
    return !isReadOnly(file.path()) && homeTrashReady() && QFile::moveToTrash(path);
}

std::optional<TrashedFile> TrashIndex::find(const QString& original,
                                            const std::function<bool(const QString&)>& fits) {
    const QString top = volumeTop(original);
    const QByteArray topBytes = QFile::encodeName(top);
    const QString uid = QString::number(::getuid());
    index(homeTrash(), {});
    index(QDir(top).filePath(".Trash/" + uid), topBytes);
    index(QDir(top).filePath(".Trash-" + uid), topBytes);
    const QList<TrashedFile>& candidates = m_byOrigin[QFile::encodeName(original)];
    for (const TrashedFile& trashed : candidates) {
        if (QFileInfo::exists(trashed.path) && QFileInfo::exists(trashed.infoPath) &&
            fits(trashed.path))
            return trashed;
    }
    return std::nullopt;
}

void TrashIndex::index(const QString& trashFolder, const QByteArray& topFolder) {
    const QString folder = QDir::cleanPath(trashFolder);
    if (m_indexed.contains(folder))
        return;
    m_indexed.insert(folder);
    const QDir info(folder + "/info");
    const QString suffix = QStringLiteral(".trashinfo");
    QSet<QByteArray> grown;
    for (const QString& name : info.entryList({"*" + suffix}, QDir::Files | QDir::Hidden)) {
        const QString infoPath = info.filePath(name);
        const std::optional<TrashInfo> read = readTrashInfo(infoPath, topFolder);
        if (!read)
            continue;
        m_byOrigin[read->origin].append(
            {folder + "/files/" + name.chopped(suffix.size()), infoPath, read->deleted});
        grown.insert(read->origin);
    }
    for (const QByteArray& origin : std::as_const(grown)) {
        QList<TrashedFile>& list = m_byOrigin[origin];
        std::stable_sort(list.begin(), list.end(), [](const TrashedFile& a, const TrashedFile& b) {
            return a.deleted > b.deleted;
        });
    }
}

bool RestoreFromTrash(const TrashedFile& file, const QString& original) {
    if (!moveNoReplace(file.path, original))
        return false;
    QFile::remove(file.infoPath);
    return true;
}

} // namespace tessaro
