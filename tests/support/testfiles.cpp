#include "support/testfiles.h"

#include "core/startup/overallsettingsrec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro::test {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // ASSERT needs a function returning void, so a failed open is recorded here and the read goes
    // on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeReadOnly(const QString& path) {
    // On Unix Qt maps both WriteOwner and WriteUser to the owner's write bit, so leaving either
    // set would keep the file writable. Mode 0644 becomes 0444.
    QFile::setPermissions(path,
                          QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther));
}

void makeFifo(const QString& path) {
    // mkfifo fails when the path already exists.
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

void writeRawName(const QString& folder, const QByteArray& name) {
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ::close(fd);
}

QList<QByteArray> rawNames(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    EXPECT_NE(dir, nullptr) << folder.toStdString();
    // After a failed opendir the condition is null at once, and the list stays empty.
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    if (dir)
        ::closedir(dir);
    // readdir promises no order, so sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

QMap<QString, QString> contentsByName(const QString& folder) {
    QMap<QString, QString> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QStringLiteral(".dat")))
            contents.insert(
                name, QString::fromLatin1(QCryptographicHash::hash(readBytes(dir.filePath(name)),
                                                                   QCryptographicHash::Sha256)
                                              .toHex()));
    }
    return contents;
}

void makeDataFolder(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    OverallSettingsRec overall;
    overall.showMessage.fill(true);
    writeBytes(folder + "/TessOverallSet.dat", overall.encode());
}

void makePictureFolder(const QString& folder, const QStringList& names) {
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : names)
        writeBytes(folder + u'/' + name, "x");
}

} // namespace tessaro::test
