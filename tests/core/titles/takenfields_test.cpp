#include "core/titles/exiffixtures.h"
#include "core/titles/exifreader.h"
#include "core/titles/takenfields.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

using Status = TakenFields::Status;

using test::kAscii;
using test::kLong;
using test::kUndefined;
using test::TagSpec;
using test::TiffBlock;

const TagSpec kPointer{0x8769, kLong, {}};

TagSpec date(const QByteArray& value, quint16 type = kAscii, qint64 offset = -1) {
    return {0x9003, type, value, offset};
}

TagSpec subSeconds(const QByteArray& value) {
    return {0x9291, kAscii, value};
}

QByteArray text(const char* value) {
    return QByteArray(value, qsizetype(strlen(value)) + 1); // with its NUL
}

struct BlockCase {
    const char* name;
    QByteArray tiff;
    Status status;
    DateTaken expected; // what the picture holding the block gives
};

QList<BlockCase> blockCases() {
    const TiffBlock little(true);
    const TiffBlock big(false);
    const QByteArray moment = text("2024:03:15 14:30:05");
    QList<TagSpec> manyTags(300, TagSpec{0x0131, kAscii, "ab"});
    manyTags.append(kPointer);
    return {
        {"little endian",
         little.build({kPointer}, {date(moment), subSeconds("42")}),
         Status::Found,
         {"2024-03-15 14:30:05", "42"}},
        {"big endian",
         big.build({{0x010f, kAscii, text("Maker")}, kPointer}, {date(moment)}),
         Status::Found,
         {"2024-03-15 14:30:05", ""}},
        {"ends at its first NUL",
         little.build({kPointer}, {date(moment + "junk"), subSeconds(QByteArray("7\0"
                                                                                "9",
                                                                                3))}),
         Status::Found,
         {"2024-03-15 14:30:05", "7"}},
        {"not a moment",
         big.build({kPointer}, {date(text("2024:02:30 14:30:05"))}),
         Status::Found,
         {"", ""}},
        {"Latin-1 fraction",
         little.build({kPointer}, {date(moment), subSeconds("\xb5\xb5\xb5")}),
         Status::Found,
         {"2024-03-15 14:30:05", QString::fromLatin1("\xb5\xb5\xb5")}},
        {"no date taken",
         little.build({kPointer}, {subSeconds("42")}),
         Status::Missing,
         {"", "42"}},
        {"date in the first directory only", little.build({date(moment)}, {}), Status::Unsure, {}},
        {"date of another type",
         little.build({kPointer}, {date(moment, kUndefined)}),
         Status::Unsure,
         {}},
        {"date beyond the block",
         big.build({kPointer}, {date(moment, kAscii, 5000)}),
         Status::Unsure,
         {}},
        {"two Exif directories",
         little.build({kPointer, kPointer}, {date(moment)}),
         Status::Unsure,
         {"2024-03-15 14:30:05", ""}},
        {"Exif directory is the first one",
         little.build({{0x8769, kLong, {}, 8}, date(moment)}, {}),
         Status::Unsure,
         {}},
        {"first directory too long to read",
         little.build(manyTags, {date(moment)}),
         Status::Unsure,
         {}},
        {"not a TIFF header", QByteArray("XX*\0\x08\0\0\0", 8), Status::Unsure, {}},
    };
}

// The two fields as the metadata library decodes them from the block; nothing for a field the
// library does not find.
std::pair<std::optional<QByteArray>, std::optional<QByteArray>>
libraryFields(const QByteArray& tiff) {
    Exiv2::ExifData data;
    Exiv2::ExifParser::decode(data, reinterpret_cast<const Exiv2::byte*>(tiff.constData()),
                              uint32_t(tiff.size()));
    const auto field = [&data](const char* key) -> std::optional<QByteArray> {
        const auto it = data.findKey(Exiv2::ExifKey(key));
        if (it == data.end())
            return std::nullopt;
        return QByteArray::fromStdString(it->toString());
    };
    return {field("Exif.Photo.DateTimeOriginal"), field("Exif.Photo.SubSecTimeOriginal")};
}

TEST(TakenFieldsTest, WhatTheWalkFindsIsWhatTheLibraryFinds) {
    for (const BlockCase& c : blockCases()) {
        SCOPED_TRACE(c.name);
        const TakenFields fields = ReadTakenFields(c.tiff);
        EXPECT_EQ(fields.status, c.status);
        if (fields.status == Status::Unsure)
            continue;
        const auto [libraryDate, librarySubSeconds] = libraryFields(c.tiff);
        EXPECT_EQ(fields.status == Status::Missing, !libraryDate.has_value());
        EXPECT_EQ(fields.dateTime, libraryDate.value_or(QByteArray()));
        EXPECT_EQ(fields.subSeconds, librarySubSeconds.value_or(QByteArray()));
    }
}

TEST(TakenFieldsTest, PicturesGiveTheirDateTakenWhateverWayTheBlockIsRead) {
    QTemporaryDir dir;
    for (const BlockCase& c : blockCases()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("p.jpg");
        test::writeBytes(path, test::jpegWithExifBlock(c.tiff));
        EXPECT_EQ(ReadDateTaken(path), c.expected);
    }
}

TEST(TakenFieldsTest, PicturesTheLibraryWroteGiveBothFields) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.jpg");
    test::writeJpegWithExif(path, {{"Exif.Image.Make", "Maker"},
                                   {"Exif.Photo.DateTimeOriginal", "2023:12:31 23:59:58"},
                                   {"Exif.Photo.SubSecTimeOriginal", "075"},
                                   {"Exif.GPSInfo.GPSLatitudeRef", "N"}});
    EXPECT_EQ(ReadDateTaken(path), (DateTaken{"2023-12-31 23:59:58", "075"}));
}

} // namespace
