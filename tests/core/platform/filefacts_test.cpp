#include "core/platform/filefacts.h"
#include "core/platform/pathbounds.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

using namespace tessaro;
using test::writeBytes;

namespace {

// Two files of the same size and time are told apart by their identity; an older journal that
// knows none matches on size and time alone.
TEST(FileFacts, TellAFileFromAnotherOfTheSameSizeAndTime) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("a.jpg");
    const QString other = dir.filePath("b.jpg");
    writeBytes(picture, "same bytes");
    writeBytes(other, "same bytes");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QFileInfo(picture).lastModified(), QFileDevice::FileModificationTime));
    file.close();
    const FileFacts seen = *FileFacts::of(picture);
    const FileFacts found = *FileFacts::of(other);
    ASSERT_EQ(found.size, seen.size);
    ASSERT_EQ(found.modified, seen.modified);

    EXPECT_TRUE(FileFacts::of(picture)->matches(seen));
    EXPECT_FALSE(found.matches(seen)) << "another inode";
    EXPECT_TRUE(found.matches({seen.size, seen.modified, 0, 0}));
    EXPECT_TRUE(found.matches({seen.size, seen.modified, seen.device, 0}))
        << "a copy to another file system has a new inode";
    EXPECT_FALSE(found.matches({seen.size, seen.modified, seen.device + 1, 0}));
    EXPECT_FALSE(found.matches({seen.size + 1, seen.modified, 0, 0}));
    EXPECT_TRUE(found.matches({seen.size, seen.modified - 1999, 0, 0})) << "FAT's two seconds";
    EXPECT_FALSE(found.matches({seen.size, seen.modified - 2001, 0, 0}));
}

// Only a regular file has facts: what took a picture's place is not the picture.
TEST(FileFacts, OnlyARegularFileHasThem) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.jpg"), "picture");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    ASSERT_TRUE(QFile::link(dir.filePath("a.jpg"), dir.filePath("link.jpg")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("broken.jpg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600), 0);
    const struct {
        const char* name;
        bool facts;
        bool other;
    } cases[] = {
        {"a.jpg", true, false},      {"folder.jpg", false, true}, {"link.jpg", false, true},
        {"broken.jpg", false, true}, {"fifo.jpg", false, true},   {"none.jpg", false, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        EXPECT_EQ(FileFacts::of(path).has_value(), c.facts) << c.name;
        EXPECT_EQ(IsOtherThanRegularFile(path), c.other) << c.name;
    }
    EXPECT_EQ(FileIdentity::of(dir.filePath("link.jpg")), FileIdentity::of(dir.filePath("a.jpg")))
        << "a folder's identity follows links";
}

TEST(PathBounds, HoldOnlyCleanPathsInTheirRoots) {
    const PathBounds bounds({"/pics/session", "/store/tree/", ""});
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"/pics/session/a.jpg", true},
        {"/pics/session/zelthumb/a.jpg", true},
        {"/store/tree/2024/2024-03-15/a.jpg", true},
        {"/pics/session", true},
        {"/pics/session2/a.jpg", false},
        {"/pics/a.jpg", false},
        {"/pics/session/../other/a.jpg", false},
        {"/pics/session/../../etc/passwd", false},
        {"/store/tree/./a.jpg", false},
        {"/store/tree//a.jpg", false},
        {"/store/tree/a.jpg/", false},
        {"pics/session/a.jpg", false},
        {"/etc/passwd", false},
        {"", false},
        {"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bounds.contains(QString::fromUtf8(c.path)), c.inside) << c.path;
    EXPECT_FALSE(bounds.contains(QStringLiteral("/pics/session/a") + QChar(0) + "/../x"));
    EXPECT_FALSE(PathBounds({}).contains("/pics/session/a.jpg"));
}

} // namespace


namespace {

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kNow = 1'700'000'000'000;

} // namespace

// Times come from files and from journals, which a damage can fill with any number: however far
// apart two times are, they never pass for the same.
TEST(FileFacts, MatchOnlyTheSameSizeAndATimeWithinTwoSeconds) {
    const struct {
        qint64 size, modified, otherSize, otherModified;
        bool same;
    } cases[] = {
        {10, kNow, 10, kNow, true},        {10, kNow, 10, kNow + 2000, true},
        {10, kNow + 2000, 10, kNow, true}, {10, kNow, 10, kNow - 2001, false},
        {10, kNow, 11, kNow, false},       {10, kMax, 10, kMin, false},
        {10, kMin, 10, kMax, false},       {10, kNow, 10, kMin + kNow, false},
        {10, kMin, 10, kMin + 1, true},    {10, kMax - 1, 10, kMax, true},
    };
    for (const auto& c : cases) {
        const FileFacts facts{c.size, c.modified, 0, 0};
        EXPECT_EQ(facts.matches({c.otherSize, c.otherModified, 0, 0}), c.same)
            << c.size << " " << c.modified << " against " << c.otherSize << " " << c.otherModified;
    }
}

TEST(FileFacts, AreReadFromARegularFileOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    writeBytes(path, "12345");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(kNow);
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();

    const std::optional<FileFacts> facts = FileFacts::of(path);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->size, 5);
    EXPECT_EQ(facts->modified, kNow);
    EXPECT_FALSE(FileFacts::of(dir.path()).has_value());
    EXPECT_FALSE(FileFacts::of(dir.filePath("missing.jpg")).has_value());
}
