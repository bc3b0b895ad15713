#include "core/dictionary/dicrecords.h"
#include "support/qstringprinter.h"
#include "support/recordbytes.h"

#include <gtest/gtest.h>

using namespace tessaro;

using test::expectOnlyBytes;
using test::pstr;

// The offsets follow from the field sizes, a length byte included: marker 2, title 256 and version
// 11 bytes put the source at 2 + 256 + 11 = 269.
TEST(DicRecords, AWordRecordPutsEachFieldAtItsOffsetAndReadsBack) {
    DicTitleFileRec rec;
    rec.title = QStringLiteral("Caf\u00E9 am Meer");
    rec.version = QStringLiteral("4.0.0.0");
    rec.source = DicSource::FreeText;
    const QByteArray bytes = rec.encode();
    ASSERT_EQ(bytes.size(), 552);
    expectOnlyBytes(bytes, {{0, QByteArray("\x01:", 2)},
                            {2, pstr("Caf\xC3\xA9 am Meer")},
                            {258, pstr("4.0.0.0")},
                            {269, pstr("N")}});
    EXPECT_EQ(DicTitleFileRec::decode(bytes), rec);
}

TEST(DicRecords, AHandMadeWordRecordIsReadWithReservedBytesIgnored) {
    QByteArray bytes(552, '\x07'); // reserved fields full of rubbish
    bytes.replace(0, 2, QByteArray("\x01:", 2));
    bytes.replace(2, 6, pstr("Zee\xE9")); // Windows-1252 from an earlier build
    bytes.replace(258, 6, pstr("3.2.0"));
    bytes.replace(269, 2, pstr("F"));
    const DicTitleFileRec rec = DicTitleFileRec::decode(bytes);
    EXPECT_EQ(rec.marker, ":");
    EXPECT_EQ(rec.title, QStringLiteral("Zee\u00E9"));
    EXPECT_EQ(rec.version, "3.2.0");
    EXPECT_EQ(rec.source, "F");
}

TEST(DicRecords, LengthBytesBeyondTheirFieldAreClampedAndLongTextsCut) {
    // With the length bytes set to 255, the title is exactly full, while marker, version and
    // source must come back as 1, 10 and 1. Taken at its word, the version's length would run on
    // through the source field.
    QByteArray bytes(552, 'x');
    bytes[0] = '\xff';
    bytes[2] = '\xff';
    bytes[258] = '\xff';
    bytes[269] = '\xff';
    const DicTitleFileRec rec = DicTitleFileRec::decode(bytes);
    EXPECT_EQ(rec.marker.size(), 1);
    EXPECT_EQ(rec.title.size(), 255);
    EXPECT_EQ(rec.version.size(), 10);
    EXPECT_EQ(rec.source.size(), 1);

    DicTitleFileRec longTitle;
    // Of the 255 bytes available, 127 characters use 254; the last byte would hold half a
    // character and is left out.
    longTitle.title = QString(200, QChar(0x00E9)); // 400 bytes of UTF-8
    const DicTitleFileRec back = DicTitleFileRec::decode(longTitle.encode());
    EXPECT_EQ(back.title, QString(127, QChar(0x00E9))) << "cut between two characters";
}

TEST(DicRecords, AnOldRecordConvertsToAWordRecordFromTheConversion) {
    // An old record is one length byte and 255 bytes of title, with nothing else to carry over.
    QByteArray bytes(256, '\0');
    bytes.replace(0, 6, pstr("Haven"));
    const PicTitleRecOld old = PicTitleRecOld::decode(bytes);
    EXPECT_EQ(old.PicTitle, "Haven");
    EXPECT_EQ(old.encode(), bytes);

    const DicTitleFileRec converted = old.converted(QStringLiteral("4.0.0.0-long-version"));
    EXPECT_EQ(converted.marker, ":");
    EXPECT_EQ(converted.title, "Haven");
    EXPECT_EQ(converted.version, "4.0.0.0-lo");
    EXPECT_EQ(converted.source, "A");
}

TEST(DicRecords, AContextRecordHoldsTheTitleAndItsFoldedLowerCaseForm) {
    const ContextDicRec rec = ContextDicRec::of(QStringLiteral("\u00C9t\u00E9 \u00E0 Paris"));
    EXPECT_EQ(rec.CTTitleLow, "ete a paris");
    const QByteArray bytes = rec.encode();
    // Two title fields of 256 bytes each, so the folded form starts at 256.
    ASSERT_EQ(bytes.size(), 512);
    expectOnlyBytes(bytes,
                    {{0, pstr("\xC3\x89t\xC3\xA9 \xC3\xA0 Paris")}, {256, pstr("ete a paris")}});
    EXPECT_EQ(ContextDicRec::decode(bytes), rec);

    // The cut happens when the record is made, before any encoding, so both fields already agree
    // in length.
    const ContextDicRec cut = ContextDicRec::of(QString(300, u'a'));
    EXPECT_EQ(cut.CTTitle.size(), 255);
    EXPECT_EQ(cut.CTTitleLow.size(), 255);
}

TEST(DicRecords, AMergeRecordPutsBothCountsAndFingerprintsAtTheirOffsetsAndReadsBack) {
    const ActiveMergeRec rec{3, 70000, QString(64, u'a'), QStringLiteral("0f1e")};
    const QByteArray bytes = rec.encode();
    ASSERT_EQ(bytes.size(), 138);
    expectOnlyBytes(bytes, {{0, test::le32(3)},
                            {4, test::le32(70000)},
                            {8, pstr(QByteArray(64, 'a'))},
                            {73, pstr("0f1e")}});
    EXPECT_EQ(ActiveMergeRec::decode(bytes), rec);
}
