#include "core/retitle/syncextensions.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// A record is a length byte, up to ten bytes of text from offset 1 and the check state at offset
// 11. The extension may have at most ten bytes, since a longer one would run into the check state.
// Replacing as many bytes as are put in keeps the size at kSize.
QByteArray recordBytes(const char* extension, bool active) {
    QByteArray bytes(SyncExtRec::kSize, '\0');
    bytes[0] = char(qstrlen(extension));
    bytes.replace(1, int(qstrlen(extension)), extension);
    bytes[11] = active ? 1 : 0;
    return bytes;
}

TEST(SyncExtRecTest, LayoutHoldsTheExtensionAndItsCheckState) {
    EXPECT_EQ((SyncExtRec{"xmp", true}.encode()), recordBytes("xmp", true));
    EXPECT_EQ((SyncExtRec{"thm", false}.encode()), recordBytes("thm", false));

    QByteArray hostile = recordBytes("abcdefghij", true);
    // The length is cut to the ten bytes of the field, so the text and the check state after it
    // are still read correctly.
    hostile[0] = char(200); // a length beyond the field
    EXPECT_EQ(SyncExtRec::decode(hostile), (SyncExtRec{"abcdefghij", true}));
    EXPECT_EQ(SyncExtRec::decode(recordBytes("xmp", false)), (SyncExtRec{"xmp", false}));
}

struct AddCase {
    const char* typed;
    ExtensionRefusal refusal;
    const char* added; // the entry appended when not refused
};

class AddExtension : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddExtension, RefusesPictureVideoRawTypesEmptyLongAndListedOnes) {
    const AddCase& c = GetParam();
    QTemporaryDir dir;
    SyncExtensions list(dir.filePath("SyncExt.dat"));
    ASSERT_EQ(list.Add(u"XMP"), ExtensionRefusal::None);

    EXPECT_EQ(list.Add(QString::fromUtf8(c.typed)), c.refusal);

    QList<SyncExtRec> expected{{"xmp", true}};
    if (c.refusal == ExtensionRefusal::None)
        expected.append({QString::fromUtf8(c.added), true});
    EXPECT_EQ(list.entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddExtension,
                         ::testing::Values(AddCase{"thm", ExtensionRefusal::None, "thm"},
                                           AddCase{" ..AAE  ", ExtensionRefusal::None, "aae"},
                                           AddCase{"abcdefghij", ExtensionRefusal::None,
                                                   "abcdefghij"},
                                           AddCase{"tiff", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"HEIC", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"cr2", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"mp4", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{" . . ", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"abcdefghijk", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"ФОТО", ExtensionRefusal::None, "фото"},
                                           // eight letters, but sixteen bytes
                                           AddCase{"фотограф", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{".JPG", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"jpeg", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"Wav", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"mov ", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"gif", ExtensionRefusal::NotAllowed, ""},
                                           AddCase{"xmp", ExtensionRefusal::AlreadyDefined, ""},
                                           AddCase{".Xmp", ExtensionRefusal::AlreadyDefined, ""}));

TEST(SyncExtensionsTest, RefusalTexts) {
    EXPECT_EQ(ExtensionRefusalText(ExtensionRefusal::NotAllowed),
              "Extensions supported by Tessaro are not allowed including the voice file "
              "extensions .wav and .mov.\r\nNo empty extension is permitted. The extension can "
              "not exceed the length of 10 characters.");
    EXPECT_EQ(ExtensionRefusalText(ExtensionRefusal::AlreadyDefined),
              "Extension already defined in list!");
    EXPECT_EQ(ExtensionRefusalText(ExtensionRefusal::None), "");
}

TEST(SyncExtensionsTest, TheFieldDropsIllegalCharactersAndKeepsLowerCase) {
    // The caret at 4 stands behind both the slash and the colon. Dropping these two moves it to 2,
    // between "m" and "p", where the user was typing.
    const IllegalCharGuardResult r = GuardExtensionField(u"X/m:P", 4);
    EXPECT_EQ(r.text, "xmp");
    EXPECT_EQ(r.caret, 2);
    EXPECT_TRUE(r.removed);
    // Lowering the case alone does not count as a removal.
    EXPECT_FALSE(GuardExtensionField(u"THM", 3).removed);
}

TEST(SyncExtensionsTest, OkWritesEveryEntryInListOrderWithItsCheckState) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SyncExt.dat");
    writeBytes(path, recordBytes("xmp", true) + recordBytes("thm", true) +
                         recordBytes("cr2", false) + recordBytes("dop", true));
    SyncExtensions list(path);
    ASSERT_TRUE(list.read());

    // The positions may come unsorted and repeated, and all refer to the list before the removal.
    // Entries 0 and 3, xmp and dop, go once each, which leaves thm at 0 and cr2 at 1 for the next
    // call.
    list.removeAt({3, 0, 3});
    list.setActive(1, true);
    ASSERT_EQ(list.Add(u"pp3"), ExtensionRefusal::None);
    ASSERT_TRUE(list.write());

    EXPECT_EQ(readBytes(path),
              recordBytes("thm", true) + recordBytes("cr2", true) + recordBytes("pp3", true));
}

TEST(SyncExtensionsTest, SuggestsCommonSideFileExtensionsNotListedYet) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SyncExt.dat");
    writeBytes(path, recordBytes("XMP", true) + recordBytes("nef", false));
    SyncExtensions list(path);
    ASSERT_TRUE(list.read());

    EXPECT_EQ(list.suggestions(), QStringList({"thm", "aae", "pp3", "dop"}));
    ASSERT_EQ(list.Add(u"pp3"), ExtensionRefusal::None);
    EXPECT_EQ(list.suggestions(), QStringList({"thm", "aae", "dop"}));
}

TEST(SyncExtensionsTest, WithoutOkTheFileKeepsItsEntries) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SyncExt.dat");
    writeBytes(path, recordBytes("xmp", true));
    SyncExtensions list(path);
    ASSERT_TRUE(list.read());
    // Neither removing nor adding touches the file; that happens in write, which is not called
    // here.
    list.removeAt({0});
    ASSERT_EQ(list.Add(u"thm"), ExtensionRefusal::None);

    EXPECT_EQ(readBytes(path), recordBytes("xmp", true));
}

TEST(SyncExtensionsTest, TheRunTakesTheActiveUsableEntriesInFileOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SyncExt.dat");
    writeBytes(path, recordBytes("XMP", true) + recordBytes("thm", false) + recordBytes("", true) +
                         recordBytes("../x", true) + recordBytes("cr2", true) +
                         recordBytes("aae", true) +
                         QByteArray("\x03"
                                    "dop"));
    SyncExtensions store(path);
    QStringList extensions{"wav", "mov"};

    ASSERT_TRUE(store.AddToSyncExt(extensions));

    // A raw type of an older list is left out: raw files follow their JPEG of their own accord.
    EXPECT_EQ(extensions, QStringList({"wav", "mov", "xmp", "aae"}));
}

TEST(SyncExtensionsTest, AnUnreadableFileIsReported) {
    QTemporaryDir dir;
    SyncExtensions store(dir.path()); // a folder, not a file
    QStringList extensions;
    // The read fails on a folder; the caller gets false with an error text, and its list stays
    // unchanged.
    EXPECT_FALSE(store.AddToSyncExt(extensions));
    EXPECT_FALSE(store.errorString().isEmpty());
    EXPECT_TRUE(extensions.isEmpty());
}

} // namespace
