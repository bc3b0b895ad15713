#include "gui/viewing/hevcplugin.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureloader.h"
#include "support/heiffiles.h"
#include "support/metafiles.h"
#include "support/mutations.h"
#include "support/qstringprinter.h"
#include "support/rawfiles.h"
#include "support/testfiles.h"
#include "support/toolrun.h"
#include "viewerpictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

#include <random>

using namespace tessaro;

namespace {

// The limits are loose because JPEG compression shifts colours a little.
bool reddish(const QColor& colour) {
    return colour.red() > 200 && colour.blue() < 60;
}

bool greenish(const QColor& colour) {
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}

QByteArray encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return buffer.data();
}

// A JPEG whose top-left quarter has the marker colour on blue.
QByteArray markedJpeg(QSize size, Qt::GlobalColor marker) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height() / 2, marker);
    return encoded(image, "JPEG");
}

class PictureLoaderTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString file = QDir(dir.path()).filePath(name);
        test::writeBytes(file, bytes);
        return file;
    }
    // Without a bound the picture comes back at full size. The fixed caller name returns in the
    // error text that the tests below match.
    LoadedPicture load(const QString& file, QSize bound = {}) {
        return loader.LoadPicture(file, QStringLiteral("form1impic"), bound);
    }

    QTemporaryDir dir;
    // Declared before the loader, whose callback appends to it. One loader lasts for the whole
    // test, so what it remembers of reported files carries over from one load to the next.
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
    // The red starts at the top left. Orientation 6 turns the picture a quarter clockwise, so 80 x
    // 40 becomes 40 x 80 with the red at the top right; 8 takes it to the bottom left and 3 to the
    // bottom right. Values 2 and 5 involve mirroring and leave the picture as stored, 5 even
    // without its quarter turn.
    const Case cases[] = {
        {nullptr, {80, 40}, 0.1, 0.1}, {"1", {80, 40}, 0.1, 0.1}, {"2", {80, 40}, 0.1, 0.1},
        {"3", {80, 40}, 0.9, 0.9},     {"6", {40, 80}, 0.9, 0.1}, {"8", {40, 80}, 0.1, 0.9},
        {"5", {80, 40}, 0.1, 0.1},
    };
    for (const Case& c : cases) {
        const char* label = c.orientation ? c.orientation : "none";
        // The same name is rewritten for each case, so a picture kept from an earlier load under
        // this path would show up as a wrong size or colour.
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
    // 1600 x 1200 shrinks by 4 to fit 400 x 400. The tall file stands upright at 1600 x 1200, and
    // a height of 200 makes its width 266.7, cut to 266. Applying the bound before the turn would
    // give 150 x 200, turned to 200 x 150.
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
    // Bitmap fields store their lowest byte first: 20000 is hexadecimal 4E20 and is written as 20,
    // 4E, 00, 00.
    const auto put = [&header](int at, qint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    // At 24 bits a pixel the claimed size needs 1.2 GB, while the file ends after its 54 header
    // bytes.
    put(18, 20000);
    put(22, 20000);
    header[26] = 1;
    header[28] = 24;
    return header;
}

TEST_F(PictureLoaderTest, RefusesWhatCannotBeShownAndReportsEachPictureOnce) {
    QImage png(30, 20, QImage::Format_RGB32);
    png.fill(Qt::green);
    // The content is PNG under a JPEG name, and it must still be shown.
    ASSERT_TRUE(png.save(path("png-named.jpg"), "PNG"));
    test::writeMarkedJpeg(path("whole.jpg"), {400, 300});
    const QByteArray whole = test::readBytes(path("whole.jpg"));
    // Half a JPEG file still counts as a picture and is not reported.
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
        // The clock covers both loads, so a refusal may not cost a long decode or a huge
        // allocation.
        QElapsedTimer clock;
        clock.start();
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(load(path(c.name), {300, 200}).ok(), c.shown) << c.name;
        EXPECT_LT(clock.elapsed(), 2000) << c.name;
        EXPECT_EQ(reports.size(), c.reported ? 1 : 0) << c.name;
        if (c.reported) {
            // The caller name runs straight into the word Exception, and the match depends on
            // that. What follows the reader's name is left unchecked.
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
    // 600 x 400 is halved to 300 x 200, and the 100 left over is split into 50 above and below. 30
    // x 20 could grow tenfold in width but only fivefold in height, so it becomes 150 x 100 and
    // starts at 10 + (300 - 150) / 2 = 85. An empty box gives an empty rectangle.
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
    // Half the measured width forces a cut in whatever font the machine uses.
    const int width = metrics.horizontalAdvance(longName) / 2;
    const QString cut = SizeLblPicture(longName, metrics, width);
    ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(longName.startsWith(kept));
    // The name loses characters until it fits, then its last three give way to the dots.
    const QString fitting = longName.left(kept.size() + 3);
    EXPECT_LE(metrics.horizontalAdvance(fitting), width);
    // One more character would be too wide, so no more is cut than needed.
    EXPECT_GT(metrics.horizontalAdvance(longName.left(fitting.size() + 1)), width);
}

TEST(MetafileSize, WideDrawingsAre2560WideAndAllOthers2048High) {
    struct Case {
        QSize units;
        QSize shown;
    };
    // 3 x 1 gives 2560 / 3 = 853.3 and 1 x 3 gives 2048 / 3 = 682.7, both with the fraction
    // dropped. A square counts as not wide. 1 x 5000 would come to a width of 0 and is held at 1,
    // while a side of 0 gives no size.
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

// Each channel may be off by up to 39, which leaves room for blending when the drawing is scaled.
bool near(const QColor& colour, QColor wanted) {
    return std::abs(colour.red() - wanted.red()) < 40 &&
           std::abs(colour.green() - wanted.green()) < 40 &&
           std::abs(colour.blue() - wanted.blue()) < 40;
}

TEST_F(PictureLoaderTest, DrawsBothKindsAtTheDisplaySizeShrunkIntoTheView) {
    // The second name is in capitals, so the extension has to be recognised in either case.
    const QString files[] = {
        write(QStringLiteral("drawing.wmf"), test::wmfDrawing({1000, 500}, kDrawing)),
        write(QStringLiteral("DRAWING.EMF"), test::emfDrawing({1000, 500}, kDrawing))};
    struct Case {
        QSize bound;
        QSize drawn;
    };
    // The drawing is twice as wide as high. A width of 330 gives a height of 165, which fits under
    // 180, and a bound of 4000 does not enlarge it beyond 2560 x 1280.
    const Case cases[] = {
        {{}, {2560, 1280}}, {{330, 180}, {330, 165}}, {{4000, 4000}, {2560, 1280}}};
    for (const QString& file : files) {
        for (const Case& c : cases) {
            const LoadedPicture loaded = load(file, c.bound);
            ASSERT_TRUE(loaded.ok()) << file.toStdString() << ": " << loaded.error.toStdString();
            EXPECT_EQ(loaded.image.size(), c.drawn) << file.toStdString();
            // The full size stays the same whatever the bound.
            EXPECT_EQ(loaded.fullSize, QSize(2560, 1280)) << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.25, 0.5), Qt::red))
                << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.9, 0.8), Qt::blue))
                << file.toStdString();
            EXPECT_TRUE(near(test::colourAt(loaded.image, 0.7, 0.2), Qt::white))
                << file.toStdString();
            // This point lies straight above the blue corner and would be blue if the drawing were
            // upside down.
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
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    QByteArray emfBadHeader = emf;
    emfBadHeader[0] = '\x02'; // the first record is no header
    // Unlike the PNG under a JPEG name, a metafile under the other kind's extension is refused.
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
        // ASSERT is needed here because first() below may not be called on an empty list.
        ASSERT_EQ(reports.size(), 1) << name.toStdString();
        EXPECT_TRUE(reports.first().startsWith(
            "Fatal error processing " + file +
            ", called by form/image: form1impicException class/message: VectorPicture/"))
            << reports.first().toStdString();
    }
}

