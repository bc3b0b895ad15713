#include "benchfolder.h"
#include "titles/exifreader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;

// A small camera-like JPEG: 64 x 48 pixels.
QByteArray smallJpeg() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void putLE16(QByteArray& bytes, quint16 value) {
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

void putLE32(QByteArray& bytes, quint32 value) {
    putLE16(bytes, quint16(value & 0xffff));
    putLE16(bytes, quint16(value >> 16));
}

// One IFD entry: tag, type, count and value or offset.
void putEntry(QByteArray& bytes, quint16 tag, quint16 type, quint32 count, quint32 value) {
    putLE16(bytes, tag);
    putLE16(bytes, type);
    putLE32(bytes, count);
    putLE32(bytes, value);
}

// An Exif APP1 segment holding only the date taken: IFD0 points to the Exif IFD, which holds
// DateTimeOriginal.
QByteArray exifSegment(const QDateTime& taken) {
    constexpr quint16 kLong = 4, kAscii = 2;
    constexpr quint32 kExifIfd = 8 + 18, kDate = kExifIfd + 18;
    QByteArray tiff("II*\0", 4);
    putLE32(tiff, 8);
    putLE16(tiff, 1);
    putEntry(tiff, 0x8769, kLong, 1, kExifIfd);
    putLE32(tiff, 0);
    putLE16(tiff, 1);
    putEntry(tiff, 0x9003, kAscii, 20, kDate);
    putLE32(tiff, 0);
    tiff.append(taken.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1()).append('\0');

    const QByteArray contents = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((contents.size() + 2) >> 8)).append(char((contents.size() + 2) & 0xff));
    return segment + contents;
}

// A folder of pictures with a date taken each, a minute apart.
class TakenFolder {
public:
    TakenFolder() {
        const QByteArray jpeg = smallJpeg();
        const QDateTime first(QDate(2024, 3, 15), QTime(8, 0));
        for (int i = 0; i < kPictures; ++i) {
            const QString path =
                m_dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(jpeg.left(2) + exifSegment(first.addSecs(60 * i)) + jpeg.mid(2));
            m_paths.append(path);
        }
    }
    const QStringList& paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

void ReadDateTaken(benchmark::State& state) {
    const TakenFolder folder;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QString& path : folder.paths())
            found += ReadExifInfo(path, ExifInfo::DateTaken).isEmpty() ? 0 : 1;
    }
    if (found != kPictures)
        state.SkipWithError("a date taken was not read");
    state.counters["pictures"] = kPictures;
    state.counters["per_picture"] = benchmark::Counter(
        kPictures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}
BENCHMARK(ReadDateTaken)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
