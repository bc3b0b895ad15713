#include "support/otherfilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>
#include <sys/stat.h>

namespace tessaro::test {
namespace {

// The file system a folder is on; nothing when it cannot be told.
std::optional<dev_t> deviceOf(const QString& path) {
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return std::nullopt;
    return facts.st_dev;
}

} // namespace

std::unique_ptr<QTemporaryDir> folderOnAnotherFileSystem(const QString& than) {
    const std::optional<dev_t> there = deviceOf(than);
    for (const QString& base :
         {QStringLiteral("/dev/shm"), QDir::tempPath(), QCoreApplication::applicationDirPath()}) {
        const std::optional<dev_t> device = deviceOf(base);
        if (!there || !device || *device == *there)
            continue;
        auto folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessaro-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    return nullptr;
}

} // namespace tessaro::test