// Cut short anywhere, or with bytes overwritten, inserted or removed, a file gives a picture or
// one error box. Seeded, so a failure repeats; under the sanitizers a bad read fails at once.
TEST_F(PictureLoaderTest, CutAndOverwrittenFilesNeverBringTheProgramDown) {
    QRandomGenerator random(77);
    std::mt19937 edits(31);
    const std::pair<const char*, QByteArray> whole[] = {
        {"wmf", test::wmfDrawing({1000, 500}, kDrawing)},
        {"emf", test::emfDrawing({1000, 500}, kDrawing)},
        {"heic",
         test::heifFile(
             {{128, 96}, 6, test::exifBlock({{"Exif.Image.Orientation", "6"}}), 32, false})},
        {"avif", test::heifFile({{64, 48}, 1, {}, 0, true})},
        {"dng", test::rawFile({markedJpeg({60, 40}, Qt::red), markedJpeg({16, 12}, Qt::green), 6,
                               "2022:01:02 03:04:05", "Cam"})},
    };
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
            variants.append(test::mutated(bytes, edits));
        }
        for (const QByteArray& variant : variants) {
            reports.clear();
            const QString name = QStringLiteral("v%1.%2").arg(++file).arg(extension);
            const bool shown = load(write(name, variant), {330, 180}).ok();
            EXPECT_EQ(reports.size(), shown ? 0 : 1) << name.toStdString();
        }
    }
}

