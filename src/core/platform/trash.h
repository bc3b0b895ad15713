#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tessaro {

// Moves a file to the user's trash without asking, so that it can be restored from there. True
// when the file went to the trash or did not exist; false when it exists and could not be moved.
bool ToTheBin(const QString& path);

// A file in a freedesktop trash: the file itself and the info file that names where it came from.
struct TrashedFile {
    QString path;
    QString infoPath;
    QDateTime deleted;
};

// The files of the trash folders a file may have gone to (the user's home trash and the trash
// folders at the top of the file's volume), by the path each came from. A folder is read the
// first time a file of its volume is looked up, so restoring many files reads it once.
class TrashIndex {
public:
    // The most recently trashed file that came from original and that fits; nothing when none
    // is left in the trash.
    std::optional<TrashedFile> find(const QString& original,
                                    const std::function<bool(const QString& trashed)>& fits);

private:
    void index(const QString& trashFolder, const QByteArray& topFolder);

    QSet<QString> m_indexed;
    QHash<QByteArray, QList<TrashedFile>> m_byOrigin; // by the original path's file-system bytes
};

// Moves a trashed file back to original without replacing a file there and removes its info
// file; false, with the file left in the trash, when it cannot go back.
bool RestoreFromTrash(const TrashedFile& file, const QString& original);

} // namespace tessaro
