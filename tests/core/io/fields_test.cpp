/*
 * Pins down the byte layout of record fields and the conversion of day counts to dates.
 * RecordWriter fills a record of fixed size by offset and RecordReader takes values out again, so
 * the expected bytes are written by hand in places to keep an error shared by both from going
 * unnoticed. Text is stored as a length byte followed by UTF-8, cut to the capacity and padded
 * with zeros.
 */
#include "core/io/daycount.h"
#include "core/io/fields.h"
#include "core/io/fieldtext.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(RecordWriter, PlacesEachFieldAtItsOffset) {
    RecordWriter w(32);
    w.setBoolean(0, true);
    w.setString(1, 5, QStringLiteral("ab\u00e9"));
    w.setInt32(8, -2);
    // Numbers are stored with the lowest byte first: the double 1.5 is 0x3FF8000000000000, so its
    // f8 3f comes last.
    w.setDate(16, 1.5);
    const QByteArray b = w.bytes();
    ASSERT_EQ(b.size(), 32);
    EXPECT_EQ(b.mid(0, 8), QByteArray("\x01\x04"
                                      "ab\xc3\xa9\0\0",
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
    // Writing a shorter text over a longer one must zero the remainder, or bytes of the old text
    // would stay in the record.
    w.setString(0, 6, QStringLiteral("x"));
    EXPECT_EQ(w.bytes().mid(0, 7), QByteArray("\x01x\0\0\0\0\0", 7));
}

TEST(RecordWriter, CutsUtf8TextOnlyBetweenCharacters) {
    struct Case {
        QString text;
        int capacity;
        QByteArray stored;
    };
    const Case cases[] = {
        {u"фото"_s, 8, "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe"},
        {u"фото"_s, 7, "\xd1\x84\xd0\xbe\xd1\x82"}, // not the first byte of the last "о"
        {u"Ελλάδα"_s, 9, "\xce\x95\xce\xbb\xce\xbb\xce\xac"},
        {u"北京"_s, 5, "\xe5\x8c\x97"},
        {u"🎉ab"_s, 3, ""}, // not half of the surrogate pair
        {u"🎉ab"_s, 5,
         "\xf0\x9f\x8e\x89"
         "a"},
        {u"a\u00e9"_s, 2, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.capacity));
        // One byte more than the capacity, for the length byte.
        RecordWriter w(c.capacity + 1);
        w.setString(0, c.capacity, c.text);
        const QByteArray padding(c.capacity - c.stored.size(), '\0');
        EXPECT_EQ(w.bytes().toHex(), (char(c.stored.size()) + c.stored + padding).toHex());
        const QString back = RecordReader(w.bytes()).string(0, c.capacity);
        EXPECT_EQ(back, QString::fromUtf8(c.stored));
        EXPECT_TRUE(c.text.startsWith(back));
        EXPECT_EQ(fieldtext::fitted(c.text, c.capacity), back);
        // A text fits exactly when nothing had to be cut from it.
        EXPECT_EQ(fieldtext::fits(c.text, c.capacity), back == c.text);
    }
}

// The choice is made for the field as a whole: bytes that form valid UTF-8 are read as such, and
// one invalid sequence makes the entire field Windows-1252.
TEST(RecordReader, ReadsTextThatIsNotUtf8AsWindows1252) {
    const std::pair<QByteArray, QString> cases[] = {
        {"caf\xc3\xa9", u"café"_s},
        {"caf\xe9", u"café"_s}, // written by an earlier build
        {"\x80 \x93x\x94", u"€ “x”"_s},
        {"\xc3", u"Ã"_s},                // a sequence cut short
        {"\xc0\xaf", u"À¯"_s},           // an overlong form
        {"\xed\xa0\x80", u"í\u00a0€"_s}, // half a surrogate pair written as UTF-8
        {"\xef\xbb\xbf"
         "a",
         u"\ufeffa"_s}, // a byte-order mark is a character like any other
        {"\xf0\x9f\x8e\x89", u"🎉"_s},
    };
    for (const auto& [stored, text] : cases) {
        const QByteArray field = char(stored.size()) + stored;
        EXPECT_EQ(RecordReader(field).string(0, 255), text) << stored.toHex().toStdString();
    }
}

TEST(RecordReader, ReadsAHandMadeRecord) {
    // The boolean is at 0, the text with capacity 4 fills 1 to 5, and the number starts at 6.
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
    // Four bytes from offset 5 would need nine, and the record has seven. A number that does not
    // fit completely reads as zero, not as a part of its bytes.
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
    // Day 0 is 30 December 1899. In a negative count the fraction still runs forward from
    // midnight: -1.25 is one day back, then a quarter of a day on, 06:00 on the 29th.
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
    // This lies about nine microseconds before midnight at the end of 31 December 1899. Rounding
    // the time up has to carry into the date.
    EXPECT_EQ(daycount::toDateTime(1.9999999999).date(), QDate(1900, 1, 1));
}
