/*
 * Checks what the reader gets from pictures whose Exif fields the tests write themselves. Most
 * tests pass stored texts through picture(), which writes a JPEG, and compare the result of
 * ReadExifInfo, for one item as text, or ReadExifTags, for the list of tags with section, number
 * and value. The last tests damage or cut the files and expect empty or still well-formed results.
 * Cases within a test often reuse one file name, so each picture replaces the one before.
 */
#include "core/titles/exiffixtures.h"
#include "core/titles/exifreader.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

class ExifReaderTest : public ::testing::Test {
protected:
    // Fields go in as library keys and value texts. With the default name a second call overwrites
    // the first picture, so tests that need two at once must name them.
    QString picture(const test::ExifFields& fields, const QString& name = "p.jpg") {
        const QString path = dir.filePath(name);
        test::writeJpegWithExif(path, fields);
        return path;
    }

    QTemporaryDir dir;
};

// The date as the camera's field holds it, and the text expected from the reader, empty where the
// date is refused.
struct DateCase {
    const char* stored;
    const char* expected;
};

// The value text of one tag among those read, "<missing>" without it.
QString valueIn(const QList<ExifTagValue>& tags, ExifSection section, int number) {
    // Section and number must both match, since the same number means different tags in different
    // sections. The first match wins.
    for (const ExifTagValue& tag : tags) {
        if (tag.section == section && tag.number == number)
            return tag.value;
    }
    // Differs from an empty value, so a failed comparison shows whether the tag was absent or
    // blank.
    return QStringLiteral("<missing>");
}

} // namespace

TEST_F(ExifReaderTest, DateTakenIsTheOriginalDateWithinTheRangeOfFileTimeStamps) {
    // Years 1980 to 2107 are accepted, and their first and last seconds are tested on both sides
    // or close to it. The result swaps the colons of the date for dashes. Impossible days such as
    // February 30, a date without a time and blank fields give an empty text. Hour 24 is accepted
    // only as exactly 24:00:00 and becomes the last second of the same day.
    const DateCase cases[] = {
        {"2024:03:15 14:30:05", "2024-03-15 14:30:05"},
        {"1980:01:01 00:00:00", "1980-01-01 00:00:00"},
        {"2107:12:31 23:59:59", "2107-12-31 23:59:59"},
        {"1975:06:01 10:00:00", ""}, // older than any file time stamp
        {"2108:01:01 00:00:00", ""},
        {"0000:00:00 00:00:00", ""}, // what cameras write without a clock
        {"2024:02:30 10:00:00", ""},
        {"2024:03:15 24:00:00", "2024-03-15 23:59:59"}, // the end of the day keeps its date
        {"2024:03:15 24:00:01", ""},
        {"2024:03:15", ""},
        {"    :  :     :  :  ", ""},
    };
    for (const DateCase& c : cases) {
        const QString path = picture({{"Exif.Photo.DateTimeOriginal", c.stored}});
        // The stored text is added to the failure message to tell which case failed.
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QString(c.expected)) << c.stored;
    }
}

TEST_F(ExifReaderTest, DateTakenComesOnlyFromTheOriginalDate) {
    // Two other valid dates are present, yet neither may stand in for the missing original date.
    const QString path = picture({{"Exif.Image.DateTime", "2024:03:15 14:30:05"},
                                  {"Exif.Photo.DateTimeDigitized", "2024:03:15 14:30:05"}});
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QString());
}

// Each coordinate is three rationals for degrees, minutes and seconds, with its direction in a
// separate field. The expected text puts latitude before the tilde and longitude after it.
struct GpsCase {
    const char* latitude;
    const char* latitudeRef;
    const char* longitude;
    const char* longitudeRef;
    const char* expected;
};