// A phone picture of 64 x 48 stored pixels turned by the file (rotation), with an Exif
// orientation beside it (exif): shown upright by the file's rotation alone.
TEST_F(PictureLoaderTest, HeifPicturesAreTurnedByTheirOwnRotationOnly) {
    struct Case {
        const char* name;
        int rotation;
        const char* exif;
        bool avif;
        QSize upright;
        double redX, redY;
    };
    const Case cases[] = {
        {"phone.heic", 6, "6", false, {48, 64}, 0.9, 0.1},
        {"phone.avif", 6, "6", true, {48, 64}, 0.9, 0.1},
        {"exif-only.heic", 1, "6", false, {64, 48}, 0.1, 0.1},
        {"upside.heic", 3, "3", false, {64, 48}, 0.9, 0.9},
        {"left.HEIF", 8, nullptr, false, {48, 64}, 0.1, 0.9},
        {"heic-named.jpg", 6, "6", false, {48, 64}, 0.9, 0.1},
    };
    for (const Case& c : cases) {
        const QByteArray exif =
            c.exif ? test::exifBlock({{"Exif.Image.Orientation", c.exif}}) : QByteArray();
        const QString file =
            write(QLatin1String(c.name), test::heifFile({{64, 48}, c.rotation, exif, 0, c.avif}));
        const LoadedPicture loaded = load(file);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), c.upright) << c.name;
        EXPECT_EQ(loaded.fullSize, c.upright) << c.name;
        EXPECT_TRUE(reddish(test::colourAt(loaded.image, c.redX, c.redY))) << c.name;
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(10)).toStdString();
}

// The file's thumbnail (green) stands in for the picture (red) only when it is large enough.
TEST_F(PictureLoaderTest, HeifThumbnailIsShownWhenItCoversTheShownSize) {
    const QString file =
        write(QStringLiteral("thumb.heic"), test::heifFile({{800, 600}, 6, {}, 320, false}));
    struct Case {
        QSize bound;
        QSize shown;
        bool thumbnail;
    };
    const Case cases[] = {
        {{150, 200}, {150, 200}, true},
        {{240, 320}, {240, 320}, true},
        {{300, 400}, {300, 400}, false},
        {{}, {600, 800}, false},
    };
    for (const Case& c : cases) {
        const LoadedPicture loaded = load(file, c.bound);
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), c.shown);
        EXPECT_EQ(loaded.fullSize, QSize(600, 800));
        const QColor marker = test::colourAt(loaded.image, 0.9, 0.1);
        EXPECT_TRUE(c.thumbnail ? greenish(marker) : reddish(marker)) << c.shown.width();
    }
}

// A colourful picture: hue across, brightness down, a transparent band when alpha is asked for.
QImage colourful(QImage::Format format, bool alpha) {
    QImage image(240, 180, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y,
                                QColor::fromHsvF(float(x) / float(image.width()), 0.9f,
                                                 1.0f - 0.8f * float(y) / float(image.height()),
                                                 alpha && y < 40 ? 0.25f : 1.0f));
    }
    return image;
}

