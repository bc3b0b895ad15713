/*
 * Exercises the list of recently used prefixes together with the file behind it. Records are
 * encoded to fixed 120-byte blocks; InitF reads them into a table, trims and rewrites it, and Add
 * and DelEl then change file and table. The tests compare the file's bytes, the table and the
 * sorted drop-down texts, because these may differ on purpose. The clock is a lambda over a member
 * that the tests move forward, so times of use are exact.
 */
#include "core/io/daycount.h"
#include "core/subjects/picaffixlist.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/recordbytes.h"
#include "support/testfiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessaro;
using test::pstr;

namespace {

// A fixed start keeps the stored times the same in every run.
const QDateTime kStart(QDate(2024, 3, 15), QTime(10, 0));

double days(const QDateTime& when) {
    return daycount::fromDateTime(when);
}

// A prefix list over a temporary file with a clock the test moves.
class PicAffixListTest : public ::testing::Test {
protected:
    // Writes the file as given, one record a text, each used one hour after the one before.
    void writeFile(const QStringList& texts, const QByteArray& tail = {}) {
        QByteArray bytes;
        // Position in the list sets the time of use, so later texts are more recent.
        for (int i = 0; i < texts.size(); ++i)
            bytes += PicPrefixRec::used(texts[i], days(kStart.addSecs(3600 * i))).encode();
        test::writeBytes(path, bytes + tail);
    }

    QList<PicPrefixRec> onDisk() const {
        QList<PicPrefixRec> records;
        const QByteArray bytes = test::readBytes(path);
        // Only whole records are read; a shorter rest at the end is ignored.
        for (qsizetype at = 0; at + PicPrefixRec::kSize <= bytes.size(); at += PicPrefixRec::kSize)
            records.append(PicPrefixRec::decode(bytes.mid(at, PicPrefixRec::kSize)));
        return records;
    }
    QStringList diskTexts() const {
        QStringList texts;
        for (const PicPrefixRec& rec : onDisk())
            texts.append(rec.PPPrefix);
        return texts;
    }

    // The order of these members matters: the path is built from dir and the list takes the path,
    // so both must be initialised before it. The list's clock reads now through this whenever it
    // is called, which lets a test change the time after construction.
    QTemporaryDir dir;
    QString path = dir.filePath("PicPrefix.dat");
    QDateTime now = kStart.addDays(1);
    PicAffixList list{AffixKind::Prefix, path, [this] {
                          return now;
                      }};
};

} // namespace

