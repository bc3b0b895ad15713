#include "core/platform/trash.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// Points the home folder and the per-user data location into a temporary folder, so the trash
// lives there (on the same file system as the files the test trashes).
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("home"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(trashParent));
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    }

    QTemporaryDir dir;
    QString trashParent = dir.filePath("home/data"); // made by ToTheBin when missing
    QString pictures = dir.filePath("pictures");
    QByteArray savedHome;
    QByteArray savedData;
};

TEST_F(TrashTest, SendsAFileToTheTrashWhereItCanBeRestoredFrom) {
    writeBytes(pictures + "/IMG_1.JPG", "picture");

    EXPECT_TRUE(ToTheBin(pictures + "/IMG_1.JPG"));

    EXPECT_FALSE(QFileInfo::exists(pictures + "/IMG_1.JPG"));
    EXPECT_EQ(readBytes(trashParent + "/Trash/files/IMG_1.JPG"), "picture");
    const QByteArray info = readBytes(trashParent + "/Trash/info/IMG_1.JPG.trashinfo");
    EXPECT_TRUE(info.contains("Path=" + QFile::encodeName(pictures) + "/IMG_1.JPG"))
        << info.toStdString();
}

TEST_F(TrashTest, AMissingFileCountsAsGone) {
    EXPECT_TRUE(ToTheBin(pictures + "/none.jpg"));
}

TEST_F(TrashTest, AnUnusableTrashKeepsTheFile) {
    ASSERT_TRUE(QDir().mkpath(trashParent));
    writeBytes(trashParent + "/Trash", "a file where the trash folder belongs");
    writeBytes(pictures + "/IMG_1.JPG", "picture");

    EXPECT_FALSE(ToTheBin(pictures + "/IMG_1.JPG"));

    EXPECT_EQ(readBytes(pictures + "/IMG_1.JPG"), "picture");
}

} // namespace
