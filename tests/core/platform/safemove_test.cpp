#include "core/platform/safemove.h"
#include "support/lockedfolder.h"
#include "support/otherfilesystem.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// Hidden and system files are listed too, so a partial copy left under a dot name shows up.
// Folders are not listed.
QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A picture-sized file whose bytes are not all alike, longer than one copy chunk.
QByteArray pictureBytes() {
    // Counting numbers, one per line, make each stretch of the file differ from the others, so a
    // lost, repeated or swapped chunk changes the content. The loop stops at the first line that
    // reaches 3 MiB + 17 = 3,145,745 bytes; the last line may carry it slightly past that.
    QByteArray bytes;
    for (int i = 0; bytes.size() < (3 << 20) + 17; ++i)
        bytes.append(QByteArray::number(i)).append('\n');
    return bytes;
}

struct SameFileSystemCase {
    const char* name;
    const char* target; // inside the folder, "to/" holding an existing folder
    bool moves;
};

// Each parameter runs against a fresh folder holding a free source, an occupied name in "to/" and
// a plain file where a folder might be expected.
class MoveWithinFileSystem : public ::testing::TestWithParam<SameFileSystemCase> {};

TEST_P(MoveWithinFileSystem, MovesOnlyOntoAFreeName) {
    const SameFileSystemCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("to"));
    writeBytes(dir.filePath("from.jpg"), "picture");
    writeBytes(dir.filePath("to/taken.jpg"), "other");
    writeBytes(dir.filePath("plain"), "a file, not a folder");

    QString error;
    const QString target = dir.filePath(QString::fromLatin1(c.target));
    EXPECT_EQ(moveNoReplace(dir.filePath("from.jpg"), target, &error), c.moves);

    // Checked for successful moves as well: the occupied name must keep its content whatever the
    // outcome.
    EXPECT_EQ(readBytes(dir.filePath("to/taken.jpg")), "other");
    if (c.moves) {
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("from.jpg")));
        EXPECT_EQ(readBytes(target), "picture");
    } else {
        // A refusal has to leave the source complete and give a reason in the error text.
        EXPECT_EQ(readBytes(dir.filePath("from.jpg")), "picture");
        EXPECT_FALSE(error.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveWithinFileSystem,
                         ::testing::Values(SameFileSystemCase{"Rename", "renamed.jpg", true},
                                           SameFileSystemCase{"IntoFolder", "to/new.jpg", true},
                                           SameFileSystemCase{"OntoFile", "to/taken.jpg", false},
                                           SameFileSystemCase{"NoFolder", "gone/new.jpg", false},
                                           SameFileSystemCase{"FolderIsFile", "plain/new.jpg",
                                                              false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The target is checked as well, because a failed move must not leave an empty file under the new
// name.
TEST(MoveWithinFileSystemMissing, AMissingSourceFails) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(moveNoReplace(dir.filePath("none.jpg"), dir.filePath("new.jpg"), &error));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.jpg")));
    EXPECT_FALSE(error.isEmpty());
}

TEST(MoveWithinFileSystemReadOnly, AFolderWithoutWritePermissionKeepsItsPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    writeBytes(dir.filePath("locked/from.jpg"), "picture");
    // Taking a name out of a folder needs write permission on the folder, not on the file. The
    // picture therefore has to be written before the folder is locked, and the lock object must
    // live until the move has been tried.
    const test::LockedFolder locked(dir.filePath("locked"));
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    // The error argument is left out here: callers may do without the reason.
    EXPECT_FALSE(moveNoReplace(dir.filePath("locked/from.jpg"), dir.filePath("new.jpg")));
    EXPECT_EQ(readBytes(dir.filePath("locked/from.jpg")), "picture");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.jpg")));
}

// Read-only by the mode bits, the source's folder or the target's keeps every name as it is, also
// when the superuser moves.
TEST(MoveWithinFileSystemReadOnly, AFolderSetToReadOnlyIsLeftAsItIs) {
    QTemporaryDir dir;
    for (const char* locked : {"from", "to"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath("from") && QDir(dir.path()).mkpath("to"));
        writeBytes(dir.filePath("from/IMG_1.JPG"), "picture");
        const test::LockedFolder lock(dir.filePath(locked), test::LockedFolder::By::ModeBits);
        ASSERT_TRUE(lock.locked()) << lock.error().toStdString();
        QString error;
        EXPECT_FALSE(
            moveNoReplace(dir.filePath("from/IMG_1.JPG"), dir.filePath("to/Beach.JPG"), &error))
            << locked;
        EXPECT_FALSE(error.isEmpty()) << locked;
        EXPECT_EQ(leftovers(dir.filePath("from")), QStringList{"IMG_1.JPG"}) << locked;
        EXPECT_TRUE(leftovers(dir.filePath("to")).isEmpty()) << locked;
    }
}

// Moves between a folder in shared memory and one on disk, in the direction of the parameter.
class MoveAcrossFileSystems : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        memory = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tessaro-XXXXXX"));
        if (!memory->isValid())
            GTEST_SKIP() << "/dev/shm cannot hold a folder here";
        disk = test::folderOnAnotherFileSystem(memory->path());
        if (!disk)
            GTEST_SKIP() << "/dev/shm is not a file system of its own here";
        const bool fromMemory = GetParam();
        source = (fromMemory ? memory : disk)->path();
        target = (fromMemory ? disk : memory)->path();
    }

    // Held by pointer because the location on disk is chosen at run time, and null means that no
    // suitable one was found.
    std::unique_ptr<QTemporaryDir> memory;
    std::unique_ptr<QTemporaryDir> disk;
    QString source;
    QString target;
};

TEST_P(MoveAcrossFileSystems, CopiesWholeThenRemovesTheSource) {
    const QString from = source + "/IMG_1.JPG";
    const QString to = target + "/Beach.JPG";
    const QByteArray bytes = pictureBytes();
    writeBytes(from, bytes);
    const QDateTime taken = QDateTime::fromString("2024-03-15T14:30:05", Qt::ISODate);
    {
        // setFileTime needs an open file, and the content must already be written, since writing
        // would set a new modification time. The block closes the file before its permissions
        // change and the move begins.
        QFile file(from);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Read back instead of reusing the flags set above: on Unix, Qt also reports the rights of the
    // current user, so the value read differs from the value set.
    const QFile::Permissions permissions = QFile::permissions(from);

    QString error;
    ASSERT_TRUE(moveNoReplace(from, to, &error)) << error.toStdString();

    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(readBytes(to), bytes);
    // The time has whole seconds, so it survives file systems that store no fractions.
    EXPECT_EQ(QFileInfo(to).lastModified(), taken);
    EXPECT_EQ(QFile::permissions(to), permissions);
    // The new name must be the sole file, which also rules out a temporary copy that was not
    // cleaned up.
    EXPECT_EQ(leftovers(target), QStringList{"Beach.JPG"});
}

// The watch hears of the part file before it exists, so that a journal can name it first, and
// of every step after it is done.
TEST_P(MoveAcrossFileSystems, TellsThePartFileFirstAndEveryStepAfter) {
    const QString from = source + "/IMG_1.JPG";
    const QString to = target + "/Beach.JPG";
    writeBytes(from, "picture");
    QString part;
    QStringList heard;
    const auto files = [&] {
        return QString("part %1, copy %2, source %3")
            .arg(QFileInfo::exists(part) ? readBytes(part) : "none",
                 QFileInfo::exists(to) ? readBytes(to) : "none",
                 QFileInfo::exists(from) ? "there" : "gone");
    };
    const MoveWatch watch{.beforePart =
                              [&](const QString& name) {
                                  part = name;
                                  heard.append("before: " + files());
                                  return true;
                              },
                          .after =
                              [&](MoveStep step) {
                                  heard.append(QString::number(int(step)) + ": " + files());
                              }};

    ASSERT_TRUE(moveNoReplace(from, to, nullptr, watch));

    EXPECT_EQ(QFileInfo(part).path(), target);
    EXPECT_TRUE(QFileInfo(part).fileName().startsWith(".tessaro-move-"));
    EXPECT_EQ(heard, QStringList({"before: part none, copy none, source there",
                                  "0: part , copy none, source there",
                                  "1: part picture, copy none, source there",
                                  "2: part none, copy picture, source there"}));
    EXPECT_EQ(files(), "part none, copy picture, source gone");
}

TEST_P(MoveAcrossFileSystems, APartFileTheWatchRefusesStopsTheMoveBeforeAnythingIsMade) {
    const QString from = source + "/IMG_1.JPG";
    writeBytes(from, "picture");
    const MoveWatch refusing{.beforePart = [](const QString&) { return false; }, .after = {}};

    QString error;
    EXPECT_FALSE(moveNoReplace(from, target + "/Beach.JPG", &error, refusing));

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(from), "picture");
    EXPECT_TRUE(leftovers(target).isEmpty());
}

TEST_P(MoveAcrossFileSystems, NeverReplacesAFileAtTheTarget) {
    const QString from = source + "/IMG_1.JPG";
    const QString to = target + "/Beach.JPG";
    writeBytes(from, "picture");
    writeBytes(to, "already there");

    QString error;
    // Both names exist on different devices, so the refusal cannot come from a rename within one
    // file system. Afterwards both files must hold their own content.
    EXPECT_FALSE(moveNoReplace(from, to, &error));

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(from), "picture");
    EXPECT_EQ(readBytes(to), "already there");
    EXPECT_EQ(leftovers(target), QStringList{"Beach.JPG"});
}