TEST_F(ExifReaderTest, GpsPositionIsDegreesMinutesSecondsWithDirection) {
    // Fractions move down to the next unit: 2217/100 minutes are 22 minutes and 0.17 x 60 = 10.2
    // seconds, written 1020/100. 4530/1000 degrees are 4 degrees and 31.8 minutes, so 31 minutes
    // and 48 seconds. Seconds round to hundredths: 59996/1000 becomes 60.00, which carries to 54
    // minutes and 0 seconds, while 5999/100 stays. Whole seconds are written without a
    // denominator. A zero denominator, a missing third part or a direction of the wrong axis
    // empties just that half.
    const GpsCase cases[] = {
        {"52/1 22/1 3071/100", "N", "4/1 53/1 30/1", "E", "52,22,3071/100N~4,53,30E"},
        {"70/1 5/1 30/1", "S", "122/1 0/1 0/1", "W", "70,5,30S~122,0,0W"},
        // Decimal minutes and decimal degrees are carried into seconds.
        {"52/1 2217/100 0/1", "N", "4530/1000 0/1 0/1", "E", "52,22,1020/100N~4,31,48E"},
        {"52/1 22/1 5999/100", "N", "4/1 53/1 59996/1000", "E", "52,22,5999/100N~4,54,0E"},
        // A coordinate that cannot be read leaves its half empty.
        {"52/1 22/1 30/0", "N", "4/1 53/1 30/1", "E", "~4,53,30E"},
        {"52/1 22/1 30/1", "X", "4/1 53/1 30/1", "E", "~4,53,30E"},
        {"52/1 22/1", "N", "4/1 53/1 30/1", "W", "~4,53,30W"},
        {"52/1 22/1 30/1", "N", "4/1 53/1 30/1", "N", "52,22,30N~"},
    };
    for (const GpsCase& c : cases) {
        const QString path = picture({{"Exif.GPSInfo.GPSLatitude", c.latitude},
                                      {"Exif.GPSInfo.GPSLatitudeRef", c.latitudeRef},
                                      {"Exif.GPSInfo.GPSLongitude", c.longitude},
                                      {"Exif.GPSInfo.GPSLongitudeRef", c.longitudeRef}});
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::GpsPosition), QString(c.expected)) << c.latitude;
    }
}

TEST_F(ExifReaderTest, GpsPositionIsEmptyWithoutCoordinates) {
    // With neither coordinate readable the result is empty, without the tilde that a half-filled
    // position keeps.
    const QString path = picture({{"Exif.GPSInfo.GPSLatitudeRef", "N"}});
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::GpsPosition), QString());
}

TEST_F(ExifReaderTest, OrientationIsOneDigitAndZeroWhenNoneIsStored) {
    // Values from 1 to 8 are orientations, so the stored 9 and 0 both read as "0".
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"}, {"6", "6"}, {"8", "8"}, {"9", "0"}, {"0", "0"}};
    for (const auto& [stored, expected] : cases) {
        const QString path = picture({{"Exif.Image.Orientation", stored}});
        EXPECT_EQ(ReadExifInfo(path, ExifInfo::Orientation), QString(expected)) << stored;
    }
    // A readable picture without metadata gives "0" too, unlike an unreadable file, which gives an
    // empty text.
    test::writeBytes(dir.filePath("plain.jpg"), test::plainJpeg());
    EXPECT_EQ(ReadExifInfo(dir.filePath("plain.jpg"), ExifInfo::Orientation), QString("0"));
}

TEST_F(ExifReaderTest, TagValuesAreShortTextsFitForNames) {
    // The comment's "charset=Ascii" prefix is Exiv2's way to name the character set and is not
    // part of the value. The line break in it has to come back as a space.
    const QString path = picture({
        {"Exif.Image.Model", "Canon EOS 5D"},
        {"Exif.Photo.FNumber", "56/10"},
        {"Exif.Photo.ExposureTime", "1/200"},
        {"Exif.Photo.FocalLength", "50/1"},
        {"Exif.Photo.ISOSpeedRatings", "400"},
        {"Exif.Photo.UserComment", "charset=Ascii Two\nlines"},
        {"Exif.Iop.InteroperabilityIndex", "R98"},
    });
    const QList<ExifTagValue> tags = ReadExifTags(path);
    const auto valueOf = [&tags](ExifSection section, int number) {
        return valueIn(tags, section, number);
    };
    EXPECT_EQ(valueOf(ExifSection::Image, 0x0110), "Canon EOS 5D");
    EXPECT_EQ(valueOf(ExifSection::Details, 0x829d), "F5.6");
    EXPECT_EQ(valueOf(ExifSection::Details, 0x829a), "1/200 s");
    EXPECT_EQ(valueOf(ExifSection::Details, 0x920a), "50 mm");
    EXPECT_EQ(valueOf(ExifSection::Details, 0x8827), "400");
    EXPECT_EQ(valueOf(ExifSection::Details, 0x9286), "Two lines");
    EXPECT_EQ(valueOf(ExifSection::Interoperability, 0x0001), "R98");
}

