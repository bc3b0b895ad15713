#include "core/titles/exifreader.h"
#include "core/titles/heifexif.h"
#include "support/heiffiles.h"
#include "support/mutations.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using Status = HeifExifItem::Status;

namespace {

QByteArray be(quint64 value, int size) {
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

QByteArray box(const char* type, const QByteArray& contents) {
    return be(quint64(contents.size()) + 8, 4) + type + contents;
}

QByteArray fullBox(const char* type, int version, const QByteArray& contents) {
    return box(type, be(quint64(version), 1) + be(0, 3) + contents);
}

const QByteArray kTiff("II*\0\x08\0\0\0tiff", 12);
// The Exif item as phones write it: the offset of the TIFF header, then "Exif\0\0" before it.
const QByteArray kItem = be(6, 4) + QByteArray("Exif\0\0", 6) + kTiff;

// Item tables laid out as the version of the location box lays them out: the Exif item is
// item 2 (after the picture), its bytes in the given pieces (offset, length) from the start of
// the file (construction 0) or of the item data box (1).
struct Layout {
    int version = 0;
    int construction = 0;
    int baseSize = 0;
    int pieces = 1;
    const char* brand = "heic";
};

QByteArray heifWith(const Layout& layout) {
    const QByteArray ftyp = box("ftyp", QByteArray(layout.brand) + be(0, 4) + layout.brand);
    const int idSize = layout.version < 2 ? 2 : 4;
    const QByteArray infe =
        fullBox("infe", idSize == 2 ? 2 : 3, be(1, idSize) + be(0, 2) + "hvc1" + '\0') +
        fullBox("infe", idSize == 2 ? 2 : 3, be(2, idSize) + be(0, 2) + "Exif" + '\0');
    const QByteArray iinf = fullBox("iinf", 0, be(2, 2) + infe);
    // The location box for data that starts at dataAt (from the file or the item data box).
    const auto iloc = [&](quint64 dataAt) {
        QByteArray items = be(2, idSize);
        if (layout.version >= 1)
            items += be(quint64(layout.construction), 2);
        items += be(0, 2) + be(dataAt, layout.baseSize) + be(quint64(layout.pieces), 2);
        const qsizetype piece = (kItem.size() + layout.pieces - 1) / layout.pieces;
        for (int i = 0; i < layout.pieces; ++i) {
            const qsizetype from = i * piece;
            const quint64 offset = layout.baseSize ? quint64(from) : dataAt + quint64(from);
            items += be(offset, 4) + be(quint64(qMin(piece, kItem.size() - from)), 4);
        }
        return fullBox("iloc", layout.version,
                       be(0x44, 1) + be(quint64(layout.baseSize) << 4, 1) + be(1, idSize) + items);
    };
    if (layout.construction == 1) {
        const QByteArray meta = fullBox("meta", 0, iinf + iloc(0) + box("idat", kItem));
        return ftyp + meta + box("mdat", "pixels");
    }
    // The item follows the meta box, whose size does not depend on where.
    const qsizetype metaSize = fullBox("meta", 0, iinf + iloc(0)).size();
    const quint64 dataAt = quint64(ftyp.size() + metaSize + 8);
    return ftyp + fullBox("meta", 0, iinf + iloc(dataAt)) + box("mdat", kItem);
}

HeifExifItem read(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadHeifExifItem(buffer);
}

} // namespace

TEST(HeifExifItem, FindsTheExifItemInEveryLayoutOfTheItemTables) {
    struct Case {
        const char* name;
        Layout layout;
    };
    const Case cases[] = {
        {"version 0", {0, 0, 0, 1, "heic"}},
        {"version 0 with a base offset", {0, 0, 4, 1, "heic"}},
        {"version 1 in the file", {1, 0, 4, 1, "mif1"}},
        {"version 1 in the item data box", {1, 1, 0, 1, "heic"}},
        {"version 2, four-byte ids, in three pieces", {2, 0, 0, 3, "avif"}},
    };
    for (const Case& c : cases) {
        const HeifExifItem item = read(heifWith(c.layout));
        EXPECT_EQ(item.status, Status::Found) << c.name;
        EXPECT_EQ(item.tiff, kTiff) << c.name;
    }
}

TEST(HeifExifItem, TellsOtherFilesMissingExifAndDamageApart) {
    const QByteArray whole = heifWith({});
    QByteArray noExif = whole;
    noExif.replace("Exif", "mime");
    const QByteArray inData = heifWith({1, 1, 0, 1, "heic"});
    const QByteArray cutInData = inData.left(inData.indexOf("idat") + 8);
    struct Case {
        const char* name;
        QByteArray bytes;
        Status status;
    };
    const Case cases[] = {
        {"empty", {}, Status::NotHeif},
        {"JPEG", QByteArray("\xff\xd8\xff\xe1", 4), Status::NotHeif},
        {"another ISO media file", heifWith({0, 0, 0, 1, "crx "}), Status::NotHeif},
        {"no Exif item", noExif, Status::Missing},
        {"cut inside the item tables", whole.left(60), Status::Damaged},
        {"cut inside the item", whole.left(whole.size() - 3), Status::Damaged},
        {"cut inside the item data box", cutInData, Status::Damaged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.bytes).status, c.status) << c.name;
}

// Files the library of this system misses: a HEIF whose picture is a grid stored in the item
// data box (its location box mixes construction methods and base offsets).
TEST(HeifExifItem, GivesTheDateTakenOfFilesTheLibraryMisses) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.heic"));
    const QByteArray exif =
        test::exifBlock({{"Exif.Photo.DateTimeOriginal", "2021:05:06 07:08:09"}});
    test::writeBytes(path, test::heifFile({{64, 48}, 6, exif, 0, false}));
    EXPECT_EQ(ReadExifInfo(path, ExifInfo::DateTaken), QStringLiteral("2021-05-06 07:08:09"));
}

// Random edits of valid tables: every read ends in one of the four answers, never outside the
// bytes (the sanitizers catch that); seeded, so a failure repeats.
TEST(HeifExifItem, DamagedTablesNeverBringTheReaderDown) {
    std::mt19937 random(30);
    const QByteArray files[] = {heifWith({}), heifWith({1, 1, 0, 1, "heic"}),
                                heifWith({2, 0, 4, 3, "avif"})};
    for (const QByteArray& whole : files) {
        for (int i = 0; i < 2000; ++i) {
            const HeifExifItem item = read(test::mutated(whole, random));
            if (item.status == Status::Found)
                EXPECT_LE(item.tiff.size(), whole.size());
            else
                EXPECT_TRUE(item.tiff.isEmpty());
        }
    }
}
