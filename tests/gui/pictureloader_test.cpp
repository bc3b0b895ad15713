#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureloader.h"
#include "support/metafiles.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "viewerpictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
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
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString file = QDir(dir.path()).filePath(name);
        test::writeBytes(file, bytes);
        return file;
    }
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

    struct Case {
        const char* name;
        bool shown;
        bool reported;
    };
    const Case cases[] = {
        {"png-named.jpg", true, false}, {"truncated.jpg", true, false}, {"empty.jpg", false, true},
        {"noise.jpg", false, true},     {"huge.bmp", false, true},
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

// The picture window stands 5 pixels right of the numbering panel's left, centred on the main
// window's height, and stays, frame and all, on the free screen area.
TEST(PictureWindowPlace, BesideTheNumberingPanelAndOnTheScreen) {
    const QMargins frame(2, 20, 2, 2);
    const QSize size(520, 440);
    struct Case {
        const char* screen;
        int numberingLeft;
        QRect main;
        QRect available;
        QRect place;
    };
    const Case cases[] = {
        {"wide enough", 685, {0, 0, 1280, 800}, {0, 0, 1600, 900}, {690, 180, 520, 440}},
        {"narrowed to the edge", 685, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {690, 80, 332, 440}},
        {"half width, moved left", 900, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {762, 80, 260, 440}},
        {"low: as high as the screen",
         685,
         {0, 0, 1280, 400},
         {0, 24, 1600, 400},
         {690, 44, 520, 378}},
        {"main window above the screen",
         85,
         {0, -300, 1280, 500},
         {0, 0, 1280, 1024},
         {90, 20, 520, 440}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureWindowPlace(c.numberingLeft, c.main, size, c.available, frame), c.place)
            << c.screen;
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

TEST(MetafileSize, WideDrawingsAre2560WideAndAllOthers2048High) {
    struct Case {
        QSize units;
        QSize shown;
    };
    const Case cases[] = {
        {{1000, 500}, {2560, 1280}},
        {{500, 1000}, {1024, 2048}},
        {{300, 300}, {2048, 2048}},
        {{3, 1}, {2560, 853}},
        {{1, 3}, {682, 2048}},
        {{1, 5000}, {1, 2048}},
        {{0, 500}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(metafileSize(c.units), c.shown) << c.units.width() << "x" << c.units.height();
}

// A drawing of 1000 x 500 units: its left half red, its bottom-right corner blue, white between.
const QList<test::FilledRect> kDrawing = {{{0, 0, 500, 500}, 0xFF0000},
                                          {{750, 250, 250, 250}, 0x0000FF}};

bool near(const QColor& colour, QColor wanted) {
    return std::abs(colour.red() - wanted.red()) < 40 &&
           std::abs(colour.green() - wanted.green()) < 40 &&
           std::abs(colour.blue() - wanted.blue()) < 40;
}

TEST_F(PictureLoaderTest, DrawsBothKindsAtTheDisplaySizeShrunkIntoTheView) {
    const QString files[] = {
        write(QStringLiteral("drawing.wmf"), test::wmfDrawing({1000, 500}, kDrawing)),
        write(QStringLiteral("DRAWING.EMF"), test::emfDrawing({1000, 500}, kDrawing))};
    struct Case {
        QSize bound;
        QSize drawn;
    };
    const Case cases[] = {
        {{}, {2560, 1280}}, {{330, 180}, {330, 165}}, {{4000, 4000}, {2560, 1280}}};
    for (const QString& file : files) {
        for (const Case& c : cases) {
            const LoadedPicture loaded = load(file, c.bound);
            ASSERT_TRUE(loaded.ok()) << file.toStdString() << ": " << loaded.error.toStdString();
            EXPECT_EQ(loaded.image.size(), c.drawn) << file.toStdString();
            EXPECT_EQ(loaded.fullSize, QSize(2560, 1280)) << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.25, 0.5), Qt::red))
                << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.9, 0.8), Qt::blue))
                << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.7, 0.2), Qt::white))
                << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.9, 0.2), Qt::white))
                << file.toStdString();
        }
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(10)).toStdString();
}

QByteArray randomBytes(QRandomGenerator& random, int size) {
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Damaged files never get past the conversion: each is refused with one error box however often
// it is shown, and the program goes on.
TEST_F(PictureLoaderTest, DamagedFilesAreRefusedAndReportedOnce) {
    const QByteArray wmf = test::wmfDrawing({1000, 500}, kDrawing);
    const QByteArray emf = test::emfDrawing({1000, 500}, kDrawing);
    QRandomGenerator random(20240611);
    QByteArray emfBadHeader = emf;
    emfBadHeader[0] = '\x02'; // the first record is no header
    const QList<std::pair<QString, QByteArray>> damaged = {
        {"empty.wmf", {}},
        {"empty.emf", {}},
        {"short.wmf", wmf.left(10)},
        {"short.emf", emf.left(60)},
        {"noise.wmf", randomBytes(random, 3000)},
        {"noise.emf", randomBytes(random, 3000)},
        {"emf-named.wmf", emf},
        {"wmf-named.emf", wmf},
        {"bad-header.emf", emfBadHeader},
    };
    for (const auto& [name, bytes] : damaged) {
        reports.clear();
        const QString file = write(name, bytes);
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_FALSE(load(file, {330, 180}).ok()) << name.toStdString();
        ASSERT_EQ(reports.size(), 1) << name.toStdString();
        EXPECT_TRUE(reports.first().startsWith(
            "Fatal error processing " + file +
            ", called by form/image: form1impicException class/message: VectorPicture/"))
            << reports.first().toStdString();
    }
}

// Cut short anywhere, or with bytes overwritten, a file gives a picture or one error box.
TEST_F(PictureLoaderTest, CutAndOverwrittenFilesNeverBringTheProgramDown) {
    QRandomGenerator random(77);
    const std::pair<const char*, QByteArray> whole[] = {
        {"wmf", test::wmfDrawing({1000, 500}, kDrawing)},
        {"emf", test::emfDrawing({1000, 500}, kDrawing)}};
    int file = 0;
    for (const auto& [extension, bytes] : whole) {
        QList<QByteArray> variants;
        for (qsizetype length = 1; length < bytes.size(); length += 5)
            variants.append(bytes.left(length));
        for (int i = 0; i < 200; ++i) {
            QByteArray changed = bytes;
            for (int flips = 1 + int(random.bounded(4)); flips > 0; --flips)
                changed[random.bounded(int(changed.size()))] = char(random.bounded(256));
            variants.append(changed);
        }
        for (const QByteArray& variant : variants) {
            reports.clear();
            const QString name = QStringLiteral("v%1.%2").arg(++file).arg(extension);
            const bool shown = load(write(name, variant), {330, 180}).ok();
            EXPECT_EQ(reports.size(), shown ? 0 : 1) << name.toStdString();
        }
    }
}

} // namespace
