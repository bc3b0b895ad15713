#include "core/io/daycount.h"
#include "core/io/fields.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(RecordWriter, PlacesEachFieldAtItsOffset) {
    RecordWriter w(32);
    w.setBoolean(0, true);
    w.setString(1, 5, QStringLiteral("ab\u00e9"));
    w.setInt32(8, -2);
    w.setDate(16, 1.5);
    const QByteArray b = w.bytes();
    ASSERT_EQ(b.size(), 32);
    EXPECT_EQ(b.mid(0, 8), QByteArray("\x01\x03"
                                      "ab\xe9\0\0\0",
                                      8));
    EXPECT_EQ(b.mid(8, 4), QByteArray("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(b.mid(16, 8), QByteArray("\0\0\0\0\0\0\xf8\x3f", 8));
}

TEST(RecordWriter, CutsTextToCapacityAndClearsTheRest) {
    RecordWriter w(8);
    w.setString(0, 6, QStringLiteral("abcdef"));
    w.setString(0, 6, QStringLiteral("123456789"));
    EXPECT_EQ(w.bytes().mid(0, 7), QByteArray("\x06"
                                              "123456"));
    w.setString(0, 6, QStringLiteral("x"));
    EXPECT_EQ(w.bytes().mid(0, 7), QByteArray("\x01x\0\0\0\0\0", 7));
}

TEST(RecordReader, ReadsAHandMadeRecord) {
    const QByteArray b("\x01\x02hi\0\0\x07\0\0\0", 10);
    RecordReader r(b);
    EXPECT_TRUE(r.boolean(0));
    EXPECT_EQ(r.string(1, 4), QStringLiteral("hi"));
    EXPECT_EQ(r.int32(6), 7);
}

TEST(RecordReader, NeverReadsPastTheFieldOrTheRecord) {
    const QByteArray b("\xff"
                       "abcdef",
                       7);
    RecordReader r(b);
    EXPECT_EQ(r.string(0, 3), QStringLiteral("abc")) << "length byte clamped to the capacity";
    EXPECT_EQ(r.string(0, 255), QStringLiteral("abcdef")) << "clamped to the record";
    EXPECT_EQ(r.string(7, 3), QString());
    EXPECT_EQ(r.int32(5), 0);
    EXPECT_EQ(r.date(0), 0.0);
    EXPECT_FALSE(r.boolean(99));
    EXPECT_TRUE(r.boolean(1)) << "any non-zero byte is true";
}

TEST(DayCount, ConvertsBothWays) {
    struct Case {
        double days;
        QDateTime time;
    };
    const Case cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {45000.5, QDateTime(QDate(2023, 3, 15), QTime(12, 0))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daycount::toDateTime(c.days), c.time) << c.days;
        EXPECT_DOUBLE_EQ(daycount::fromDateTime(c.time), c.days);
    }
}

TEST(DayCount, RejectsValuesNoCalendarHolds) {
    EXPECT_FALSE(daycount::toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(daycount::toDateTime(1e300).isValid());
    EXPECT_EQ(daycount::toDateTime(1.9999999999).date(), QDate(1900, 1, 1));
}