TEST_F(ExifReaderTest, CoordinatesCarryTheirHemisphereAndTheOrientationNoComma) {
    // The direction is a field of its own, so the reader has to combine two tags to get a
    // coordinate's text.
    const QString path = picture({{"Exif.GPSInfo.GPSLatitude", "52/1 22/1 1050/100"},
                                  {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                  {"Exif.GPSInfo.GPSLongitude", "4/1 53/1 30/1"},
                                  {"Exif.GPSInfo.GPSLongitudeRef", "W"},
                                  {"Exif.Image.Orientation", "1"}});
    const QList<ExifTagValue> tags = ReadExifTags(path);
    const auto valueOf = [&tags](ExifSection section, int number) {
        return valueIn(tags, section, number);
    };
    // Just the start and the end are compared, which leaves the form of the minutes and seconds
    // between them open.
    EXPECT_TRUE(valueOf(ExifSection::Gps, 0x0002).endsWith(" S"))
        << valueOf(ExifSection::Gps, 2).toStdString();
    EXPECT_TRUE(valueOf(ExifSection::Gps, 0x0002).startsWith("52"))
        << valueOf(ExifSection::Gps, 2).toStdString();
    EXPECT_TRUE(valueOf(ExifSection::Gps, 0x0004).endsWith(" W"))
        << valueOf(ExifSection::Gps, 4).toStdString();
    // A comma would be mistaken for the one that ExifElementMaker puts between tags.
    EXPECT_EQ(valueOf(ExifSection::Image, 0x0112), "top-left");
}

// One field by its library key, the rational stored in it and the text expected for it.
struct RationalCase {
    const char* key;
    const char* stored;
    const char* expected;
};

TEST_F(ExifReaderTest, ExposureApertureAndFocalLengthReadAsPhotographersWriteThem) {
    // Exposures below a second are reduced to one over a whole number, so 10/2000 reads 1/200.
    // From one second on they are decimals, as 25/10 gives 2.5. Apertures and focal lengths drop a
    // zero fraction: 240/10 is 24.
    const RationalCase cases[] = {
        {"Exif.Photo.ExposureTime", "10/2000", "1/200 s"},
        {"Exif.Photo.ExposureTime", "1/3", "1/3 s"},
        {"Exif.Photo.ExposureTime", "2/1", "2 s"},
        {"Exif.Photo.ExposureTime", "25/10", "2.5 s"},
        {"Exif.Photo.FNumber", "8/1", "F8"},
        {"Exif.Photo.FNumber", "28/10", "F2.8"},
        {"Exif.Photo.FocalLength", "45/10", "4.5 mm"},
        {"Exif.Photo.FocalLength", "240/10", "24 mm"},
    };
    for (const RationalCase& c : cases) {
        const QList<ExifTagValue> tags = ReadExifTags(picture({{c.key, c.stored}}));
        // last() needs a list that is not empty.
        ASSERT_FALSE(tags.isEmpty()) << c.key;
        // Each picture is given a single field, so its tag is expected at the end, whatever
        // entries come before it.
        EXPECT_EQ(tags.last().value, QString(c.expected)) << c.key << " " << c.stored;
    }
}

TEST_F(ExifReaderTest, TagsKeepTheirSections) {
    const QList<ExifTagValue> tags = ReadExifTags(picture({
        {"Exif.Image.Make", "Maker"},
        {"Exif.Photo.DateTimeOriginal", "2024:03:15 14:30:05"},
        {"Exif.Iop.InteroperabilityIndex", "R98"},
        {"Exif.GPSInfo.GPSLatitudeRef", "N"},
        {"Exif.Thumbnail.Compression", "6"},
    }));
    QList<std::pair<ExifSection, int>> seen;
    for (const ExifTagValue& tag : tags)
        seen.append({tag.section, tag.number});
    // Interoperability and GPS both use number 0x0001 here, so the section must keep them apart.
    // Extra tags and the order of the list do not matter.
    for (const auto& expected :
         {std::pair{ExifSection::Image, 0x010f}, std::pair{ExifSection::Details, 0x9003},
          std::pair{ExifSection::Interoperability, 0x0001}, std::pair{ExifSection::Gps, 0x0001},
          std::pair{ExifSection::Thumbnail, 0x0103}})
        EXPECT_TRUE(seen.contains(expected)) << int(expected.first) << " " << expected.second;
}

// Whatever the file holds, the reader answers with empty results and never throws or crashes.
TEST_F(ExifReaderTest, UnreadablePicturesGiveEmptyResults) {
    const QString full = picture(
        {{"Exif.Photo.DateTimeOriginal", "2024:03:15 14:30:05"}, {"Exif.Image.Orientation", "6"}});
    const QByteArray bytes = test::readBytes(full);
    // The first quantization table marker comes after the metadata, so half this offset cuts
    // within it. The check below also catches a marker that was not found, as indexOf then gives
    // -1.
    const qsizetype exifEnd = bytes.indexOf("\xff\xdb");
    ASSERT_GT(exifEnd, 40);

    QByteArray random(4096, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // A JPEG start and an Exif segment header. The length 0x1000 is 4096 and counts its own two
    // bytes, so after the six of "Exif\0\0" it covers 4088 random bytes. The 4096 that follow are
    // enough, and the reader gets as far as parsing them.
    QByteArray jpegRandom = QByteArray("\xff\xd8\xff\xe1\x10\x00"
                                       "Exif\0\0",
                                       12) +
                            random;

    const std::pair<const char*, QByteArray> files[] = {
        {"random.jpg", random},
        {"random-exif.jpg", jpegRandom},
        {"cut-in-metadata.jpg", bytes.left(exifEnd / 2)},
        {"soi-only.jpg", bytes.left(2)},
        {"empty.jpg", QByteArray()},
        {"text.tif", QByteArray("II*\0garbage", 11)},
    };
    for (const auto& [name, content] : files)
        test::writeBytes(dir.filePath(name), content);
    QStringList paths;
    for (const auto& file : files)
        paths.append(dir.filePath(file.first));
    paths.append(dir.filePath("missing.jpg"));
    paths.append(dir.path()); // a folder

    for (const QString& path : paths) {
        // Orientation is empty here as well, not "0".
        for (ExifInfo item : {ExifInfo::DateTaken, ExifInfo::GpsPosition, ExifInfo::Orientation})
            EXPECT_EQ(ReadExifInfo(path, item), QString()) << path.toStdString();
        EXPECT_TRUE(ReadExifTags(path).isEmpty()) << path.toStdString();
    }
}

// The metadata after the Exif block is never read: a picture cut in its image data keeps its
// date taken.
TEST_F(ExifReaderTest, PictureCutInItsImageDataKeepsItsMetadata) {
    const QString path = picture({{"Exif.Photo.DateTimeOriginal", "2024:03:15 14:30:05"}});
    const QByteArray bytes = test::readBytes(path);
    // The last 40 bytes hold the end marker, the scan and the tail of a Huffman table, all well
    // behind the Exif block.
    test::writeBytes(path, bytes.left(bytes.size() - 40));
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QString("2024-03-15 14:30:05"));
}

// Every byte of the Exif block changed in turn: the reader may find less, but never fails.
TEST_F(ExifReaderTest, DamagedMetadataNeverEscapes) {
    const QString path = picture({{"Exif.Image.Model", "Canon EOS 5D"},
                                  {"Exif.Photo.DateTimeOriginal", "2024:03:15 14:30:05"},
                                  {"Exif.Photo.FNumber", "56/10"},
                                  {"Exif.GPSInfo.GPSLatitude", "52/1 22/1 3071/100"},
                                  {"Exif.GPSInfo.GPSLatitudeRef", "N"}});
    const QByteArray original = test::readBytes(path);
    const qsizetype exifStart = original.indexOf("Exif");
    const qsizetype exifEnd = original.indexOf("\xff\xdb");
    ASSERT_GT(exifStart, 0);
    QRandomGenerator generator(11);
    // The six bytes "Exif\0\0" are skipped, because the damage is meant for the data behind them
    // rather than for the mark that identifies the block.
    for (qsizetype at = exifStart + 6; at < exifEnd; ++at) {
        // Starting from the original each time keeps the damage to a single byte per round.
        QByteArray damaged = original;
        damaged[at] = char(generator.bounded(256));
        test::writeBytes(path, damaged);
        const QString taken = ReadExifInfo(path, ExifInfo::DateTaken);
        // A changed digit may give another date, but a date that is returned has the full form
        // "2024-03-15 14:30:05", 19 characters long.
        EXPECT_TRUE(taken.isEmpty() || taken.size() == 19) << at;
        for (const ExifTagValue& tag : ReadExifTags(path))
            EXPECT_FALSE(tag.value.contains(u'\n'));
    }
}
