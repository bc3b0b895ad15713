#include "core/io/fields.h"
#include "core/io/fieldtext.h"
#include "core/io/recordfile.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/startup/usersettingsrec.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace tessaro;

namespace {

// Random bytes of every length from empty to a little over one record, plus whole records with
// every length byte set to 255.
QList<QByteArray> hostileInputs(int recordSize) {
    std::mt19937 random(recordSize);
    std::uniform_int_distribution<int> byte(0, 255);
    QList<QByteArray> inputs;
    for (int length = 0; length <= recordSize + 8; length += (length < 64 ? 1 : 37)) {
        QByteArray bytes(length, '\0');
        for (char& b : bytes)
            b = char(byte(random));
        inputs.append(bytes);
    }
    inputs.append(QByteArray(recordSize, '\xff'));
    return inputs;
}

// Decodes, re-encodes and decodes again: nothing may crash, the record keeps its size and a
// second round gives the same bytes.
template <typename Rec> void survivesHostileBytes() {
    for (const QByteArray& input : hostileInputs(Rec::kSize)) {
        const Rec first = Rec::decode(input);
        const QByteArray encoded = first.encode();
        ASSERT_EQ(encoded.size(), Rec::kSize);
        EXPECT_EQ(Rec::decode(encoded).encode(), encoded) << "length " << input.size();
    }
}

} // namespace

TEST(Decoders, SettingsRecordsSurviveHostileBytes) {
    survivesHostileBytes<SessionSettingsRec>();
    survivesHostileBytes<UserSettingsRec>();
    survivesHostileBytes<OverallSettingsRec>();
}

TEST(Decoders, FieldReaderAndCodecSurviveHostileBytes) {
    for (const QByteArray& input : hostileInputs(300)) {
        const RecordReader r(input);
        for (int offset = -1; offset <= input.size() + 1; offset += 7) {
            EXPECT_LE(r.string(offset, 30).size(), 30);
            r.int32(offset);
            r.date(offset);
            r.boolean(offset);
        }
        EXPECT_LE(fieldtext::decode(input).size(), input.size());
    }
}

TEST(Decoders, RecordFilesSurviveHostileContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.dat");
    for (const QByteArray& input : hostileInputs(520)) {
        test::writeBytes(path, input);
        RecordFile file(path, 520);
        const auto records = file.readAll();
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(records->size(), input.size() / 520);
        EXPECT_EQ(OneRecordFile(path, 520).read().has_value(), input.size() >= 520);
    }
}
