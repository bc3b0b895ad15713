#include "core/dictionary/dicrecords.h"
#include "core/io/fields.h"
#include "core/io/fieldtext.h"
#include "core/io/recordfile.h"
#include "core/io/windows1252.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/uniquefolders.h"
#include "core/startup/mainfolder.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/startup/sgtitlerec.h"
#include "core/startup/usersettingsrec.h"
#include "core/subjects/subjectsrec.h"
#include "core/titles/exifelrec.h"
#include "support/mutations.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <typeinfo>

using namespace tessaro;
using tessaro::test::mutated;
using tessaro::test::pick;

// Every decoder of the record files meets random bytes and damaged copies of valid records. The
// cases come from a fixed seed, so a failure repeats; run under the address and undefined
// behaviour sanitizers, a read outside the bytes or an overflow fails the test at once.
namespace {

constexpr int kMutationsPerRecord = 400;

// Random bytes of every length from empty to a little over one record.
QList<QByteArray> randomBytes(int recordSize) {
    std::mt19937 random(recordSize);
    QList<QByteArray> inputs;
    for (int length = 0; length <= recordSize + 8; length += (length < 64 ? 1 : 37)) {
        QByteArray bytes(length, '\0');
        for (char& b : bytes)
            b = char(pick(random, 0, 255));
        inputs.append(bytes);
    }
    return inputs;
}

// Random bytes, the valid record with each single byte in turn set to 0 and to 255 (so every
// length byte at its extremes), and damaged copies of the valid record.
QList<QByteArray> hostileRecords(const QByteArray& valid) {
    QList<QByteArray> inputs = randomBytes(int(valid.size()));
    for (int at = 0; at < valid.size(); ++at) {
        for (const char extreme : {'\0', '\xff'}) {
            QByteArray bytes = valid;
            bytes[at] = extreme;
            inputs.append(bytes);
        }
    }
    std::mt19937 random(int(valid.size()));
    for (int i = 0; i < kMutationsPerRecord; ++i)
        inputs.append(mutated(valid, random));
    return inputs;
}

// Decodes, re-encodes and decodes again: nothing may crash, the record keeps its size and a
// second round gives the same bytes. The sample, written and read, comes back unchanged.
template <typename Rec> void survivesHostileBytes(const Rec& sample) {
    SCOPED_TRACE(typeid(Rec).name());
    const QByteArray valid = sample.encode();
    ASSERT_EQ(valid.size(), Rec::kSize);
    ASSERT_EQ(Rec::decode(valid).encode(), valid);
    const QList<QByteArray> inputs = hostileRecords(valid);
    for (int i = 0; i < inputs.size(); ++i) {
        const QByteArray encoded = Rec::decode(inputs[i]).encode();
        ASSERT_EQ(encoded.size(), Rec::kSize) << "case " << i;
        ASSERT_EQ(Rec::decode(encoded).encode(), encoded) << "case " << i;
    }
}

// A text in two-byte characters longer than any field, so each field holds it cut.
const QString kLongText = QString(300, QChar(0x00E9));
const QString kVersion = QStringLiteral("3.2.1");

void fillShared(SharedUserSettings& settings) {
    for (int i = 0; i < SharedUserSettings::kSelectionStrings; ++i) {
        settings.selectionStrings[i] = QStringLiteral("Strand %1 \u65E5").arg(i);
        settings.selectionChecked[i] = i % 3 == 0;
    }
    settings.showMessage.fill(true);
    settings.lastDicFolder = kLongText;
    settings.lastSessionFolder = QStringLiteral("/home/anna/Bilder/K\u00F6ln");
    settings.staticDicMaximum = 5000;
    settings.language = SharedUserSettings::kLanguageDutch;
    settings.version = kVersion;
}

SessionSettingsRec sessionSample() {
    SessionSettingsRec rec = SessionSettingsRec::defaults(true, true);
    rec.usePrefix = true;
    rec.prefix = kLongText;
    rec.suffix = QStringLiteral("\u0395\u03BB\u03BB\u03AC\u03B4\u03B1");
    rec.pickedDate = 45000.5;
    rec.oldElementOrder = QStringLiteral("PDNFS");
    return rec;
}

UserSettingsRec userSample() {
    UserSettingsRec rec;
    fillShared(rec);
    rec.totalRetitled = 123456;
    rec.storageDateLevels = 3;
    rec.midnightShift = -2;
    return rec;
}

OverallSettingsRec overallSample() {
    OverallSettingsRec rec;
    fillShared(rec);
    return rec;
}

OldSGTitleRec oldTitleSample() {
    OldSGTitleRec rec;
    rec.STSelect = QStringLiteral("x");
    rec.STOld = QStringLiteral("DSC01234.JPG");
    rec.STNew = kLongText;
    rec.STError = QStringLiteral("2");
    rec.STEditAll = true;
    return rec;
}

SGTitleRec titleSample() {
    SGTitleRec rec = oldTitleSample().converted(kVersion);
    rec.STSubjIndex = 7;
    rec.STPrefix = QStringLiteral("Urlaub");
    rec.STSuffix = QStringLiteral("\u5927\u962A");
    rec.STMarkDelete = true;
    return rec;
}

ExifElRec exifSample() {
    ExifElRec rec;
    rec.ElTagnbr = 0x9003;
    rec.ElSelected = ExifElRec::kSelected;
    rec.ElTag = QStringLiteral("DateTimeOriginal");
    rec.ElUserTag = kLongText;
    return rec;
}

} // namespace

