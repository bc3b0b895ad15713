#include "core/io/recordfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace tessaro;

class RecordFileTest : public ::testing::Test {
protected:
    // Declared before path, whose initializer uses it; members are initialized in the order of
    // their declaration.
    QTemporaryDir dir;
    QString path = dir.filePath("records.dat");
};

TEST_F(RecordFileTest, WritesReadsAndAppendsRecords) {
    RecordFile file(path, 4);
    EXPECT_FALSE(file.exists());
    ASSERT_TRUE(file.create());
    EXPECT_EQ(file.count(), 0);
    ASSERT_TRUE(file.append("aaaa"));
    ASSERT_TRUE(file.append("bbbb"));
    ASSERT_TRUE(file.writeAt(0, "cccc"));
    // With two records in the file, index 5 would leave a gap of undefined records, so the write
    // is refused.
    EXPECT_FALSE(file.writeAt(5, "dddd"));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_EQ(file.readAll().value(), (QList<QByteArray>{"cccc", "bbbb"}));
    EXPECT_EQ(file.readAt(1).value(), QByteArray("bbbb"));
    EXPECT_FALSE(file.readAt(2).has_value());
}

TEST_F(RecordFileTest, WritesThroughAFileKeptOpenAsThroughSingleOpenings) {
    RecordFile file(path, 4);
    EXPECT_FALSE(file.keepOpen()); // the file must exist
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(file.append("aaaa"));
    ASSERT_TRUE(file.keepOpen());
    ASSERT_TRUE(file.writeAt(1, "bbbb"));
    ASSERT_TRUE(file.writeAt(0, "cccc"));
    // The file holds two records, so index 3 would skip one. Keeping the file open does not loosen
    // that rule.
    EXPECT_FALSE(file.writeAt(3, "dddd"));
    // Each record is in the file at once, not only when the file is let go.
    EXPECT_EQ(test::readBytes(path), QByteArray("ccccbbbb"));
    file.release();
    // Writing works again after release without another keepOpen. Index 2 equals the count, so the
    // record is added at the end.
    ASSERT_TRUE(file.writeAt(2, "eeee"));
    EXPECT_EQ(test::readBytes(path), QByteArray("ccccbbbbeeee"));
}

TEST_F(RecordFileTest, IgnoresATrailingPartialRecord) {
    test::writeBytes(path, "aaaabbbbcc");
    RecordFile file(path, 4);
    // Ten bytes hold two records of four; the two bytes left over do not count.
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.readAll().value().size(), 2);
    // The new record goes to offset 8, over the leftover bytes. Placed at the end of the file, at
    // offset 10, it would be out of step with the record size and be read back wrongly.
    ASSERT_TRUE(file.append("dddd"));
    EXPECT_EQ(test::readBytes(path), QByteArray("aaaabbbbdddd"));
}

TEST_F(RecordFileTest, RewriteReplacesTheWholeFile) {
    test::writeBytes(path, "aaaabbbbcccc");
    RecordFile file(path, 4);
    ASSERT_TRUE(file.rewrite({"zzzz"}));
    EXPECT_EQ(test::readBytes(path), QByteArray("zzzz"));
}

// Records made one at a time reach the file whole across its blocks; a file that holds them
// already stays the very file it was.
TEST_F(RecordFileTest, RewriteUnlessHeldWritesEveryBlockAndLeavesAHeldFile) {
    constexpr int kCount = 2500; // more than two blocks
    int changed = -1;
    const auto record = [&changed](int index) {
        return QByteArray(1000, char(index == changed ? '#' : 'a' + index % 26));
    };
    QByteArray expected;
    for (int index = 0; index < kCount; ++index)
        expected += record(index);
    RecordFile file(path, 1000);
    ASSERT_TRUE(file.rewriteUnlessHeld(kCount, record));
    EXPECT_EQ(test::readBytes(path), expected);

    const auto inode = [this] {
        struct stat facts {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &facts), 0);
        return facts.st_ino;
    };
    test::writeBytes(path, expected); // the same bytes, written by another hand
    const ino_t held = inode();
    ASSERT_TRUE(file.rewriteUnlessHeld(kCount, record));
    EXPECT_EQ(inode(), held);

    changed = kCount - 1;
    ASSERT_TRUE(file.rewriteUnlessHeld(kCount, record));
    expected.replace(qsizetype(kCount - 1) * 1000, 1000, QByteArray(1000, '#'));
    EXPECT_EQ(test::readBytes(path), expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(RecordFileTest, ReportsAMissingFile) {
    // The folder itself does not exist, so create fails here as well as reading.
    RecordFile file(dir.filePath("missing/records.dat"), 4);
    EXPECT_FALSE(file.readAll().has_value());
    EXPECT_FALSE(RecordFile(path, 4).append("aaaa")) << "a missing file is not made again";
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.create());
}

