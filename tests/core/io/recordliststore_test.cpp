/*
 * Tests RecordListStore, which keeps the records of a file as a list in memory, using a tiny
 * record type made for the purpose. Two ways of changing the list are kept apart: edits in memory
 * reach the file only with write, while append and writeAt change file and list together. The
 * tests compare both sides after each kind of change, and check that a failed operation gives an
 * error text and leaves the list as it was.
 */
#include "core/io/fields.h"
#include "core/io/recordliststore.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// A record of three bytes: a text of at most two characters.
struct Tag {
    // One length byte and two bytes of text.
    static constexpr int kSize = 3;

    QString text;

    QByteArray encode() const {
        RecordWriter writer(kSize);
        writer.setString(0, 2, text);
        return writer.bytes();
    }
    static Tag decode(QByteArrayView bytes) { return {RecordReader(bytes).string(0, 2)}; }

    // Lets the tests compare whole lists of tags with EXPECT_EQ.
    bool operator==(const Tag&) const = default;
};

using Tags = QList<Tag>;

// The file holding the tags, made by hand.
QByteArray fileOf(const QList<const char*>& texts) {
    // Built without RecordWriter, so the expected bytes do not depend on the code that Tag::encode
    // uses. "c" becomes the bytes 1, 'c', 0.
    QByteArray bytes;
    for (const char* text : texts)
        bytes += char(qstrlen(text)) + QByteArray(text).leftJustified(2, '\0');
    return bytes;
}

// A list that takes new entries in memory, the way a kind of list may allow.
class TagList : public RecordListStore<Tag> {
public:
    using RecordListStore::RecordListStore;
    // Changes the list only; the file does not see the entry until write is called.
    void add(const QString& text) { editableEntries().append({text}); }
};

// The file operations of a list, each writing a record of its own where it takes one.
using Operation = bool (*)(TagList&);
bool readAll(TagList& list) {
    return list.read();
}
bool readOrCreate(TagList& list) {
    return list.readOrCreate();
}
bool writeWhole(TagList& list) {
    return list.write();
}
bool appendOne(TagList& list) {
    return list.append({"zz"});
}
// Replaces the first record, or adds one when the list is empty, because index 0 is then the index
// after the last record.
bool writeFirst(TagList& list) {
    return list.writeAt(0, {"zz"});
}

class RecordListStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only a name at first: a test that needs the file has to make it.
    QString path = dir.filePath("tags.dat");
};

TEST_F(RecordListStoreTest, EditsStayInMemoryUntilTheWholeListIsWritten) {
    writeBytes(path, fileOf({"aa", "bb", "c", "dd"}));
    TagList list(path);
    ASSERT_TRUE(list.read());
    EXPECT_EQ(list.entries(), (Tags{{"aa"}, {"bb"}, {"c"}, {"dd"}}));

    // The indexes may be unsorted and repeated, and they refer to the list before the removal:
    // "dd" and "aa" go, and the second 3 removes nothing more. Removing one by one in the given
    // order would go wrong.
    list.removeAt({3, 0, 3});
    list.add("ee");
    EXPECT_EQ(readBytes(path), fileOf({"aa", "bb", "c", "dd"}));

    ASSERT_TRUE(list.write());
    EXPECT_EQ(readBytes(path), fileOf({"bb", "c", "ee"})) << "the longer old file is replaced";
    TagList again(path);
    ASSERT_TRUE(again.read());
    EXPECT_EQ(again.entries(), (Tags{{"bb"}, {"c"}, {"ee"}}));
}

TEST_F(RecordListStoreTest, AppendsAndWritesInPlaceThroughTheFile) {
    TagList list(path);
    ASSERT_TRUE(list.readOrCreate());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(list.count(), 0);

    ASSERT_TRUE(list.append({"aa"}));
    ASSERT_TRUE(list.append({"bb"}));
    ASSERT_TRUE(list.writeAt(0, {"cc"}));
    ASSERT_TRUE(list.writeAt(2, {"dd"})) << "the index after the last record appends";
    // Three records are in the file now, so index 4 would leave a gap at 3.
    EXPECT_FALSE(list.writeAt(4, {"ee"}));
    EXPECT_FALSE(list.errorString().isEmpty());

    const Tags expected{{"cc"}, {"bb"}, {"dd"}};
    EXPECT_EQ(list.entries(), expected);
    EXPECT_EQ(readBytes(path), fileOf({"cc", "bb", "dd"}));
    TagList existing(path);
    ASSERT_TRUE(existing.readOrCreate());
    EXPECT_EQ(existing.entries(), expected) << "an existing file is read, not emptied";
}

