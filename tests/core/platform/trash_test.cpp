#include "core/platform/trash.h"
#include "support/lockedfolder.h"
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
    // The old values are saved before they are overwritten; TearDown depends on them.
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("home"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(trashParent));
    }
    // The environment belongs to the whole process, so without this later tests would use a data
    // folder that has been deleted with dir.
    void TearDown() override {
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    }

    // Must stay the first member: members are initialised in the order of declaration, and the two
    // paths below are built from it.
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
    // The info file carries the original path, without which the trashed file could not be put
    // back where it came from.
    const QByteArray info = readBytes(trashParent + "/Trash/info/IMG_1.JPG.trashinfo");
    EXPECT_TRUE(info.contains("Path=" + QFile::encodeName(pictures) + "/IMG_1.JPG"))
        << info.toStdString();
}

TEST_F(TrashTest, AMissingFileCountsAsGone) {
    // The caller wants the file gone, and it is, so a missing file is reported as success.
    EXPECT_TRUE(ToTheBin(pictures + "/none.jpg"));
}

TEST_F(TrashTest, AnUnusableTrashKeepsTheFile) {
    ASSERT_TRUE(QDir().mkpath(trashParent));
    // A plain file named Trash blocks the creation of the folders below it, so trashing must fail
    // without deleting the picture.
    writeBytes(trashParent + "/Trash", "a file where the trash folder belongs");
    writeBytes(pictures + "/IMG_1.JPG", "picture");

    EXPECT_FALSE(ToTheBin(pictures + "/IMG_1.JPG"));

    EXPECT_EQ(readBytes(pictures + "/IMG_1.JPG"), "picture");
}

// Read-only by its mode bits, the folder keeps its file, also when the superuser trashes it.
TEST_F(TrashTest, AReadOnlyFolderKeepsTheFile) {
    writeBytes(pictures + "/IMG_1.JPG", "picture");
    const test::LockedFolder locked(pictures, test::LockedFolder::By::ModeBits);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();

    EXPECT_FALSE(ToTheBin(pictures + "/IMG_1.JPG"));

    EXPECT_EQ(readBytes(pictures + "/IMG_1.JPG"), "picture");
    EXPECT_FALSE(QFileInfo::exists(trashParent + "/Trash/files/IMG_1.JPG"));
}

// Puts a file into the home trash as another program might: under a name of the trash's own,
// with an info file that names the original path percent-encoded.
void putInTrash(const QString& trash, const QString& name, const QByteArray& content,
                const QByteArray& origin, const char* deleted) {
    ASSERT_TRUE(QDir().mkpath(trash + "/files"));
    ASSERT_TRUE(QDir().mkpath(trash + "/info"));
    writeBytes(trash + "/files/" + name, content);
    writeBytes(trash + "/info/" + name + ".trashinfo",
               "[Trash Info]\nPath=" + origin.toPercentEncoding("/") + "\nDeletionDate=" + deleted +
                   "\n");
}

TEST_F(TrashTest, ATrashedFileIsFoundByItsOriginalPathAndPutBack) {
    // The name holds a space, a non-ASCII letter and a percent sign. In the info file they become
    // %20, %C3%A9 and %25, so "100%.jpg" is found only if the path is decoded exactly once.
    const QString original = pictures + QString::fromUtf8("/caf\xc3\xa9 100%.jpg");
    const QString trash = trashParent + "/Trash";
    const QByteArray origin = QFile::encodeName(original);
    // The first two entries share the original path and differ in content and date. The third has
    // the wanted content and the latest date but a path one character longer, so it would win if
    // the path were compared loosely.
    putInTrash(trash, "older.jpg", "the picture", origin, "2024-03-14T10:00:00");
    putInTrash(trash, "newer.jpg", "another picture", origin, "2024-03-15T10:00:00");
    putInTrash(trash, "other.jpg", "the picture", origin + "x", "2024-03-16T10:00:00");

    TrashIndex index;
    const auto content = [](const QByteArray& wanted) {
        // The wanted bytes are captured by value because the returned test outlives the call that
        // made it.
        return [wanted](const QString& path) {
            return readBytes(path) == wanted;
        };
    };
    // With two entries for one path the content decides: one search accepts newer.jpg, the other
    // has to pass over it and reach older.jpg.
    const std::optional<TrashedFile> newest = index.find(original, content("another picture"));
    const std::optional<TrashedFile> fitting = index.find(original, content("the picture"));

    ASSERT_TRUE(newest && fitting);
    EXPECT_EQ(newest->path, trash + "/files/newer.jpg") << "the most recently trashed first";
    EXPECT_EQ(fitting->path, trash + "/files/older.jpg");
    EXPECT_FALSE(index.find(original, content("nothing like it")));
    EXPECT_FALSE(index.find(pictures + "/never.jpg", content("the picture")));

    writeBytes(original, "a file that took the name meanwhile");
    // A refused restore must leave the trashed file and its info file in place; the second attempt
    // below works with the same entry.
    EXPECT_FALSE(RestoreFromTrash(*fitting, original)) << "never replaces a file";
    EXPECT_TRUE(QFileInfo::exists(fitting->infoPath));
    ASSERT_TRUE(QFile::remove(original));
    EXPECT_TRUE(RestoreFromTrash(*fitting, original));
    EXPECT_EQ(readBytes(original), "the picture");
    EXPECT_FALSE(QFileInfo::exists(fitting->path));
    EXPECT_FALSE(QFileInfo::exists(fitting->infoPath));
}

TEST_F(TrashTest, AFileTheProgramTrashedIsFoundAgain) {
    const QString original = pictures + "/IMG_1.JPG";
    writeBytes(original, "picture");
    ASSERT_TRUE(ToTheBin(original));

    // The index is made after the file was trashed, and the test accepts any content, so the path
    // alone leads to the entry.
    const std::optional<TrashedFile> found =
        TrashIndex().find(original, [](const QString&) { return true; });

    ASSERT_TRUE(found);
    EXPECT_TRUE(RestoreFromTrash(*found, original));
    EXPECT_EQ(readBytes(original), "picture");
}

} // namespace