TEST_F(RecordFileTest, OneRecordFileRefusesAShortFile) {
    OneRecordFile file(path, 6);
    EXPECT_FALSE(file.read().has_value());
    ASSERT_TRUE(file.write("abcdef"));
    EXPECT_EQ(file.read().value(), QByteArray("abcdef"));
    // Three of six bytes are no record: a short file gives an error, not a padded value.
    test::writeBytes(path, "abc");
    EXPECT_FALSE(file.read().has_value());
    EXPECT_FALSE(file.errorString().isEmpty());
    test::writeBytes(path, "abcdefgh");
    EXPECT_EQ(file.read().value(), QByteArray("abcdef")) << "bytes after the record are ignored";
}

// Every way into a record file refuses a FIFO at once (opening one to read would wait for a
// writer for good) and leaves it in place: nothing is read from it, written into it or put over
// it.
TEST_F(RecordFileTest, RefusesAFifoWithoutWaitingOrReplacingIt) {
    test::makeFifo(path);
    const struct {
        const char* name;
        std::function<bool(RecordFile&)> use;
    } uses[] = {
        {"read all",
         [](RecordFile& f) {
             return f.readAll().has_value();
         }},
        {"read each",
         [](RecordFile& f) {
             return f.readEach([](QByteArrayView) {});
         }},
        {"read at",
         [](RecordFile& f) {
             return f.readAt(0).has_value();
         }},
        {"write at",
         [](RecordFile& f) {
             return f.writeAt(0, "aaaa");
         }},
        {"append",
         [](RecordFile& f) {
             return f.append("aaaa");
         }},
        {"keep open",
         [](RecordFile& f) {
             return f.keepOpen();
         }},
        {"create",
         [](RecordFile& f) {
             return f.create();
         }},
        {"rewrite",
         [](RecordFile& f) {
             return f.rewrite({"aaaa"});
         }},
    };
    for (const auto& use : uses) {
        // A fresh object for each use, so the error text checked below comes from this use and not
        // from an earlier one.
        RecordFile file(path, 4);
        EXPECT_FALSE(use.use(file)) << use.name;
        EXPECT_FALSE(file.errorString().isEmpty()) << use.name;
        // Had the FIFO been replaced by an ordinary file, isFile would now be true.
        EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << use.name;
    }
    OneRecordFile one(path, 4);
    EXPECT_FALSE(one.read().has_value());
    EXPECT_FALSE(one.write("aaaa"));
    EXPECT_FALSE(one.errorString().isEmpty());
    EXPECT_FALSE(QFileInfo(path).isFile());
}

TEST_F(RecordFileTest, ReadEachHandsOverEveryRecordInOrderAcrossChunks) {
    QByteArray content;
    // The records run from "0000" to "0999" and all differ, so a lost, repeated or swapped one
    // changes the collected bytes.
    for (int i = 0; i < 1000; ++i)
        content += QByteArray::number(i).rightJustified(4, '0');
    // The two extra bytes are an incomplete record and must not reach the callback.
    test::writeBytes(path, content + "99");
    QByteArray seen;
    ASSERT_TRUE(RecordFile(path, 4).readEach([&](QByteArrayView record) { seen += record; }));
    EXPECT_EQ(seen, content);
}

// A damaged file far larger than its use can explain is refused by its size, unread: a sparse
// file of gigabytes costs neither time nor memory.
TEST_F(RecordFileTest, ReadEachRefusesMoreRecordsThanAllowedUnread) {
    test::writeBytes(path, {});
    QFile sparse(path);
    // 4 GiB are 2^30 records of four bytes, against a limit of 1000. The cast is needed because
    // the shift would overflow an int.
    ASSERT_TRUE(sparse.resize(qint64(4) << 30));
    RecordFile file(path, 4);
    int visited = 0;
    EXPECT_FALSE(file.readEach([&](QByteArrayView) { ++visited; }, 1000));
    EXPECT_EQ(visited, 0);
    EXPECT_FALSE(file.errorString().isEmpty());

    // 4000 bytes are exactly 1000 records: the limit itself is still allowed. The counter is still
    // 0 from the refused call, so it counts this pass alone.
    ASSERT_TRUE(sparse.resize(4000));
    EXPECT_TRUE(file.readEach([&](QByteArrayView) { ++visited; }, 1000));
    EXPECT_EQ(visited, 1000);
}
