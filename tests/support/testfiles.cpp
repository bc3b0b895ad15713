#include "support/testfiles.h"

#include "core/startup/overallsettingsrec.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tessaro::test {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeReadOnly(const QString& path) {
    QFile::setPermissions(path,
                          QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther));
}

void makeDataFolder(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    OverallSettingsRec overall;
    overall.showMessage.fill(true);
    writeBytes(folder + "/TessOverallSet.dat", overall.encode());
}

} // namespace tessaro::test