// HEIF pictures are shrunk while they are turned into RGB: the colours are those libheif's own
// decoder and conversion give, for every colour layout the encoder writes.
TEST_F(PictureLoaderTest, HeifColoursAreThoseOfTheLibrarysOwnConversion) {
    const QString plain = path("plain.png");
    const QString deep = path("deep.png");
    const QString clear = path("alpha.png");
    ASSERT_TRUE(colourful(QImage::Format_RGB32, false).save(plain));
    ASSERT_TRUE(colourful(QImage::Format_RGBA64, false).save(deep));
    ASSERT_TRUE(colourful(QImage::Format_ARGB32, true).save(clear));
    struct Case {
        const char* name;
        QString source; // made by heif-enc from this picture, else by the library below
        QStringList options;
        int matrix = 0;
        bool fullRange = true;
    };
    const Case cases[] = {
        {"default.heic", plain, {}},
        {"ten-bit.heic", deep, {"-b", "10"}},
        {"chroma444.heic", plain, {"-p", "chroma=444"}},
        {"rgb.heic", plain, {"-p", "chroma=444", "--matrix_coefficients=0"}},
        {"alpha.heic", clear, {}},
        {"bt601-limited.heic", {}, {}, 6, false},
        {"bt709-full.heic", {}, {}, 1, true},
        {"bt709-limited.heic", {}, {}, 1, false},
        {"bt2020.heic", {}, {}, 9, true},
    };
    for (const Case& c : cases) {
        const QString file = path(c.name);
        if (c.source.isEmpty())
            test::writeBytes(file, test::heifWithColours(colourful(QImage::Format_RGB32, false),
                                                         c.matrix, c.fullRange));
        else
            test::runTool(QStringLiteral("heif-enc"),
                          c.options + QStringList{"-q", "95", c.source, "-o", file});
        const LoadedPicture loaded = load(file, {80, 60});
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << loaded.error.toStdString();
        ASSERT_EQ(loaded.image.size(), QSize(80, 60)) << c.name;
        const QImage reference =
            test::libraryDecoded(file, OtherHevcDecoder())
                .scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGBA8888);
        ASSERT_FALSE(reference.isNull()) << c.name;
        const QImage shown = loaded.image.convertToFormat(QImage::Format_RGBA8888);
        double difference = 0;
        for (int y = 0; y < 60; ++y) {
            const uchar* ours = shown.constScanLine(y);
            const uchar* theirs = reference.constScanLine(y);
            for (int i = 0; i < 80 * 4; ++i)
                difference += std::abs(int(ours[i]) - int(theirs[i]));
        }
        EXPECT_LT(difference / (80 * 60 * 4), 3.0) << c.name;
    }
}

// A RAW file shows its largest preview (red, beside a green thumbnail) turned by the file's
// orientation; a WebP goes through Qt's plugin, turned by its Exif orientation.
TEST_F(PictureLoaderTest, RawFilesShowTheirLargestPreviewAndWebpItsPixels) {
    const QByteArray preview = markedJpeg({600, 400}, Qt::red);
    const QByteArray thumbnail = markedJpeg({160, 120}, Qt::green);
    const QByteArray rawBytes = test::rawFile({preview, thumbnail, 6, nullptr, "Cam"});
    const QString raw = write(QStringLiteral("DSC_0001.NEF"), rawBytes);
    // An Olympus file is a TIFF with a magic number of its own.
    QByteArray olympusBytes = rawBytes;
    olympusBytes.replace(2, 2, "RO");
    const QString olympus = write(QStringLiteral("P1010001.ORF"), olympusBytes);
    QImage webpImage(80, 40, QImage::Format_RGB32);
    webpImage.fill(Qt::blue);
    QPainter(&webpImage).fillRect(0, 0, 40, 20, Qt::red);
    const QString webp = path("turned.webp");
    ASSERT_TRUE(webpImage.save(webp, "WEBP", 100));
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(webp).toStdString());
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(8);
    file->setExifData(exif);
    file->writeMetadata();
    struct Case {
        QString file;
        QSize bound;
        QSize shown, full;
        double redX, redY;
    };
    const Case cases[] = {
        {raw, {}, {400, 600}, {400, 600}, 0.9, 0.1},
        {raw, {200, 200}, {133, 200}, {400, 600}, 0.9, 0.1},
        {olympus, {200, 200}, {133, 200}, {400, 600}, 0.9, 0.1},
        {webp, {}, {40, 80}, {40, 80}, 0.1, 0.9},
    };
    for (const Case& c : cases) {
        const LoadedPicture loaded = load(c.file, c.bound);
        ASSERT_TRUE(loaded.ok()) << c.file.toStdString() << ": " << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), c.shown) << c.file.toStdString();
        EXPECT_EQ(loaded.fullSize, c.full) << c.file.toStdString();
        EXPECT_TRUE(reddish(test::colourAt(loaded.image, c.redX, c.redY))) << c.file.toStdString();
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(10)).toStdString();
}

