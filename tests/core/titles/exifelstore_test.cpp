/*
 * Pins down the byte layout of a stored tag record and the behaviour of the file holding a list of
 * them. The ExifElRec tests compare 612-byte records at fixed offsets. The ExifElStore tests call
 * InitFExifEl on a path in a temporary folder, write a list, then read it back or ask whether it
 * must be built. Some records get a value first, to show that it is lost on the way.
 */
#include "core/titles/exifelstore.h"
#include "core/titles/titleprinters.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

ExifElRec tag(qint32 number, const char* name, const char* description, bool selected) {
    ExifElRec rec;
    rec.ElTagnbr = number;
    rec.ElTag = name;
    rec.ElUserTag = description;
    rec.ElSelected = selected ? ExifElRec::kSelected : ExifElRec::kUnselected;
    return rec;
}

} // namespace

TEST(ExifElRec, FieldsLieAtTheirOffsetsAndTheValueIsNeverStored) {
    ExifElRec rec = tag(0x829d, "FNumber", "F", true);
    rec.ElValue = "F5.6";
    const QByteArray bytes = rec.encode();
    ASSERT_EQ(bytes.size(), 612);
    // The number is stored low byte first: 0x829d gives 9d 82 00 00. The explicit size keeps the
    // zero bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x9d\x82\0\0", 4));
    // A length byte precedes each text. The literal is split because in "\x011" the digit would
    // belong to the hex escape.
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("\x01"
                                          "1"));
    EXPECT_EQ(bytes.mid(6, 8), QByteArray("\x07"
                                          "FNumber"));
    EXPECT_EQ(bytes.mid(207, 2), QByteArray("\x01"
                                            "F"));
    // The value's 204 bytes, 408 to 611, stay zero although ElValue was set above.
    EXPECT_EQ(bytes.mid(408), QByteArray(204, '\0'));

    QByteArray made(612, '\0');
    made.replace(0, 4, QByteArray("\x01\x00\x00\x00", 4));
    made.replace(4, 2,
                 QByteArray("\x01"
                            "0"));
    made.replace(6, 17,
                 QByteArray("\x10"
                            "GPS latitude ref"));
    made.replace(207, 4,
                 QByteArray("\x03"
                            "Lat"));
    made.replace(408, 5,
                 QByteArray("\x04"
                            "Nord"));
    made[211] = '\xff'; // beyond the description's length
    EXPECT_EQ(ExifElRec::decode(made), tag(1, "GPS latitude ref", "Lat", false));
}

TEST(ExifElRec, LengthBytesAboveTheCapacityAreClamped) {
    QByteArray made(612, 'x');
    // All three lengths claim 255, but the fields hold 1, 200 and 200 characters. Without the
    // clamp a text would run into the next field.
    made[4] = '\xff';
    made[6] = '\xff';
    made[207] = '\xff';
    const ExifElRec rec = ExifElRec::decode(made);
    EXPECT_EQ(rec.ElSelected, "x");
    EXPECT_EQ(rec.ElTag.size(), 200);
    EXPECT_EQ(rec.ElUserTag.size(), 200);
    EXPECT_EQ(rec.ElValue, QString());
}

TEST(ExifElStore, AMissingOrEmptyDatabaseMustBeBuilt) {
    QTemporaryDir dir;
    ExifElStore store(dir.filePath("ExifEl.dat"));
    ASSERT_TRUE(store.InitFExifEl());
    EXPECT_TRUE(QFile::exists(store.path()));
    EXPECT_TRUE(store.mustBuild());

    ASSERT_TRUE(store.WriteFExifEl({tag(0x0110, "Model", "Model", false)}));
    EXPECT_FALSE(store.mustBuild());
    // A second store on the same path can know of the record only through the file.
    ExifElStore reopened(store.path());
    ASSERT_TRUE(reopened.InitFExifEl());
    EXPECT_FALSE(reopened.mustBuild());
    reopened.requestRebuild();
    EXPECT_TRUE(reopened.mustBuild());

    ASSERT_TRUE(reopened.WriteFExifEl({}));
    EXPECT_TRUE(reopened.mustBuild());
}

TEST(ExifElStore, ReadsAllOrOnlySelectedTagsInFileOrder) {
    QTemporaryDir dir;
    ExifElStore store(dir.filePath("ExifEl.dat"));
    ASSERT_TRUE(store.InitFExifEl());
    const ExifTagList tags = {tag(0x0110, "Model", "Camera", true),
                              tag(0x0001, "Interop index", "Interop", false),
                              tag(0x829d, "FNumber", "F", true)};
    ExifTagList withValues = tags;
    withValues[0].ElValue = "Canon";
    ASSERT_TRUE(store.WriteFExifEl(withValues));
    // These seven bytes are less than one 612-byte record, so reading has to leave them out.
    test::writeBytes(store.path(), test::readBytes(store.path()) + "partial");

    EXPECT_EQ(store.GetAllExifFile(false), tags);
    EXPECT_EQ(store.GetAllExifFile(true), (ExifTagList{tags[0], tags[2]}));
}
