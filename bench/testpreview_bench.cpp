#include "benchfolder.h"
#include "core/retitle/previewreport.h"
#include "core/retitle/testpreview.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionsettingsrec.h"
#include "takenheics.h"
#include "takenjpegs.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;
const QDateTime kFirstTaken(QDate(2024, 3, 15), QTime(8, 0));

// A session folder of pictures with a date taken, all selected for retitling.
class TakenSession {
public:
    explicit TakenSession(int step, bool heic = false) {
        if (heic)
            bench::makeTakenHeicFolder(folder, kPictures, kFirstTaken, step);
        else
            bench::makeTakenFolder(folder, kPictures, kFirstTaken, step);
        pictures = bench::selectedPictures(folder);
    }

    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("pictures"));
    PictureList pictures;
};

// Date and time taken from Exif, then the counter with the given number of digits.
SessionSettingsRec dateTakenAndCounter(int digits, bool forceUnique) {
    SessionSettingsRec settings;
    settings.useDate = true;
    settings.useTime = true;
    settings.useCounter = digits > 0;
    settings.digitsIndex = std::max(digits, 1) - 1;
    settings.forceUnique = forceUnique;
    return settings;
}

// Test and Preview with its report, timed as the window runs them.
void runTestPreview(benchmark::State& state, int step, const SessionSettingsRec& settings,
                    bool heic = false) {
    const TakenSession session(step, heic);
    bench::SilentPrompts prompts;
    TestPreviewSetup setup;
    setup.syncExtensions = {QStringLiteral("wav"), QStringLiteral("mov")};
    int errors = -1;
    for (auto _ : state) {
        const TestPreviewResult result = RunTestPreview({.sessionFolder = session.folder,
                                                         .pictures = session.pictures,
                                                         .settings = settings,
                                                         .counterStart = 1,
                                                         .setup = setup,
                                                         .exifElement = {},
                                                         .storageFolders = {}},
                                                        prompts);
        const QList<ReportLine> report =
            BuildPreviewReport({result, setup, session.pictures, false, false});
        benchmark::DoNotOptimize(report.size());
        errors = result.errorCount;
    }
    if (errors != 0)
        state.SkipWithError("the titles were not all made unique");
    state.counters["pictures"] = kPictures;
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}

// Taken one second apart: every title is unique by its time.
void OneSecondApart(benchmark::State& state) {
    runTestPreview(state, 1, dateTakenAndCounter(5, false));
}
BENCHMARK(OneSecondApart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for phone HEIC files, whose Exif lies in an item of the file's item tables.
void OneSecondApartHeic(benchmark::State& state) {
    runTestPreview(state, 1, dateTakenAndCounter(5, false), true);
}
BENCHMARK(OneSecondApartHeic)->Unit(benchmark::kMillisecond)->UseRealTime();

// All taken at the same moment with a three-digit counter: every ten pictures share a title,
// which forced uniqueness numbers.
void SameDateForced(benchmark::State& state) {
    runTestPreview(state, 0, dateTakenAndCounter(3, true));
}
BENCHMARK(SameDateForced)->Unit(benchmark::kMillisecond)->UseRealTime();

// All taken at the same moment without a counter: 10,000 equal titles made unique.
void SameTitleForced(benchmark::State& state) {
    runTestPreview(state, 0, dateTakenAndCounter(0, true));
}
BENCHMARK(SameTitleForced)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
