#include "core/titles/exiffixtures.h"
#include "core/titles/exiftagnames.h"
#include "core/titles/exiftags.h"
#include "core/titles/titleprinters.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Fills the description from the name through MakeNameSafe, the same rule GetExifTags is tested
// for, so whole records can be compared.
ExifElRec tag(qint32 number, const QString& name, const QString& value = {},
              bool selected = false) {
    ExifElRec rec;
    rec.ElTagnbr = number;
    rec.ElTag = name;
    rec.ElUserTag = MakeNameSafe(name);
    rec.ElValue = value;
    rec.ElSelected = selected ? ExifElRec::kSelected : ExifElRec::kUnselected;
    return rec;
}

QStringList namesOf(const ExifTagList& tags) {
    QStringList names;
    for (const ExifElRec& rec : tags)
        names.append(rec.ElTag);
    return names;
}

} // namespace

TEST(MakeNameSafe, ReplacesWhatFileNamesCannotHold) {
    EXPECT_EQ(MakeNameSafe("1/200"), "1-200");
    EXPECT_EQ(MakeNameSafe("2024:03:15 14:30:05"), "2024;03;15 14;30;05");
    // The double quote becomes an apostrophe and the colon above a semicolon; the other characters
    // replaced here become dashes.
    EXPECT_EQ(MakeNameSafe(R"(a\b*c?d<e>f|g"h)"), "a-b-c-d-e-f-g'h");
    EXPECT_EQ(MakeNameSafe("Canon EOS 5D"), "Canon EOS 5D");
}

TEST(ExifTagName, NamesKnownTagsPerSectionAndNumbersTheOthers) {
    EXPECT_EQ(ExifTagName(ExifSection::Interoperability, 0x0001), "Interop index");
    EXPECT_EQ(ExifTagName(ExifSection::Gps, 0x0001), "GPS latitude ref");
    EXPECT_EQ(ExifTagName(ExifSection::Details, 0x829a), "Exposure time");
    EXPECT_EQ(ExifTagName(ExifSection::Gps, 0x001d), "ttGPSDateStamp");
    EXPECT_EQ(ExifTagName(ExifSection::Thumbnail, 0x0201), "JPEG data offset");
    // An unnamed tag gets a dollar sign and its number as four lowercase hex digits, padded with
    // zeros as in "$0110".
    EXPECT_EQ(ExifTagName(ExifSection::Details, 0xa500), "$a500");
    // The number has a name in Details, but a name does not carry over to another section.
    EXPECT_EQ(ExifTagName(ExifSection::Image, 0x829a), "$829a");
    EXPECT_EQ(ExifTagName(ExifSection::Other, 0x0110), "$0110");
}

TEST(GetExifTags, ListsNamedTagsOfAPictureUnselected) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.jpg");
    test::writeJpegWithExif(path, {{"Exif.Image.Model", "Canon EOS 5D"},
                                   {"Exif.Photo.ExposureTime", "1/200"},
                                   {"Exif.Photo.Gamma", "22/10"}, // 0xa500: no name
                                   {"Exif.Iop.InteroperabilityIndex", "R98"},
                                   {"Exif.GPSInfo.GPSLatitudeRef", "N"}});
    const ExifTagList tags = GetExifTags(path);
    // Tags that would show just a number are left out of the list.
    EXPECT_FALSE(namesOf(tags).contains("$a500"));
    EXPECT_TRUE(namesOf(tags).contains("Interop index"));
    EXPECT_TRUE(namesOf(tags).contains("GPS latitude ref"));
    for (const ExifElRec& rec : tags) {
        EXPECT_FALSE(rec.isSelected());
        EXPECT_EQ(rec.ElUserTag, MakeNameSafe(rec.ElTag));
    }
    const auto exposure = std::find_if(tags.cbegin(), tags.cend(),
                                       [](const ExifElRec& rec) { return rec.ElTagnbr == 0x829a; });
    // Guards the dereference below when the tag is not found.
    ASSERT_NE(exposure, tags.cend());
    EXPECT_EQ(*exposure, tag(0x829a, "Exposure time", "1/200 s"));
}

