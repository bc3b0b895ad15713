#include "gui/viewing/picturefetch.h"
#include "support/qstringprinter.h"
#include "viewerpictures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Pictures of three widths, so a result shows which picture it came from.
class PictureFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            test::writeMarkedJpeg(path(i), {60 + 10 * i, 40});
    }
    QString path(int i) const { return dir.filePath(QStringLiteral("p%1.jpg").arg(i)); }

    QTemporaryDir dir;
    PictureFetch fetch;
    QSignalSpy ready{&fetch, &PictureFetch::ready};
};

TEST_F(PictureFetchTest, GivesTheDecodedPictureOnceForItsPathAndBound) {
    const QSize bound(330, 180);
    fetch.request(path(1), bound);
    EXPECT_TRUE(fetch.expects(path(1), bound));
    EXPECT_FALSE(fetch.expects(path(1), {100, 100})) << "another view's size";
    EXPECT_FALSE(fetch.expects(path(0), bound));
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(ready.takeFirst().value(0).toString(), path(1));
    EXPECT_FALSE(fetch.take(path(1), {100, 100}));
    const std::optional<LoadedPicture> taken = fetch.take(path(1), bound);
    ASSERT_TRUE(taken && taken->ok());
    EXPECT_EQ(taken->image.size(), QSize(70, 40));
    EXPECT_FALSE(fetch.take(path(1), bound)) << "taken once";
    EXPECT_FALSE(fetch.expects(path(1), bound));
}

// Rows passed on the way: the decode that runs finishes unseen, the ones queued behind it are
// replaced, and only the last request is announced and kept.
TEST_F(PictureFetchTest, OnlyTheLatestRequestIsKept) {
    const QSize bound(330, 180);
    for (int i : {0, 1, 2, 1, 2})
        fetch.request(path(i), bound);
    ASSERT_TRUE(ready.wait(10000));
    QTest::qWait(100);
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready.first().value(0).toString(), path(2));
    EXPECT_FALSE(fetch.take(path(0), bound));
    const std::optional<LoadedPicture> taken = fetch.take(path(2), bound);
    ASSERT_TRUE(taken && taken->ok());
    EXPECT_EQ(taken->image.size(), QSize(80, 40));
}

// A failure comes back as a result with the decoder's complaint, for the window to report.
TEST_F(PictureFetchTest, AFailedDecodeIsAResultToo) {
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(3000, '\x33')) == 3000);
    file.close();
    fetch.request(damaged, {330, 180});
    ASSERT_TRUE(ready.wait(10000));
    const std::optional<LoadedPicture> taken = fetch.take(damaged, {330, 180});
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->ok());
    EXPECT_TRUE(taken->error.startsWith(QStringLiteral("QImageReader/")))
        << taken->error.toStdString();
}

} // namespace
