#include "core/startup/picturetypes.h"
#include "core/titles/embeddedpreview.h"
#include "core/titles/exiffixtures.h"
#include "core/titles/exifreader.h"
#include "support/heiffiles.h"
#include "support/mutations.h"
#include "support/qstringprinter.h"
#include "support/rawfiles.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

// Phone and camera files give their date taken, orientation, position and tags as JPEGs do, and
// camera RAW files their largest preview.
namespace {

const test::ExifFields kFields = {
    {"Exif.Image.Model", "Phone 15"},
    {"Exif.Image.Orientation", "6"},
    {"Exif.Photo.DateTimeOriginal", "2023:07:14 18:05:09"},
    {"Exif.GPSInfo.GPSLatitudeRef", "N"},
    {"Exif.GPSInfo.GPSLatitude", "52/1 22/1 1234/100"},
    {"Exif.GPSInfo.GPSLongitudeRef", "E"},
    {"Exif.GPSInfo.GPSLongitude", "4/1 53/1 0/1"},
};

// A lossy WebP of 2 x 2 pixels without metadata.
QByteArray plainWebp() {
    return QByteArray::fromHex("524946463c000000574542505650382030000000d001009d012a020002000200342"
                               "5a00274ba01f80003b000fef0c40bff20b96175c8d7ff203fe407fc80fff8f200"
                               "0000");
}

// The plain JPEG whose header claims the given size, which is all the library reads of it.
QByteArray jpegClaiming(QSize size) {
    QByteArray jpeg = test::plainJpeg();
    const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0000b08"));
    const char dimensions[4] = {char(size.height() >> 8), char(size.height()),
                                char(size.width() >> 8), char(size.width())};
    jpeg.replace(frame + 5, 4, dimensions, 4);
    return jpeg;
}

class PictureFormatsTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        test::writeBytes(path, bytes);
        return path;
    }

    // One file of every kind holding kFields; the RAW file's orientation is 6 and its date the
    // same, as its format stores them in its own directories.
    QList<QString> filesWithFields() {
        const QByteArray exif = test::exifBlock(kFields);
        const QString webp = write(QStringLiteral("p.webp"), plainWebp());
        test::writeExif(webp, kFields);
        return {
            write(QStringLiteral("p.heic"), test::heifFile({{128, 96}, 1, exif, 0, false})),
            write(QStringLiteral("p.avif"), test::heifFile({{128, 96}, 1, exif, 0, true})),
            webp,
        };
    }

    QTemporaryDir dir;
};

TEST_F(PictureFormatsTest, PhonePicturesGiveTheirExifValues) {
    for (const QString& path : filesWithFields()) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QStringLiteral("2023-07-14 18:05:09"));
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::Orientation), QStringLiteral("6"));
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::GpsPosition),
                  QStringLiteral("52,22,1234/100N~4,53,0E"));
        const QList<ExifTagValue> tags = ReadExifTags(path);
        EXPECT_TRUE(tags.contains(ExifTagValue{ExifSection::Image, 0x0110, "Phone 15"}));
    }
}

// ExifTool, which users and photo programs write metadata with, lays out the Exif item of a HEIC
// that had none otherwise than the encoder does.
TEST_F(PictureFormatsTest, ValuesWrittenByExifToolAreRead) {
    const QString heic =
        write(QStringLiteral("tool.heic"), test::heifFile({{128, 96}, 1, {}, 0, false}));
    const QString webp = write(QStringLiteral("tool.webp"), plainWebp());
    QProcess tool;
    tool.start(QStringLiteral("exiftool"),
               {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                QStringLiteral("-DateTimeOriginal=2022:01:02 03:04:05"),
                QStringLiteral("-Orientation#=8"), heic, webp});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "exiftool (libimage-exiftool-perl) did not run";
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const QString& path : {heic, webp}) {
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QStringLiteral("2022-01-02 03:04:05"))
            << path.toStdString();
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::Orientation), QStringLiteral("8"))
            << path.toStdString();
    }
}

