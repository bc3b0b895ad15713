/*
 * Checks how the selected Exif tags of a picture become one text for use in names. Each test gives
 * an ExifElementMaker a tag list and two switches, the first turning it on and the second marking
 * tags the picture lacks, then compares what MakeExifElement returns. The fixture writes a new
 * picture in its own temporary folder for each test, so no test depends on another.
 */
#include "core/titles/exifelement.h"
#include "core/titles/exiffixtures.h"
#include "support/qstringprinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

ExifElRec selected(qint32 number, const char* name, const char* description) {
    ExifElRec rec;
    rec.ElTagnbr = number;
    rec.ElTag = name;
    rec.ElUserTag = description;
    rec.ElSelected = ExifElRec::kSelected;
    return rec;
}

class ExifElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeJpegWithExif(path, {{"Exif.Image.Model", "Canon EOS 5D"},
                                       {"Exif.Photo.FNumber", "56/10"},
                                       {"Exif.Photo.ExposureTime", "1/200"},
                                       {"Exif.Photo.DateTimeOriginal", "2024:03:15 14:30:05"}});
    }

    QTemporaryDir dir;
    // Built from dir, so it has to stay declared below it.
    QString path = dir.filePath("p.jpg");
    const ExifElRec model = selected(0x0110, "Model", "Model");
    const ExifElRec fNumber = selected(0x829d, "FNumber", "F");
    const ExifElRec lens = selected(0xa434, "LensModel", "Lens");
};

} // namespace

TEST_F(ExifElementTest, JoinsTheSelectedTagsInListOrder) {
    EXPECT_EQ(ExifElementMaker({model, fNumber}, true, false).MakeExifElement(path),
              "Model-Canon EOS 5D,F-F5.6");
    EXPECT_EQ(ExifElementMaker({fNumber, model}, true, false).MakeExifElement(path),
              "F-F5.6,Model-Canon EOS 5D");
}

TEST_F(ExifElementTest, ValuesAreMadeSafeForNames) {
    const ExifElementMaker maker(
        {selected(0x829a, "Exposure time", "Exp"), selected(0x9003, "DateTimeOriginal", "Taken")},
        true, false);
    // The slash of "1/200 s" becomes a dash and the colons of the date become semicolons. The dash
    // after "Exp" joins description and value.
    EXPECT_EQ(maker.MakeExifElement(path), "Exp-1-200 s,Taken-2024;03;15 14;30;05");
}

TEST_F(ExifElementTest, MissingTagsAreMarkedOnlyOnRequest) {
    EXPECT_EQ(ExifElementMaker({lens, fNumber}, true, true).MakeExifElement(path),
              "Lens-na,F-F5.6");
    // The absent lens leaves no comma behind, and a list with no tag found gives an empty text.
    EXPECT_EQ(ExifElementMaker({lens, fNumber}, true, false).MakeExifElement(path), "F-F5.6");
    EXPECT_EQ(ExifElementMaker({lens}, true, false).MakeExifElement(path), "");
    // A file that is gone counts as a picture without tags.
    EXPECT_EQ(ExifElementMaker({lens}, true, true).MakeExifElement(dir.filePath("gone.jpg")),
              "Lens-na");
}

TEST_F(ExifElementTest, TagsAreKnownByNumberAndName) {
    // The same number in another section is another tag.
    const ExifElRec interop = selected(0x0110, "Interop index", "I");
    // The picture's 0x0110 is Model, so the number alone must not bring in "Canon EOS 5D".
    EXPECT_EQ(ExifElementMaker({interop}, true, true).MakeExifElement(path), "I-na");
}

TEST_F(ExifElementTest, IsEmptyWhenSwitchedOffOrNothingIsSelected) {
    ExifElRec unselected = model;
    unselected.ElSelected = ExifElRec::kUnselected;
    EXPECT_FALSE(ExifElementMaker({model}, false, true).isUsed());
    EXPECT_EQ(ExifElementMaker({model}, false, true).MakeExifElement(path), "");
    // The switch is on here, but without a selected tag the maker still counts as unused.
    EXPECT_FALSE(ExifElementMaker({unselected}, true, true).isUsed());
    EXPECT_EQ(ExifElementMaker({unselected}, true, true).MakeExifElement(path), "");
    EXPECT_TRUE(ExifElementMaker({model}, true, false).isUsed());
}
