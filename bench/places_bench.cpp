#include "benchfolder.h"
#include "core/places/knownplaces.h"
#include "core/retitle/testpreview.h"
#include "core/shell/language.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/exifelement.h"
#include "core/titles/exiffixtures.h"
#include "core/titles/exiftags.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;

// Reading the positions of the system's list of cities and building the index over them, as the
// first use in a run does.
void BuildPlaceIndex(benchmark::State& state) {
    qsizetype places = 0;
    for (auto _ : state) {
        places = KnownPlaceIndex()->size();
        benchmark::DoNotOptimize(places);
    }
    state.counters["places"] = double(places);
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}
BENCHMARK(BuildPlaceIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// The nearest place within 30 km of positions spread over the land and sea of the world.
void LookUpPlace(benchmark::State& state) {
    const std::shared_ptr<const PlaceIndex> index = KnownPlaces();
    QRandomGenerator random(31);
    QList<GeoPoint> positions;
    for (int i = 0; i < 4096; ++i)
        positions.append({random.bounded(140.0) - 60, random.bounded(360.0) - 180});
    qsizetype at = 0;
    int found = 0;
    for (auto _ : state) {
        found += index->nearest(positions[at++ % positions.size()], 30) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found_share"] = double(found) / double(state.iterations());
}
BENCHMARK(LookUpPlace)->Unit(benchmark::kMicrosecond);

// A session of 10,000 camera pictures taken near Arezzo, all selected for retitling.
class PlacedSession {
public:
    PlacedSession() {
        QDir().mkpath(folder);
        const QString first = QDir(folder).filePath(QStringLiteral("IMG_00000.jpg"));
        test::writeJpegWithExif(first, {{"Exif.Image.Model", "Canon EOS 5D"},
                                        {"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"},
                                        {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                                        {"Exif.GPSInfo.GPSLatitude", "43/1 28/1 0/1"},
                                        {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                                        {"Exif.GPSInfo.GPSLongitude", "11/1 52/1 0/1"}});
        const QByteArray bytes = test::readBytes(first);
        for (int i = 1; i < kPictures; ++i)
            test::writeBytes(
                QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))),
                bytes);
        pictures = bench::selectedPictures(folder);
    }

    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("pictures"));
    PictureList pictures;
};

ExifElRec selected(ExifElRec tag) {
    tag.ElSelected = ExifElRec::kSelected;
    return tag;
}

// Test and Preview titled by date taken, a counter and the Exif element: the camera's model,
// with or without the name of the place.
void runTitled(benchmark::State& state, bool withPlace) {
    const PlacedSession session;
    ExifElRec model;
    model.ElTagnbr = 0x0110;
    model.ElTag = QStringLiteral("Model");
    model.ElUserTag = QStringLiteral("Model");
    ExifTagList tags{selected(model)};
    if (withPlace)
        tags.append(selected(PlaceEntryRecord(PlaceEntry::Place)));
    SessionSettingsRec settings;
    settings.useDate = settings.useCounter = settings.useExifTags = true;
    settings.digitsIndex = 4;
    const ExifElementMaker exif(tags, true, true, {.places = KnownPlaces(), .maxKm = 30});
    bench::SilentPrompts prompts;
    QString title;
    for (auto _ : state) {
        const TestPreviewResult result = RunTestPreview({.sessionFolder = session.folder,
                                                         .pictures = session.pictures,
                                                         .settings = settings,
                                                         .counterStart = 1,
                                                         .setup = {},
                                                         .exifElement = exif,
                                                         .storageFolders = {}},
                                                        prompts);
        title = result.titles.value(0).FinalTitle;
    }
    const QString expected = withPlace ? QStringLiteral("20240315 00001 Model-Canon EOS 5D,"
                                                        "Place-Arezzo.jpg")
                                       : QStringLiteral("20240315 00001 Model-Canon EOS 5D.jpg");
    if (title != expected)
        state.SkipWithError(qPrintable(QStringLiteral("unexpected title ") + title));
    state.counters["pictures"] = kPictures;
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}

void TitledWithoutPlace(benchmark::State& state) {
    runTitled(state, false);
}
BENCHMARK(TitledWithoutPlace)->Unit(benchmark::kMillisecond)->UseRealTime();

void TitledWithPlace(benchmark::State& state) {
    runTitled(state, true);
}
BENCHMARK(TitledWithPlace)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
