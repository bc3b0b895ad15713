#include "core/io/recordfile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

class RecordFileTest : public ::testing::Test {
protected:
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
    EXPECT_FALSE(file.writeAt(3, "dddd"));
    // Each record is in the file at once, not only when the file is let go.
    EXPECT_EQ(test::readBytes(path), QByteArray("ccccbbbb"));
    file.release();
    ASSERT_TRUE(file.writeAt(2, "eeee"));
    EXPECT_EQ(test::readBytes(path), QByteArray("ccccbbbbeeee"));
}

TEST_F(RecordFileTest, IgnoresATrailingPartialRecord) {
    test::writeBytes(path, "aaaabbbbcc");
    RecordFile file(path, 4);
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.readAll().value().size(), 2);
    ASSERT_TRUE(file.append("dddd"));
    EXPECT_EQ(test::readBytes(path), QByteArray("aaaabbbbdddd"));
}

TEST_F(RecordFileTest, RewriteReplacesTheWholeFile) {
    test::writeBytes(path, "aaaabbbbcccc");
    RecordFile file(path, 4);
    ASSERT_TRUE(file.rewrite({"zzzz"}));
    EXPECT_EQ(test::readBytes(path), QByteArray("zzzz"));
}

TEST_F(RecordFileTest, ReportsAMissingFile) {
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
    test::writeBytes(path, "abc");
    EXPECT_FALSE(file.read().has_value());
    EXPECT_FALSE(file.errorString().isEmpty());
    test::writeBytes(path, "abcdefgh");
    EXPECT_EQ(file.read().value(), QByteArray("abcdef")) << "bytes after the record are ignored";
}
