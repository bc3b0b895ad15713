/*
 * Pins the byte layout of the 900-byte title record and of the older 520-byte one that can be
 * converted to it. Encoding is checked against literal bytes, decoding against records assembled
 * by hand, including foreign text encodings, junk in reserved space and length bytes beyond the
 * field. Texts that are too long are sent through both directions to show where they are cut.
 */
#include "core/startup/sgtitlerec.h"
#include "support/qstringprinter.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The length byte counts bytes, not characters, so text in UTF-8 must be passed in already
// encoded.
QByteArray pstr(const QByteArray& text) {
    return char(text.size()) + text;
}

SGTitleRec sample() {
    SGTitleRec rec;
    rec.STSelect = QStringLiteral(">>i");
    rec.STOld = QStringLiteral("IMG_0001.JPG");
    rec.STNew = QStringLiteral("Beach at dawn");
    rec.STError = QStringLiteral("6");
    // Four different bytes make the byte order visible: the record must hold 04 03 02 01.
    rec.STSubjIndex = 0x01020304;
    rec.STStage2 = true;
    rec.STEditAll = true;
    rec.STVersion = QStringLiteral("4.0.0.0");
    rec.STPrefix = QStringLiteral("Pre");
    rec.STSuffix = QStringLiteral("Suf");
    rec.STMarkDelete = true;
    return rec;
}

} // namespace

TEST(SGTitleRec, FieldsLieAtTheirOffsetsAndReservedBytesAreZero) {
    const QByteArray bytes = sample().encode();
    ASSERT_EQ(bytes.size(), 900);
    const struct {
        int offset;
        QByteArray bytes;
    } expected[] = {
        {0, pstr(">>i")},       {4, pstr("IMG_0001.JPG")}, {260, pstr("Beach at dawn")},
        {516, pstr("6")},       {520, "\x04\x03\x02\x01"}, {524, "\x01\x01"},
        {526, pstr("4.0.0.0")}, {537, pstr("Pre")},        {588, pstr("Suf")},
        {848, "\x01"},
    };
    // Each checked field is blanked in this copy, and what remains must be all zero. This catches
    // leftovers behind short texts as well as in the reserved ranges. Replacements keep the
    // length, so later offsets stay valid.
    QByteArray reserved = bytes;
    for (const auto& e : expected) {
        EXPECT_EQ(bytes.mid(e.offset, e.bytes.size()).toHex(), e.bytes.toHex()) << e.offset;
        reserved.replace(e.offset, e.bytes.size(), QByteArray(e.bytes.size(), '\0'));
    }
    EXPECT_EQ(reserved, QByteArray(900, '\0'));
}

TEST(SGTitleRec, HandMadeRecordReadsBack) {
    QByteArray bytes(900, '\0');
    // The replaced length must equal the new piece, here one length byte and one character;
    // otherwise all later fields would shift.
    bytes.replace(0, 2, pstr(">"));
    const QByteArray name = pstr("\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg");
    bytes.replace(4, name.size(), name);
    // A lone E9 byte is invalid as UTF-8, so decoding has to fall back to a single-byte reading,
    // which gives é.
    bytes.replace(260, 5, pstr("caf\xe9")); // not UTF-8: written by an earlier build
    bytes.replace(516, 2, pstr("3"));
    qToLittleEndian<qint32>(-1, bytes.data() + 520);
    bytes[525] = 1;
    bytes.replace(537, 3, pstr("pr"));
    bytes.replace(640, 5, "junk!"); // reserved bytes carry no meaning
    // STSubjIndex is left at its default, so this comparison also relies on that default being -1,
    // the value written at 520.
    SGTitleRec expected;
    expected.STSelect = QStringLiteral(">");
    expected.STOld = QStringLiteral("фото.jpg");
    expected.STNew = QStringLiteral("café");
    expected.STError = QStringLiteral("3");
    expected.STEditAll = true;
    expected.STPrefix = QStringLiteral("pr");
    EXPECT_EQ(SGTitleRec::decode(bytes), expected);
}

TEST(SGTitleRec, OverlongLengthBytesAreClamped) {
    QByteArray bytes(900, '\0');
    bytes.replace(0, 4, "\xff>>i");
    // The literal is split because a hex escape would otherwise swallow the digits after it.
    bytes.replace(516, 4,
                  "\xff"
                  "678");
    bytes.replace(537, 1, "\xff");
    // Only 50 of the 60 letters belong to the prefix, at 538 to 587. The rest run into the suffix
    // field at 588 and must not show up in the prefix.
    bytes.replace(538, 60, QByteArray(60, 'p'));
    const SGTitleRec rec = SGTitleRec::decode(bytes);
    EXPECT_EQ(rec.STSelect, QStringLiteral(">>i"));
    EXPECT_EQ(rec.STError, QStringLiteral("678"));
    EXPECT_EQ(rec.STPrefix, QString(50, QLatin1Char('p')));
}

TEST(SGTitleRec, TextsAreCutToTheirFields) {
    SGTitleRec rec;
    rec.STOld = QString(300, QLatin1Char('o'));
    rec.STPrefix = QString(60, QLatin1Char('p'));
    rec.STVersion = QStringLiteral("10.20.30.40");
    // Limits are in bytes and a character is never split: 255 bytes hold 127 whole two-byte
    // letters (254 bytes), and 50 bytes hold 12 four-byte ones (48 bytes).
    rec.STNew = QString(200, u'ж');                  // two bytes each
    rec.STSuffix = QStringLiteral("🎉").repeated(13); // four bytes each
    const SGTitleRec back = SGTitleRec::decode(rec.encode());
    EXPECT_EQ(back.STOld.size(), 255);
    EXPECT_EQ(back.STPrefix, QString(50, QLatin1Char('p')));
    EXPECT_EQ(back.STVersion, QStringLiteral("10.20.30.4"));
    EXPECT_EQ(back.STNew, QString(127, u'ж'));
    EXPECT_EQ(back.STSuffix, QStringLiteral("🎉").repeated(12));
}

TEST(OldSGTitleRec, LayoutAndConversion) {
    QByteArray bytes(520, '\0');
    bytes.replace(0, 4, pstr(">>i"));
    bytes.replace(4, 6, pstr("a.jpg"));
    bytes.replace(260, 4, pstr("sea"));
    bytes.replace(516, 2, pstr("2"));
    // The old error field has room for one character only, so the two flags sit at 518 and 519,
    // where the newer record still has error text.
    bytes[518] = 1;
    bytes[519] = 1;
    const OldSGTitleRec old = OldSGTitleRec::decode(bytes);
    EXPECT_EQ(old.encode(), bytes);

    SGTitleRec expected;
    expected.STSelect = QStringLiteral(">>i");
    expected.STOld = QStringLiteral("a.jpg");
    expected.STNew = QStringLiteral("sea");
    expected.STError = QStringLiteral("2");
    // The old layout has no subject index and no version, so conversion sets the index to -1 and
    // takes the version from its argument.
    expected.STSubjIndex = -1;
    expected.STStage2 = true;
    expected.STEditAll = true;
    expected.STVersion = QStringLiteral("4.0.0.0");
    EXPECT_EQ(old.converted(QStringLiteral("4.0.0.0")), expected);
}