// The HEIF file with the size its header box states replaced.
QByteArray claimingSize(QByteArray heif, QSize size) {
    const qsizetype box = heif.indexOf("ispe");
    for (int i = 0; i < 4; ++i) {
        heif[box + 8 + i] = char(size.width() >> (24 - 8 * i));
        heif[box + 12 + i] = char(size.height() >> (24 - 8 * i));
    }
    return heif;
}

QByteArray panasonicMagic(QByteArray tiff) {
    tiff[2] = 0x55;
    return tiff;
}

// The header of a Fujifilm RAW file pointing at the JPEG that follows it.
QByteArray fujifilmHeaderBefore(const QByteArray& jpeg) {
    QByteArray header("FUJIFILMCCD-RAW 0201FF383501");
    header.append(QByteArray(84 - header.size(), 'C'));
    for (const qsizetype value :
         {qsizetype(108), jpeg.size(), qsizetype(0), qsizetype(0), qsizetype(0), qsizetype(0)}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char(value >> shift));
    }
    return header + jpeg;
}

TEST_F(PictureLoaderTest, DamagedPhoneAndCameraFilesAreRefusedAndReportedOnce) {
    const QByteArray heic = test::heifFile({{128, 96}, 6, {}, 0, false});
    const QByteArray raw = test::rawFile({markedJpeg({60, 40}, Qt::red), {}, 1, nullptr, "Cam"});
    const QByteArray webp = encoded(QImage::fromData(markedJpeg({60, 40}, Qt::red)), "WEBP");
    QRandomGenerator random(30);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* decoder;
    };
    const Case cases[] = {
        {"empty.heic", {}, "QImageReader"},
        {"short.heic", heic.left(heic.size() / 2), "libheif"},
        {"huge.heic", claimingSize(heic, {20000, 20000}), "libheif"},
        {"noise.avif", randomBytes(random, 3000), "QImageReader"},
        {"jpeg-named.nef", markedJpeg({60, 40}, Qt::red), "RawPreview"},
        {"short.dng", raw.left(raw.size() / 2), "RawPreview"},
        {"noise.cr2", randomBytes(random, 3000), "RawPreview"},
        {"no-preview.dng", test::rawFile({}), "RawPreview"},
        // Kinds whose previews the metadata library finds only in their makers' own layouts: a
        // Panasonic file laid out as a plain TIFF, a Fujifilm file's header before its JPEG, a
        // Canon file that is an ISO media file with no preview box.
        {"tiff.rw2", panasonicMagic(raw), "RawPreview"},
        {"header.raf", fujifilmHeaderBefore(markedJpeg({60, 40}, Qt::red)), "RawPreview"},
        {"bare.cr3", QByteArray::fromHex("0000001866747970637278200000000163727820") + "isom",
         "RawPreview"},
        {"short.webp", webp.left(webp.size() / 2), "QImageReader"},
    };
    for (const Case& c : cases) {
        reports.clear();
        const QString file = write(QLatin1String(c.name), c.bytes);
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_FALSE(load(file, {330, 180}).ok()) << c.name;
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_TRUE(reports.first().startsWith(
            "Fatal error processing " + file +
            ", called by form/image: form1impicException class/message: " + c.decoder + "/"))
            << reports.first().toStdString();
    }
}

} // namespace
