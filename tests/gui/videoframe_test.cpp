#include "gui/viewing/pictureloader.h"
#include "gui/viewing/videoframe.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "support/videofiles.h"
#include "viewerpictures.h"

#include <QDir>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

bool reddish(const QColor& colour) {
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

// The share of the region's pixels that are dark, the region given in fractions of the picture.
double darkShare(const QImage& image, const QRectF& region) {
    const QRect pixels(int(region.left() * image.width()), int(region.top() * image.height()),
                       int(region.width() * image.width()), int(region.height() * image.height()));
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            dark += std::max({colour.red(), colour.green(), colour.blue()}) < 80;
        }
    }
    return double(dark) / (pixels.width() * pixels.height());
}

class VideoFrameTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    LoadedPicture load(const QString& file, QSize bound = {}) {
        return loader.LoadPicture(file, QStringLiteral("form1impic"), bound);
    }
    // Loads the file twice: it shows, or it is refused with one error box.
    bool loadsOrIsReportedOnce(const QString& file) {
        reports.clear();
        const bool shown = load(file, {120, 120}).ok();
        EXPECT_EQ(load(file, {120, 120}).ok(), shown) << file.toStdString();
        EXPECT_EQ(reports.size(), shown ? 0 : 1) << file.toStdString();
        return shown;
    }

    QTemporaryDir dir;
    QStringList reports;
    PictureLoader loader{[this](const QString& message) {
        reports.append(message);
    }};
};

} // namespace

// The red quarter of the 160 x 80 frame starts at the top left; where it ends shows the turn.
// The film mark sits in the bottom left corner of the picture as shown, whatever the turn.
TEST_F(VideoFrameTest, ShowsTheFirstFrameUprightAtTheShownSizeWithAFilmMark) {
    test::makeVideo(path("straight.mp4"));
    const struct {
        int rotate; // counterclockwise, as the display matrix says it
        QSize bound;
        QSize shown;
        QSize full;
        double redX, redY;
    } cases[] = {
        {0, {}, {160, 80}, {160, 80}, 0.25, 0.25},
        {0, {60, 60}, {60, 30}, {160, 80}, 0.25, 0.25},
        {90, {}, {80, 160}, {80, 160}, 0.25, 0.75},
        {90, {60, 60}, {30, 60}, {80, 160}, 0.25, 0.75},
        {180, {}, {160, 80}, {160, 80}, 0.75, 0.75},
        {270, {}, {80, 160}, {80, 160}, 0.75, 0.25}, // a phone held upright
        {270, {1000, 1000}, {80, 160}, {80, 160}, 0.75, 0.25},
    };
    for (const auto& c : cases) {
        const QString label = QStringLiteral("rotate %1, bound %2x%3")
                                  .arg(c.rotate)
                                  .arg(c.bound.width())
                                  .arg(c.bound.height());
        const QString file = path(QStringLiteral("turned%1.mov").arg(c.rotate));
        if (c.rotate)
            test::rotatedCopy(path("straight.mp4"), file, c.rotate);
        const LoadedPicture loaded = load(c.rotate ? file : path("straight.mp4"), c.bound);
        ASSERT_TRUE(loaded.ok()) << label.toStdString() << ": " << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), c.shown) << label.toStdString();
        EXPECT_EQ(loaded.fullSize, c.full) << label.toStdString();
        EXPECT_TRUE(reddish(test::colourAt(loaded.image, c.redX, c.redY))) << label.toStdString();
        EXPECT_GT(darkShare(loaded.image, {0, 0.8, 0.2, 0.2}), 0.1) << label.toStdString();
        EXPECT_EQ(darkShare(loaded.image, {0.8, 0, 0.2, 0.2}), 0) << label.toStdString();
        EXPECT_EQ(darkShare(loaded.image, {0.8, 0.8, 0.2, 0.2}), 0) << label.toStdString();
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

TEST_F(VideoFrameTest, EveryVideoContainerShowsItsFrame) {
    for (const char* name :
         {"a.mp4", "b.M4V", "c.3gp", "d.mts", "e.m2ts", "f.avi", "g.mkv", "h.MOV"}) {
        test::makeVideo(path(name));
        const LoadedPicture loaded = load(path(name), {80, 80});
        ASSERT_TRUE(loaded.ok()) << name << ": " << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), QSize(80, 40)) << name;
        EXPECT_TRUE(reddish(test::colourAt(loaded.image, 0.25, 0.25))) << name;
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

// Pixels twice as wide as high, as some cameras record, are shown stretched.
TEST_F(VideoFrameTest, NonSquarePixelsAreShownAtTheirDisplayWidth) {
    test::makeVideo(path("wide.mkv"), {"-vf", "setsar=2/1"});
    const LoadedPicture loaded = load(path("wide.mkv"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.fullSize, QSize(320, 80));
    EXPECT_EQ(loaded.image.size(), QSize(320, 80));
}

TEST_F(VideoFrameTest, VideosWithoutAFrameAreRefusedAndReportedOnce) {
    test::makeVideo(path("whole.mp4"));
    const QByteArray whole = test::readBytes(path("whole.mp4"));
    test::writeBytes(path("half.mp4"), whole.left(whole.size() / 2));
    test::writeBytes(path("empty.mov"), {});
    test::writeBytes(path("noise.mkv"), QByteArray(4000, '\x5a'));
    test::writeMarkedJpeg(path("jpeg.avi"), {40, 20});
    test::runFfmpeg({"-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac", path("sound.mp4")});
    test::makeFifo(path("pipe.mts"));
    test::hugeCopy(path("whole.mp4"), path("huge.mp4"));
    test::makeVideo(path("whole.mts"));
    test::hugeCopy(path("whole.mts"), path("huge.m2ts"));
    for (const char* name : {"half.mp4", "empty.mov", "noise.mkv", "jpeg.avi", "sound.mp4",
                             "pipe.mts", "gone.mp4", "huge.mp4", "huge.m2ts"}) {
        EXPECT_FALSE(loadsOrIsReportedOnce(path(name))) << name;
        EXPECT_TRUE(reports.value(0).startsWith(
            "Fatal error processing " + path(name) +
            ", called by form/image: form1impicException class/message: VideoFrame/"))
            << reports.value(0).toStdString();
    }
}

// Cut short anywhere or with bytes overwritten, a video with its index before or after its
// frames, or in Matroska, gives a picture no larger than its own or one error box.
TEST_F(VideoFrameTest, DamagedVideosNeverBringTheProgramDown) {
    test::makeVideo(path("indexlast.mp4"));
    test::makeVideo(path("indexfirst.mov"), {"-movflags", "faststart"});
    test::makeVideo(path("matroska.mkv"));
    int count = 0;
    for (const char* name : {"indexlast.mp4", "indexfirst.mov", "matroska.mkv"}) {
        const QString suffix = QFileInfo(QString::fromLatin1(name)).suffix();
        for (const QByteArray& copy :
             test::damagedCopies(test::readBytes(path(name)), 150, quint32(count))) {
            const QString file = path(QStringLiteral("damaged%1.%2").arg(++count).arg(suffix));
            test::writeBytes(file, copy);
            if (loadsOrIsReportedOnce(file)) {
                const LoadedPicture loaded = load(file, {120, 120});
                EXPECT_LE(loaded.image.width(), 120) << file.toStdString();
                EXPECT_LE(loaded.image.height(), 120) << file.toStdString();
            }
        }
    }
}
