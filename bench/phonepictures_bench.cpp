#include "benchfolder.h"
#include "camerapicture.h"
#include "core/titles/exifreader.h"
#include "decodeloop.h"
#include "gui/viewing/pictureloader.h"
#include "phasemeter.h"
#include "runfailure.h"
#include "support/heiffiles.h"
#include "support/rawfiles.h"
#include "viewerwindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace tessaro::bench;

// Phone and camera files as the picture beside the title grid shows them (decoding at the
// thumbnail's size, after the pause that follows a row change), and the date taken of HEIC files
// as Test and Preview reads it.
namespace {

constexpr QSize kThumbnailBound(330, 180);
constexpr int kHeicFiles = 10000;

bool save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A camera-like JPEG of the size.
QByteArray cameraJpeg(QSize size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    cameraLike(size).save(&buffer, "JPEG", 90);
    return buffer.data();
}

// Decodes the file at the thumbnail's size again and again.
void decodeRepeatedly(benchmark::State& state, const QString& path) {
    bench::decodeRepeatedly(state, path, kThumbnailBound, "the picture did not decode");
}

// A 12-megapixel phone HEIC (4032 x 3024, turned by the file) with a 320 x 240 thumbnail as
// phones write it (range 1), and without one, decoded whole and shrunk (range 0).
void HeicThumbnail(benchmark::State& state) {
    const bool withThumbnail = state.range(0);
    state.SetLabel(withThumbnail ? "12 MP, own thumbnail" : "12 MP, no thumbnail");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_0001.HEIC"));
    if (!save(path, test::heifFile({{4032, 3024}, 6, {}, withThumbnail ? 320 : 0, false}))) {
        failRun(state, "the HEIC was not written");
        return;
    }
    decodeRepeatedly(state, path);
}

// A 24-megapixel RAW file: 36 MB of sensor data and a full-size preview of 6000 x 4000 pixels,
// with a small thumbnail beside it.
void RawPreview(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DSC_0001.NEF"));
    test::RawPicture raw{cameraJpeg({6000, 4000}),
                         cameraJpeg({160, 120}),
                         6,
                         "2024:03:15 08:00:00",
                         "Cam 24",
                         36'000'000 / 8};
    if (!save(path, test::rawFile(raw))) {
        failRun(state, "the RAW file was not written");
        return;
    }
    decodeRepeatedly(state, path);
}

// The files of RowToThumbnail, by its range.
struct RowFiles {
    const char* label;
    QStringList names;
    QByteArray (*make)();
};
const RowFiles kRowFiles[] = {
    {"12 MP HEIC, no thumbnail",
     {"IMG_0001.HEIC", "IMG_0002.HEIC"},
     [] {
         return test::heifFile({{4032, 3024}, 6, {}, 0, false});
     }},
    {"24 MP RAW preview",
     {"DSC_0001.NEF", "DSC_0002.NEF"},
     [] {
         return test::rawFile({cameraJpeg({6000, 4000}), cameraJpeg({160, 120}), 6,
                               "2024:03:15 08:00:00", "Cam 24", 36'000'000 / 8});
     }},
    {"12 MP HEIC of a camera-like picture, no thumbnail",
     {"IMG_0003.HEIC", "IMG_0004.HEIC"},
     [] {
         return test::heifWithColours(cameraLike({4032, 3024}), 6, true, 50);
     }},
};

// From a row change to the thumbnail shown through the main window, the 100 ms pause included,
// between two 12-megapixel HEIC files without a thumbnail, flat (range 0) and with a camera's
// detail (range 2), and two 24-megapixel RAW files (range 1).
void RowToThumbnail(benchmark::State& state) {
    const RowFiles& files = kRowFiles[state.range(0)];
    state.SetLabel(files.label);
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    const QByteArray bytes = files.make();
    for (const QString& name : files.names) {
        if (!save(QDir(pictures).filePath(name), bytes)) {
            failRun(state, "a picture was not written");
            return;
        }
    }
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    bench::RowToThumbnail(state, pictures, dir.filePath(QStringLiteral("data")), files.names);
}

// The date taken of 10,000 small HEIC files with Exif data as phones write it.
void HeicDateTaken(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray exif = test::exifBlock(
        {{"Exif.Image.Orientation", "6"}, {"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"}});
    const QByteArray heic = test::heifFile({{256, 192}, 6, exif, 0, false});
    QStringList paths;
    for (int i = 0; i < kHeicFiles; ++i) {
        paths.append(dir.filePath(QStringLiteral("IMG_%1.HEIC").arg(i, 5, 10, QLatin1Char('0'))));
        if (!save(paths.last(), heic)) {
            failRun(state, "a HEIC was not written");
            return;
        }
    }
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QString& path : paths)
            found += ReadExifInfo(path, ExifInfo::DateTaken).isEmpty() ? 0 : 1;
    }
    if (found != kHeicFiles)
        failRun(state, "a date taken was not read");
    state.counters["per_picture"] = benchmark::Counter(
        kHeicFiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

BENCHMARK(HeicThumbnail)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPreview)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RowToThumbnail)
    ->DenseRange(0, 2)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HeicDateTaken)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