TEST_F(RecordListStoreTest, AFileChangedElsewhereIsReadAgainSoIndexesNameItsRecords) {
    struct Case {
        const char* name;
        QByteArray changedTo;
        Tags expected;
    };
    const Case cases[] = {
        {"grown", fileOf({"aa", "bb", "cc"}), {{"aa"}, {"bb"}, {"cc"}, {"zz"}}},
        {"shrunk", {}, {{"zz"}}},
    };
    for (const Case& c : cases) {
        writeBytes(path, fileOf({"aa", "bb"}));
        TagList list(path);
        ASSERT_TRUE(list.read());
        // Stands for another writer that changes the file after the list was read.
        writeBytes(path, c.changedTo);

        // The list in memory still has two entries. In the grown case "zz" must become the fourth
        // record; adding it by the old count would overwrite "cc".
        ASSERT_TRUE(list.append({"zz"})) << c.name;

        EXPECT_EQ(list.entries(), c.expected) << c.name;
        EXPECT_EQ(readBytes(path), c.changedTo + fileOf({"zz"})) << c.name;
    }
}

TEST_F(RecordListStoreTest, ATrailingPartialRecordIsIgnoredAndAppendedOver) {
    // Eight of nine bytes remain, so the third record lacks its last byte.
    writeBytes(path, fileOf({"aa", "bb", "cc"}).chopped(1));
    TagList list(path);
    ASSERT_TRUE(list.read());
    EXPECT_EQ(list.entries(), (Tags{{"aa"}, {"bb"}}));

    ASSERT_TRUE(list.append({"dd"}));
    // "dd" starts at offset 6, where the incomplete record was, and the file is a whole number of
    // records again.
    EXPECT_EQ(readBytes(path), fileOf({"aa", "bb", "dd"}));
    EXPECT_EQ(list.entries(), (Tags{{"aa"}, {"bb"}, {"dd"}}));
}

TEST_F(RecordListStoreTest, AFileThatCannotBeUsedGivesTheErrorTextAndKeepsTheList) {
    const QString folder = dir.filePath("folder.dat");
    // A folder at the place of the file cannot be read or written as one, whatever the rights of
    // the user.
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString unreachable = dir.filePath("missing/tags.dat");
    struct Case {
        const char* name;
        QString path;
        Operation operation;
    };
    const Case cases[] = {
        {"read a folder", folder, readAll},
        {"open a folder", folder, readOrCreate},
        {"write over a folder", folder, writeWhole},
        {"append to a folder", folder, appendOne},
        {"write into a folder", folder, writeFirst},
        {"create in a missing folder", unreachable, readOrCreate},
        {"write in a missing folder", unreachable, writeWhole},
        {"append to a missing file", path, appendOne},
    };
    for (const Case& c : cases) {
        TagList list(c.path);
        // One entry known only in memory: an operation that cleared the list or added its record
        // before failing would show in the comparison below.
        list.add("aa");

        EXPECT_FALSE(c.operation(list)) << c.name;

        EXPECT_FALSE(list.errorString().isEmpty()) << c.name;
        EXPECT_EQ(list.entries(), Tags{{"aa"}}) << c.name;
    }
    EXPECT_FALSE(QFile::exists(path)) << "appending never makes a missing file";
}

// The file is read-only and sits in a locked folder, so neither writing into it nor replacing
// it works, also for the superuser.
TEST_F(RecordListStoreTest, AReadOnlyFileIsReadButNeverWritten) {
    const QString folder = dir.filePath("locked");
    const QString lockedPath = folder + "/tags.dat";
    ASSERT_TRUE(QDir().mkdir(folder));
    writeBytes(lockedPath, fileOf({"aa"}));
    test::makeReadOnly(lockedPath);
    const test::LockedFolder locked(folder);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    for (const Operation write : {writeWhole, appendOne, writeFirst}) {
        TagList list(lockedPath);
        ASSERT_TRUE(list.read());
        // Makes the list differ from the file, so that a whole write that did get through would
        // change the bytes compared below.
        list.add("bb");

        EXPECT_FALSE(write(list));

        EXPECT_FALSE(list.errorString().isEmpty());
        EXPECT_EQ(readBytes(lockedPath), fileOf({"aa"}));
    }
}

} // namespace