TEST_F(PictureFormatsTest, RawFilesGiveTheirOwnDirectoriesValues) {
    const QString path = write(QStringLiteral("p.dng"),
                               test::rawFile({jpegClaiming({600, 400}), jpegClaiming({160, 120}), 8,
                                              "2022:01:02 03:04:05", "Cam 24"}));
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QStringLiteral("2022-01-02 03:04:05"));
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::Orientation), QStringLiteral("8"));
    EXPECT_TRUE(ReadExifTags(path).contains(ExifTagValue{ExifSection::Image, 0x0110, "Cam 24"}));
}

TEST_F(PictureFormatsTest, PicturesWithoutExifHaveNoValues) {
    const QString files[] = {
        write(QStringLiteral("bare.heic"), test::heifFile({{64, 48}, 6, {}, 0, false})),
        write(QStringLiteral("bare.webp"), plainWebp()),
        write(QStringLiteral("bare.dng"), test::rawFile({{}, {}, 0, nullptr, "Cam"})),
    };
    for (const QString& path : files) {
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QString()) << path.toStdString();
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::GpsPosition), QString()) << path.toStdString();
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::Orientation), QStringLiteral("0"))
            << path.toStdString();
    }
}

TEST_F(PictureFormatsTest, TheLargestPreviewOfARawFileIsTakenWhole) {
    const QByteArray large = jpegClaiming({1200, 800});
    const QByteArray small = jpegClaiming({160, 120});
    struct Case {
        const char* name;
        QByteArray preview, thumbnail;
        QByteArray shown;
        QSize size;
    };
    const Case cases[] = {
        {"both.dng", large, small, large, {1200, 800}},
        {"thumbnail.nef", {}, small, small, {160, 120}},
        {"none.dng", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const QString path = write(QLatin1String(c.name),
                                   test::rawFile({c.preview, c.thumbnail, 6, nullptr, "Cam"}));
        const EmbeddedPreview preview = ReadLargestPreview(path);
        EXPECT_EQ(preview.data, c.shown) << c.name;
        EXPECT_EQ(preview.size, c.size) << c.name;
    }
    EXPECT_TRUE(ReadLargestPreview(dir.filePath(QStringLiteral("missing.dng"))).data.isEmpty());
}

TEST(RawPictureNames, KnowTheCameraFormatsInAnyCase) {
    for (const char* name : {"a.CR2", "a.cr3", "a.nef", "a.NRW", "a.arw", "a.srf", "a.sr2", "a.dng",
                             "a.orf", "a.rw2", "a.raf", "a.pef", "a.srw", "a.x3f"})
        EXPECT_TRUE(isRawName(QLatin1String(name))) << name;
    for (const char* name : {"a.jpg", "a.heic", "a.tif", "cr2", "a.cr2.jpg", "a.dng~"})
        EXPECT_FALSE(isRawName(QLatin1String(name))) << name;
}

// Damaged copies of every kind of file: each read ends with a value or an empty result, never a
// crash (the sanitizers catch a read outside the bytes); seeded, so a failure repeats.
TEST_F(PictureFormatsTest, DamagedFilesNeverBringTheReaderDown) {
    constexpr int kCopies = 150;
    QList<QString> files = filesWithFields();
    files.append(write(QStringLiteral("p.dng"),
                       test::rawFile({jpegClaiming({600, 400}), jpegClaiming({160, 120}), 6,
                                      "2022:01:02 03:04:05", "Cam"})));
    std::mt19937 random(30);
    for (const QString& file : files) {
        const QByteArray whole = test::readBytes(file);
        for (int i = 0; i < kCopies; ++i) {
            const QString path = write(QStringLiteral("damaged-") + QFileInfo(file).fileName(),
                                       test::mutated(whole, random));
            const QString date = ReadExifInfo(path, ExifInfo::DateTaken);
            EXPECT_TRUE(date.isEmpty() || date.size() == 19) << date.toStdString();
            EXPECT_LE(ReadExifInfo(path, ExifInfo::Orientation).size(), 1);
            ReadExifInfo(path, ExifInfo::GpsPosition);
            ReadExifTags(path);
            EXPECT_LE(ReadLargestPreview(path).data.size(), 2 * whole.size() + 4096);
        }
    }
}

} // namespace
