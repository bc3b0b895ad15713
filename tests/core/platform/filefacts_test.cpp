#include "core/platform/filefacts.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace tessaro;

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
        const FileFacts facts{c.size, c.modified};
        EXPECT_EQ(facts.matches({c.otherSize, c.otherModified}), c.same)
            << c.size << " " << c.modified << " against " << c.otherSize << " " << c.otherModified;
    }
}

TEST(FileFacts, AreReadFromARegularFileOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    test::writeBytes(path, "12345");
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