TEST_P(MoveAcrossFileSystems, AnUnusableTargetFolderKeepsTheSource) {
    const QString from = source + "/IMG_1.JPG";
    writeBytes(from, "picture");
    writeBytes(target + "/plain", "a file, not a folder");

    // Two ways for the parent to be unusable: "plain" is a file, "missing" does not exist. Neither
    // may cost the source.
    EXPECT_FALSE(moveNoReplace(from, target + "/plain/Beach.JPG"));
    EXPECT_FALSE(moveNoReplace(from, target + "/missing/Beach.JPG"));

    EXPECT_EQ(readBytes(from), "picture");
    EXPECT_EQ(leftovers(target), QStringList{"plain"});
}

TEST_P(MoveAcrossFileSystems, ASourceThatCannotBeRemovedIsNotCopied) {
    ASSERT_TRUE(QDir(source).mkdir("locked"));
    const QString from = source + "/locked/IMG_1.JPG";
    writeBytes(from, "picture");
    const test::LockedFolder locked(source + "/locked");
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();

    // The target folder is writable, so a copy alone would succeed, but the source could not be
    // deleted afterwards and the picture would exist twice. The move has to fail with the target
    // folder still empty.
    EXPECT_FALSE(moveNoReplace(from, target + "/Beach.JPG"));

    EXPECT_EQ(readBytes(from), "picture");
    EXPECT_TRUE(leftovers(target).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveAcrossFileSystems, ::testing::Bool(),
                         [](const auto& info) {
                             // Test names may hold letters and digits, so the direction is spelled
                             // out instead of showing true or false.
                             return std::string(info.param ? "MemoryToDisk" : "DiskToMemory");
                         });

} // namespace
