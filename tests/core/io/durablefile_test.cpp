#include "core/io/durablefile.h"
#include "core/io/recordfile.h"
#include "core/io/stagedfile.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace tessaro;

namespace {

const QByteArray kOld = QByteArray("old content of the file\n").repeated(4);
const QByteArray kNew = QByteArray("the new content, longer than the old one\n").repeated(8);

class DurableFileTest : public ::testing::Test {
protected:
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString path = dir.filePath("settings.dat");
};

} // namespace

TEST_F(DurableFileTest, ReplacesTheFileWholeKeepingItsPermissionsAndLeavesNothingBeside) {
    test::writeBytes(path, kOld);
    const QFileDevice::Permissions mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    const QFileDevice::Permissions before = QFile::permissions(path);
    QString error;
    ASSERT_TRUE(writeFileDurably(path, kNew, error)) << error.toStdString();
    EXPECT_EQ(test::readBytes(path), kNew);
    EXPECT_EQ(QFile::permissions(path), before);
    EXPECT_EQ(entries(), QStringList{"settings.dat"});

    const QString fresh = dir.filePath("fresh.dat");
    ASSERT_TRUE(writeFileDurably(fresh, kOld, error)) << error.toStdString();
    EXPECT_EQ(test::readBytes(fresh), kOld);
}

TEST_F(DurableFileTest, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    const QString target = dir.filePath("real.dat");
    test::writeBytes(target, kOld);
    ASSERT_TRUE(QFile::link(target, path));
    QString error;
    ASSERT_TRUE(writeFileDurably(path, kNew, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(test::readBytes(target), kNew);
}

TEST_F(DurableFileTest, AFolderOrFifoAtThePathIsLeftAlone) {
    ASSERT_TRUE(QDir().mkdir(path));
    const QString fifo = dir.filePath("pipe");
    test::makeFifo(fifo);
    for (const QString& at : {path, fifo}) {
        QString error;
        EXPECT_FALSE(writeFileDurably(at, kNew, error)) << at.toStdString();
        EXPECT_EQ(error, QStringLiteral("Not a regular file")) << at.toStdString();
        EXPECT_FALSE(QFileInfo(at).isFile()) << at.toStdString();
    }
    EXPECT_EQ(entries(), (QStringList{"pipe", "settings.dat"}));
}

// The limit refuses a write past it, as a full disk does: at once, or after a short write that
// took part of the bytes.
TEST_F(DurableFileTest, AWriteTheDiskRefusesLeavesTheOldFileAndNoTemporaryOne) {
    const struct {
        const char* name;
        std::function<bool(QString& error)> save;
    } ways[] = {
        {"in one write",
         [&](QString& error) {
             return writeFileDurably(path, kNew, error);
         }},
        {"in parts",
         [&](QString& error) {
             DurableFile file(path);
             const bool ok = file.open() && file.write(kNew.first(100)) &&
                             file.write(kNew.sliced(100)) && file.commit();
             error = file.errorString();
             return ok;
         }},
        {"staged from a copy",
         [&](QString& error) {
             const QString source = dir.filePath("source.txt");
             StagedFile file(path);
             const bool ok =
                 file.open() && file.copyFrom(source) && file.write(kNew) && file.commit();
             error = file.errorString();
             return ok;
         }},
    };
    test::writeBytes(dir.filePath("source.txt"), kOld);
    const QStringList before{"settings.dat", "source.txt"};
    for (const qint64 limit : {qint64(0), qint64(150)}) {
        for (const auto& way : ways) {
            test::writeBytes(path, kOld);
            QString error;
            bool saved = true;
            {
                const test::FileSizeLimit full(limit);
                saved = way.save(error);
            }
            EXPECT_FALSE(saved) << way.name << " " << limit;
            EXPECT_EQ(error, systemErrorText(EFBIG)) << way.name << " " << limit;
            EXPECT_EQ(test::readBytes(path), kOld) << way.name << " " << limit;
            EXPECT_EQ(entries(), before) << way.name << " " << limit;
        }
    }
}

TEST_F(DurableFileTest, AnUncommittedFileChangesNothing) {
    test::writeBytes(path, kOld);
    {
        DurableFile file(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(kNew));
    }
    EXPECT_EQ(test::readBytes(path), kOld);
    EXPECT_EQ(entries(), QStringList{"settings.dat"});
}

// A record added on a full disk is cut off again, so the file keeps its length and every later
// append starts on a record boundary.
TEST_F(DurableFileTest, ARecordTheDiskRefusesLeavesTheRecordFileAsItWas) {
    test::writeBytes(path, "aaaabbbb");
    for (const bool kept : {false, true}) {
        RecordFile file(path, 4);
        if (kept) {
            ASSERT_TRUE(file.keepOpen());
        }
        {
            const test::FileSizeLimit full(10);
            EXPECT_FALSE(file.append("cccc")) << kept;
            EXPECT_FALSE(file.writeRun(2, "ccccdddd")) << kept;
        }
        EXPECT_EQ(file.errorString(), systemErrorText(EFBIG)) << kept;
        EXPECT_EQ(test::readBytes(path), QByteArray("aaaabbbb")) << kept;
        ASSERT_TRUE(file.append("cccc")) << kept;
        EXPECT_EQ(test::readBytes(path), QByteArray("aaaabbbbcccc")) << kept;
        test::writeBytes(path, "aaaabbbb");
    }
}