TEST(PicPrefixRec, FieldsLieAtTheirOffsetsAndReadBack) {
    const double used = days(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
    const QByteArray bytes = PicPrefixRec::used(QStringLiteral("Zoo Ω"), used).encode();
    ASSERT_EQ(bytes.size(), 120);
    // The time is stored as an eight-byte little-endian double, whatever the machine's own byte
    // order.
    QByteArray date(8, '\0');
    qToLittleEndian(used, date.data());
    // A text field is a length byte and 50 bytes, so the lower-case copy starts at 51 and ends
    // before 102. The time lies at 104 to 111.
    test::expectOnlyBytes(bytes,
                          {{0, pstr("Zoo \xce\xa9")}, {51, pstr("zoo \xcf\x89")}, {104, date}});

    // Filler and the deleted flag are not read.
    QByteArray made(120, '\x7f');
    made.replace(0, 4, pstr("Abc"));
    made.replace(51, 4, pstr("abc"));
    made.replace(104, 8, date);
    const PicPrefixRec read = PicPrefixRec::decode(made);
    EXPECT_EQ(read.PPPrefix, QStringLiteral("Abc"));
    EXPECT_EQ(read.PPPrefixLow, QStringLiteral("abc"));
    EXPECT_EQ(read.PPLastUsed, used);
    EXPECT_EQ(PicPrefixRec::decode(read.encode()), read);
}

TEST(PicPrefixRec, TextIsCutTo50BytesBetweenCharacters) {
    // The limit counts UTF-8 bytes: 25 two-byte letters fill 50 exactly. After the "a" only 24
    // fit, 49 bytes in all, since one more would need 51.
    const std::pair<QString, QString> cases[] = {
        {QString(60, QLatin1Char('x')), QString(50, QLatin1Char('x'))},
        {QString(30, u'Ж'), QString(25, u'Ж')}, // two bytes each
        {QStringLiteral("a") + QString(30, u'Ж'), QStringLiteral("a") + QString(24, u'Ж')},
    };
    for (const auto& [text, stored] : cases) {
        const PicPrefixRec rec = PicPrefixRec::used(text, 0);
        EXPECT_EQ(rec.PPPrefix, stored);
        EXPECT_EQ(PicPrefixRec::decode(rec.encode()).PPPrefix, stored);
    }
}

TEST_F(PicAffixListTest, MissingFileIsCreatedEmptyAndAddedTextsShowAlphabetically) {
    ASSERT_TRUE(list.InitF(false, 50));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(list.table().isEmpty());

    // The empty text is accepted with success but not stored, hence four entries from five calls.
    for (const char* text : {"Zoo", "beach", "", "Álbum", "Apple"})
        ASSERT_TRUE(list.Add(QString::fromUtf8(text))) << list.errorString().toStdString();
    // Bytes of the stored lower-case forms: plain letters before the two-byte "á".
    EXPECT_EQ(list.dropDownItems(), QStringList({"Apple", "beach", "Zoo", "Álbum"}));
    // The file keeps the order of adding; only the drop-down is sorted.
    EXPECT_EQ(diskTexts(), QStringList({"Zoo", "beach", "Álbum", "Apple"}));
    EXPECT_EQ(onDisk().first().PPLastUsed, days(now));
}

TEST_F(PicAffixListTest, SameTextInOtherCaseReplacesTheEntryWithANewTime) {
    writeFile({"beach", "zoo"});
    ASSERT_TRUE(list.InitF(false, 50));
    int refills = 0;
    // Connected after InitF, so only the changes made by Add are counted.
    QObject::connect(&list, &PicAffixList::dropDownChanged, [&refills](bool clear) {
        EXPECT_FALSE(clear);
        ++refills;
    });

    ASSERT_TRUE(list.Add(QStringLiteral("Zoo")));
    // The new spelling takes over the old record's place, so the file neither grows nor changes
    // its order.
    EXPECT_EQ(diskTexts(), QStringList({"beach", "Zoo"}));
    EXPECT_EQ(list.table().at(1).PPPrefix, QStringLiteral("Zoo"));
    EXPECT_EQ(list.table().at(1).PPLastUsed, days(now));
    EXPECT_EQ(onDisk().at(1), list.table().at(1));
    EXPECT_EQ(list.dropDownItems(), QStringList({"beach", "Zoo"}));
    EXPECT_EQ(refills, 1);

    // The identical text renews the last use in the file only; the list stays as it is.
    const double before = list.table().at(0).PPLastUsed;
    now = now.addDays(1);
    ASSERT_TRUE(list.Add(QStringLiteral("beach")));
    EXPECT_EQ(onDisk().size(), 2);
    EXPECT_EQ(onDisk().at(0).PPLastUsed, days(now));
    EXPECT_EQ(list.table().at(0).PPLastUsed, before);
    EXPECT_EQ(refills, 1);
}

TEST_F(PicAffixListTest, AtStartOnlyTheMostRecentlyUsedEntriesUpToTheMaximumStay) {
    // Fifteen entries, "e00" used first and "e14" last, written in a mixed order.
    QStringList texts;
    // As 7 and 15 share no factor, the fifteen numbers come out once each: 0, 7, 14, 6 and so on.
    for (int i = 0; i < 15; ++i)
        texts.append(QStringLiteral("e%1").arg((i * 7) % 15, 2, 10, QLatin1Char('0')));
    writeFile(texts);

    ASSERT_TRUE(list.InitF(false, 10));
    // The last ten written are the most recent; the file holds them most recent first.
    QStringList recentFirst;
    // Times follow the written position, so the newest is i = 14, which is "e08" (98 % 15), and
    // the oldest kept is i = 5, "e05".
    for (qsizetype i = 14; i >= 5; --i)
        recentFirst.append(QStringLiteral("e%1").arg((i * 7) % 15, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(diskTexts(), recentFirst);
    EXPECT_EQ(list.table().size(), 10);
    QStringList alphabetical = recentFirst;
    alphabetical.sort();
    EXPECT_EQ(list.dropDownItems(), alphabetical);

    // During the run the list may grow past the maximum.
    ASSERT_TRUE(list.Add(QStringLiteral("new one")));
    // The maximum is applied when the list is loaded and not by Add.
    EXPECT_EQ(list.table().size(), 11);
}

TEST_F(PicAffixListTest, OrdersKeepFileOrderForTies) {
    // Upper and lower case compare as equal here and two pairs share a time, so both orders
    // contain ties.
    test::writeBytes(path, PicPrefixRec::used(QStringLiteral("B"), 3).encode() +
                               PicPrefixRec::used(QStringLiteral("a"), 5).encode() +
                               PicPrefixRec::used(QStringLiteral("b"), 5).encode() +
                               PicPrefixRec::used(QStringLiteral("A"), 3).encode());
    // Read directly, without InitF, so that nothing is trimmed or rewritten before sorting.
    ASSERT_TRUE(list.ReadIntoTable());
    list.SortPointer(AffixOrder::Alphabetical);
    // The order holds indexes into the table, whose records stay where they are.
    EXPECT_EQ(list.order(), QList<int>({1, 3, 0, 2}));
    list.SortPointer(AffixOrder::RecentFirst);
    // The tie between 0 and 3 follows the file and not the sort before it, which had 3 in front.
    EXPECT_EQ(list.order(), QList<int>({1, 2, 0, 3}));
}

TEST_F(PicAffixListTest, RemovingAndClearingRewriteTheFile) {
    writeFile({"beach", "Zoo", "harbour"});
    ASSERT_TRUE(list.InitF(false, 50));
    QList<bool> cleared;
    QObject::connect(&list, &PicAffixList::dropDownChanged,
                     [&cleared](bool clear) { cleared.append(clear); });

    // The entry is stored as "Zoo"; removal ignores case.
    ASSERT_TRUE(list.DelEl(QStringLiteral("zoo")));
    EXPECT_EQ(diskTexts(), QStringList({"beach", "harbour"}));
    EXPECT_EQ(list.dropDownItems(), QStringList({"beach", "harbour"}));

    // The first argument empties the file instead of loading it.
    ASSERT_TRUE(list.InitF(true, 50));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(list.dropDownItems().isEmpty());
    // One signal comes from the removal and one from the clearing, both asking for the drop-down
    // to be emptied first.
    EXPECT_EQ(cleared, QList<bool>({true, true}));
}

TEST_F(PicAffixListTest, DamagedFilesLoadWithoutTrust) {
    // A length byte far beyond the field, and half a record at the end.
    QByteArray oversized = PicPrefixRec::used(QStringLiteral("x"), 1).encode();
    // A length of 200 must be limited to the field's 50 bytes, or the text would run into the
    // following fields.
    oversized[0] = char(200);
    oversized.replace(1, 50, QByteArray(50, 'y'));
    test::writeBytes(path, oversized + QByteArray(60, 'z'));
    ASSERT_TRUE(list.InitF(false, 50));
    ASSERT_EQ(list.table().size(), 1);
    EXPECT_EQ(list.table().at(0).PPPrefix, QString(50, QLatin1Char('y')));

    // The fixed seed repeats the same noise in every run, so a failing round can be reproduced.
    QRandomGenerator random(42);
    for (int round = 0; round < 20; ++round) {
        // Up to 999 bytes hold at most eight whole records, more than the maximum of 3, so
        // trimming is exercised on noise as well.
        QByteArray noise(int(random.bounded(1000)), '\0');
        for (char& byte : noise)
            byte = char(random.bounded(256));
        test::writeBytes(path, noise);
        ASSERT_TRUE(list.InitF(false, 3));
        EXPECT_LE(list.table().size(), 3);
        for (const PicPrefixRec& rec : list.table())
            EXPECT_LE(rec.PPPrefix.toUtf8().size(), 50 * 3); // read back as Windows-1252
        // A list loaded from noise must still be usable for writing.
        ASSERT_TRUE(list.Add(QStringLiteral("after noise")));
    }
}

TEST_F(PicAffixListTest, FileErrorsAreReportedWithTheListsTexts) {
    writeFile({"beach"});
    ASSERT_TRUE(list.InitF(false, 50));
    // Done after InitF, so the list is loaded and only the later writes fail.
    test::makeReadOnly(path);
    const test::LockedFolder locked(dir.path());
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    EXPECT_FALSE(list.Add(QStringLiteral("zoo")));
    EXPECT_FALSE(list.errorString().isEmpty());
    EXPECT_FALSE(list.DelEl(QStringLiteral("beach")));
    // After both failures the drop-down is unchanged: "zoo" was not added and "beach" was not
    // removed.
    EXPECT_EQ(list.dropDownItems(), QStringList({"beach"}));

    EXPECT_EQ(list.addError(), QStringLiteral("Picture prefix could not be updated or added!"));
    EXPECT_EQ(list.removeError(), QStringLiteral("Picture prefix could not be removed!"));
    // The texts depend on the kind alone, so this list needs no InitF. Their capital letters
    // differ between the two kinds.
    const PicAffixList suffixes(AffixKind::Suffix, path);
    EXPECT_EQ(suffixes.addError(), QStringLiteral("Picture Suffix could not be updated or added!"));
    EXPECT_EQ(suffixes.removeError(), QStringLiteral("Picture Suffix could not be removed!"));
}
