#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureloader.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "viewerpictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

bool reddish(const QColor& colour) {
    return colour.red() > 200 && colour.blue() < 60;
}

class PictureLoaderTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    LoadedPicture load(const QString& file, QSize bound = {}) {
        return loader.LoadPicture(file, QStringLiteral("form1impic"), bound);
    }

    QTemporaryDir dir;
    QStringList reports;
    PictureLoader loader{[this](const QString& message) {
        reports.append(message);
    }};
};

// The red quarter starts at the top left; where it ends shows the turn.
TEST_F(PictureLoaderTest, TurnsByTheStoredOrientationAndNeverMirrors) {
    struct Case {
        const char* orientation;
        QSize upright;
        double redX, redY;
    };
    const Case cases[] = {
        {nullptr, {80, 40}, 0.1, 0.1}, {"1", {80, 40}, 0.1, 0.1}, {"2", {80, 40}, 0.1, 0.1},
        {"3", {80, 40}, 0.9, 0.9},     {"6", {40, 80}, 0.9, 0.1}, {"8", {40, 80}, 0.1, 0.9},
        {"5", {80, 40}, 0.1, 0.1},
    };
    for (const Case& c : cases) {
        const char* label = c.orientation ? c.orientation : "none";
        const QString file = path("turned.jpg");
        test::ExifPairs exif;
        if (c.orientation)
            exif.append(std::pair{"Exif.Image.Orientation", c.orientation});
        test::writeMarkedJpeg(file, {80, 40}, exif);
        const LoadedPicture loaded = load(file);
        ASSERT_TRUE(loaded.ok()) << label;
        EXPECT_EQ(loaded.image.size(), c.upright) << label;
        EXPECT_EQ(loaded.fullSize, c.upright) << label;
        EXPECT_TRUE(reddish(test::colourAt(loaded.image, c.redX, c.redY))) << label;
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PictureLoaderTest, DecodesNoLargerThanTheBoundAndKeepsSmallPicturesSmall) {
    test::writeMarkedJpeg(path("wide.jpg"), {1600, 1200});
    test::writeMarkedJpeg(path("tall.jpg"), {1200, 1600}, {{"Exif.Image.Orientation", "6"}});
    struct Case {
        const char* name;
        QSize bound;
        QSize decoded;
    };
    const Case cases[] = {
        {"wide.jpg", {400, 400}, {400, 300}},
        {"wide.jpg", {}, {1600, 1200}},
        {"wide.jpg", {3200, 3200}, {1600, 1200}}, // enlarging is the view's work
        {"tall.jpg", {400, 200}, {266, 200}},     // the bound holds for the upright picture
    };
    for (const Case& c : cases) {
        const LoadedPicture loaded = load(path(c.name), c.bound);
        ASSERT_TRUE(loaded.ok()) << c.name;
        EXPECT_EQ(loaded.image.size(), c.decoded) << c.name;
    }
}

// A bitmap header that claims 20,000 x 20,000 pixels without them.
QByteArray hugeBitmapHeader() {
    QByteArray header(54, '\0');
    const auto put = [&header](int at, qint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    put(18, 20000);
    put(22, 20000);
    header[26] = 1;
    header[28] = 24;
    return header;
}

TEST_F(PictureLoaderTest, RefusesWhatCannotBeShownAndReportsEachPictureOnce) {
    QImage png(30, 20, QImage::Format_RGB32);
    png.fill(Qt::green);
    ASSERT_TRUE(png.save(path("png-named.jpg"), "PNG"));
    test::writeMarkedJpeg(path("whole.jpg"), {400, 300});
    const QByteArray whole = test::readBytes(path("whole.jpg"));
    test::writeBytes(path("truncated.jpg"), whole.left(whole.size() / 2));
    test::writeBytes(path("empty.jpg"), {});
    test::writeBytes(path("noise.jpg"), QByteArray(4000, '\x5a'));
    test::writeBytes(path("huge.bmp"), hugeBitmapHeader());
    test::writeBytes(path("drawing.wmf"), QByteArray::fromHex("d7cdc69a0000"));

    struct Case {
        const char* name;
        bool shown;
        bool reported;
    };
    const Case cases[] = {
        {"png-named.jpg", true, false}, {"truncated.jpg", true, false},
        {"empty.jpg", false, true},     {"noise.jpg", false, true},
        {"huge.bmp", false, true},      {"drawing.wmf", false, false},
    };
    for (const Case& c : cases) {
        reports.clear();
        QElapsedTimer clock;
        clock.start();
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(load(path(c.name), {300, 200}).ok(), c.shown) << c.name;
        EXPECT_LT(clock.elapsed(), 2000) << c.name;
        EXPECT_EQ(reports.size(), c.reported ? 1 : 0) << c.name;
        if (c.reported) {
            EXPECT_TRUE(reports.value(0).startsWith(
                "Fatal error processing " + path(c.name) +
                ", called by form/image: form1impicException class/message: QImageReader/"))
                << reports.value(0).toStdString();
        }
    }
    EXPECT_EQ(load(path("png-named.jpg")).image.size(), QSize(30, 20));
}

TEST(FittedRect, FillsTheBoxOneWayAndCentresTheOther) {
    struct Case {
        QSize picture;
        QRect box;
        QRect fitted;
    };
    const Case cases[] = {
        {{600, 400}, {0, 0, 300, 300}, {0, 50, 300, 200}},
        {{400, 600}, {0, 0, 300, 300}, {50, 0, 200, 300}},
        {{30, 20}, {10, 10, 300, 100}, {85, 10, 150, 100}}, // small pictures grow
        {{100, 100}, {0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedRect(c.picture, c.box), c.fitted);
}

TEST(SizeLblPicture, CutsTheEndOfWideNamesAndShowsDots) {
    const QFontMetrics metrics(QApplication::font());
    const QString longName = QStringLiteral("Holiday in the mountains with the whole family.jpg");
    EXPECT_EQ(SizeLblPicture(QStringLiteral("p1.jpg"), metrics, 200), QStringLiteral("p1.jpg"));
    const int width = metrics.horizontalAdvance(longName) / 2;
    const QString cut = SizeLblPicture(longName, metrics, width);
    ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(longName.startsWith(kept));
    // The name loses characters until it fits, then its last three give way to the dots.
    const QString fitting = longName.left(kept.size() + 3);
    EXPECT_LE(metrics.horizontalAdvance(fitting), width);
    EXPECT_GT(metrics.horizontalAdvance(longName.left(fitting.size() + 1)), width);
}

} // namespace