TEST(Decoders, StartupRecordsSurviveHostileBytes) {
    survivesHostileBytes(sessionSample());
    survivesHostileBytes(userSample());
    survivesHostileBytes(overallSample());
    survivesHostileBytes(titleSample());
    survivesHostileBytes(oldTitleSample());
}

TEST(Decoders, ListRecordsSurviveHostileBytes) {
    survivesHostileBytes(SubjectsRec::active(kLongText));
    survivesHostileBytes(exifSample());
    survivesHostileBytes(SyncExtRec{QStringLiteral("wav"), false});
    survivesHostileBytes(FolderUniqueRec{kLongText, true});
}

TEST(Decoders, DictionaryRecordsSurviveHostileBytes) {
    survivesHostileBytes(DicTitleFileRec{QStringLiteral(":"), kLongText, kVersion, "N"});
    survivesHostileBytes(PicTitleRecOld{kLongText});
    survivesHostileBytes(ContextDicRec::of(kLongText));
    for (const QByteArray& input : hostileRecords(PicTitleRecOld{kLongText}.encode())) {
        const QByteArray encoded = PicTitleRecOld::decode(input).converted(kVersion).encode();
        ASSERT_EQ(encoded.size(), DicTitleFileRec::kSize);
        ASSERT_EQ(DicTitleFileRec::decode(encoded).encode(), encoded);
    }
}

TEST(Decoders, AnOldTitleRecordFromHostileBytesConvertsToAStableRecord) {
    for (const QByteArray& input : hostileRecords(oldTitleSample().encode())) {
        const QByteArray encoded = OldSGTitleRec::decode(input).converted(kVersion).encode();
        ASSERT_EQ(encoded.size(), SGTitleRec::kSize);
        ASSERT_EQ(SGTitleRec::decode(encoded).encode(), encoded);
    }
}

TEST(Decoders, FieldReaderAndCodecsSurviveHostileBytes) {
    for (const QByteArray& input : randomBytes(300)) {
        const RecordReader r(input);
        for (int offset = -1; offset <= input.size() + 1; offset += 7) {
            EXPECT_LE(r.string(offset, 30).size(), 30);
            r.int32(offset);
            r.date(offset);
            r.boolean(offset);
        }
        EXPECT_LE(fieldtext::decode(input).size(), input.size());
        EXPECT_EQ(windows1252::decode(input).size(), input.size());
    }
}

TEST(Decoders, RecordFilesSurviveHostileContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.dat");
    QList<QByteArray> inputs = randomBytes(520);
    inputs.append(QByteArray(520, '\xff'));
    for (const QByteArray& input : inputs) {
        test::writeBytes(path, input);
        RecordFile file(path, 520);
        const auto records = file.readAll();
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(records->size(), input.size() / 520);
        EXPECT_EQ(OneRecordFile(path, 520).read().has_value(), input.size() >= 520);
    }
}

// A folder read from a damaged file may come back cut when written; written again, the file
// stays the same.
TEST(Decoders, TheMainFolderFileSurvivesHostileContentAndIsWrittenBackStable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MainFolder.dat");
    MainFolder sample(path);
    sample.setFolder(kLongText);
    ASSERT_TRUE(sample.UpdateFMainFolder());
    for (const QByteArray& input : hostileRecords(test::readBytes(path))) {
        test::writeBytes(path, input);
        MainFolder damaged(path);
        ASSERT_EQ(damaged.InitFMainFolder(), input.size() >= MainFolder::kSize);
        if (input.size() < MainFolder::kSize)
            continue;
        ASSERT_TRUE(damaged.UpdateFMainFolder());
        const QByteArray written = test::readBytes(path);
        MainFolder again(path);
        ASSERT_TRUE(again.InitFMainFolder());
        ASSERT_TRUE(again.UpdateFMainFolder());
        ASSERT_EQ(test::readBytes(path), written);
    }
}
