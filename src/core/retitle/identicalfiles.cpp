#include "core/retitle/identicalfiles.h"

#include "core/platform/folderentries.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace tessaro {
namespace {

constexpr qint64 kNoSize = -1;

class IdenticalFinder {
public:
    IdenticalFinder(const QList<PictureToFile>& pictures, const std::function<void()>& yield)
        : m_pictures(pictures)
        , m_yield(yield) {}

    QList<QString> find(bool lookInDestinations);

private:
    void measurePictures();
    void listDestinations();
    QByteArray hashOf(const QString& path);
    QString inDestination(int picture);

    const QList<PictureToFile>& m_pictures;
    const std::function<void()>& m_yield;
    QList<qint64> m_sizes;               // of the pictures, kNoSize when unreadable
    QHash<qint64, int> m_picturesOfSize; // size -> how many pictures have it
    QHash<QString, QHash<qint64, QStringList>> m_destinationFiles; // folder -> size -> paths
    QHash<QString, QByteArray> m_hashes; // path -> hash, empty when unreadable
};

QList<QString> IdenticalFinder::find(bool lookInDestinations) {
    measurePictures();
    if (lookInDestinations)
        listDestinations();
    QList<QString> identical(m_pictures.size());
    QHash<QPair<qint64, QByteArray>, QString> firstWithContent;
    for (int i = 0; i < m_pictures.size(); ++i) {
        if (m_sizes[i] == kNoSize)
            continue;
        identical[i] = inDestination(i);
        if (m_picturesOfSize.value(m_sizes[i]) < 2)
            continue;
        const QByteArray hash = hashOf(m_pictures[i].path);
        if (hash.isEmpty())
            continue;
        const auto key = qMakePair(m_sizes[i], hash);
        const auto first = firstWithContent.constFind(key);
        if (first == firstWithContent.cend())
            firstWithContent.insert(key, m_pictures[i].path);
        else if (identical[i].isEmpty())
            identical[i] = *first;
    }
    return identical;
}

void IdenticalFinder::measurePictures() {
    m_sizes.reserve(m_pictures.size());
    for (const PictureToFile& picture : m_pictures) {
        const QFileInfo info(picture.path);
        // An empty file holds no picture to keep twice.
        const qint64 size = info.isFile() && info.size() > 0 ? info.size() : kNoSize;
        m_sizes.append(size);
        if (size != kNoSize)
            ++m_picturesOfSize[size];
    }
}

// The files of every destination folder but the pictures' own, by size; a folder that cannot
// be read holds nothing to compare with.
void IdenticalFinder::listDestinations() {
    QSet<QString> ownFolders;
    for (const PictureToFile& picture : m_pictures)
        ownFolders.insert(QFileInfo(picture.path).absolutePath());
    for (const PictureToFile& picture : m_pictures) {
        const QString folder = QDir::cleanPath(picture.destination);
        if (m_destinationFiles.contains(folder))
            continue;
        QHash<qint64, QStringList>& bySize = m_destinationFiles[folder];
        if (ownFolders.contains(folder))
            continue;
        QString error;
        ReadFolderEntries(
            folder,
            [&](const FolderEntry& entry) {
                if (entry.isFile) {
                    const QString path = PathInFolder(folder, entry.name);
                    bySize[QFileInfo(path).size()].append(path);
                }
                return true;
            },
            error);
    }
}

QString IdenticalFinder::inDestination(int picture) {
    const auto folder =
        m_destinationFiles.constFind(QDir::cleanPath(m_pictures[picture].destination));
    if (folder == m_destinationFiles.cend())
        return {};
    const QStringList candidates = folder->value(m_sizes[picture]);
    if (candidates.isEmpty())
        return {};
    const QByteArray hash = hashOf(m_pictures[picture].path);
    if (hash.isEmpty())
        return {};
    for (const QString& candidate : candidates) {
        if (hashOf(candidate) == hash)
            return candidate;
    }
    return {};
}

QByteArray IdenticalFinder::hashOf(const QString& path) {
    const auto known = m_hashes.constFind(path);
    if (known != m_hashes.cend())
        return *known;
    QByteArray hash;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hasher(QCryptographicHash::Blake2b_256);
        // A read error part way leaves the file unhashed, never half compared.
        if (hasher.addData(&file) && file.atEnd())
            hash = hasher.result();
    }
    m_hashes.insert(path, hash);
    if (m_yield)
        m_yield();
    return hash;
}

} // namespace

QList<QString> FindIdenticalFiles(const QList<PictureToFile>& pictures, bool lookInDestinations,
                                  const std::function<void()>& yield) {
    return IdenticalFinder(pictures, yield).find(lookInDestinations);
}

} // namespace tessaro