TEST(GetExifTags, CutsLongValuesToTheRecordsCapacity) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.jpg");
    const std::string longText(300, 'x');
    // ExifFields holds bare pointers, so longText has to live through this call.
    test::writeJpegWithExif(path, {{"Exif.Image.ImageDescription", longText.c_str()}});
    const ExifTagList tags = GetExifTags(path);
    ASSERT_EQ(tags.size(), 1);
    EXPECT_EQ(tags[0].ElValue, QString(200, u'x'));
}

TEST(GetExifOfAllPics, TakesEveryTagOnceWithItsFirstValue) {
    QTemporaryDir dir;
    test::writeJpegWithExif(dir.filePath("a.jpg"), {{"Exif.Image.Model", "First"}});
    test::writeBytes(dir.filePath("b.jpg"), "not a picture");
    test::writeJpegWithExif(dir.filePath("c.jpg"),
                            {{"Exif.Image.Model", "Second"}, {"Exif.Image.Make", "Maker"}});
    int pictures = 0;
    const ExifTagList all = GetExifOfAllPics(dir.path(), {"a.jpg", "b.jpg", "c.jpg", "gone.jpg"},
                                             {}, [&pictures] { ++pictures; });
    EXPECT_EQ(pictures, 4);
    const auto at = [&all](const QString& name) {
        return all.at(namesOf(all).indexOf(name)).ElValue;
    };
    ASSERT_EQ(namesOf(all).count("Model"), 1);
    EXPECT_EQ(at("Model"), "First");
    EXPECT_EQ(at("Make"), "Maker");
    EXPECT_LT(namesOf(all).indexOf("Model"), namesOf(all).indexOf("Make"));
}

TEST(MergePictureTags, ShowsThePicturesValuesAndAppendsItsNewTags) {
    // Number 0x0001 occurs under two names, so a match needs both number and name.
    ExifTagList database = {tag(0x0110, "Model", "", true), tag(0x0001, "Interop index"),
                            tag(0x829d, "FNumber")};
    const ExifTagList picture = {tag(0x0001, "GPS latitude ref", "North", true),
                                 tag(0x0110, "Model", "Canon"),
                                 tag(0x0001, "Interop index", "R98")};
    EXPECT_EQ(MergePictureTags(database, picture), 1);
    // Known tags keep their place and selection and take the picture's value. The new tag goes to
    // the end unselected, although the picture's record was selected.
    EXPECT_EQ(database,
              (ExifTagList{tag(0x0110, "Model", "Canon", true), tag(0x0001, "Interop index", "R98"),
                           tag(0x829d, "FNumber"), tag(0x0001, "GPS latitude ref", "North")}));
    // The first merge added the new tag, so repeating it finds nothing to add.
    EXPECT_EQ(MergePictureTags(database, picture), 0);
}

TEST(MoveSelectedToTop, KeepsTheOrderWithinBothGroups) {
    // The selected b and d move ahead of a and c, and neither pair changes its own order.
    ExifTagList tags = {tag(1, "a"), tag(2, "b", "", true), tag(3, "c"), tag(4, "d", "", true)};
    MoveSelectedToTop(tags);
    EXPECT_EQ(namesOf(tags), QStringList({"b", "d", "a", "c"}));
}

TEST(TagDescriptionRefusal, RefusesEmptyDescriptionsAndIllegalCharacters) {
    // An empty answer means the description is accepted; otherwise the answer is the message.
    EXPECT_EQ(TagDescriptionRefusal("Camera"), QString());
    EXPECT_EQ(TagDescriptionRefusal(""), "A tag description cannot be empty");
    EXPECT_EQ(
        TagDescriptionRefusal("F/stop"),
        R"(A tag description cannot contain any of the following characters: / \ : * ? " < > |)");
}
