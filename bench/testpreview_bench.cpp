#include "benchfolder.h"
#include "core/retitle/identicalfiles.h"
#include "core/retitle/previewreport.h"
#include "core/retitle/testpreview.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionsettingsrec.h"
#include "takenheics.h"
#include "takenjpegs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;
const QDateTime kFirstTaken(QDate(2024, 3, 15), QTime(8, 0));

// A session folder of pictures with a date taken, all selected for retitling.
class TakenSession {
public:
    // pairs >= 0: one second apart, sizes all different but for that many pairs.
    explicit TakenSession(int step, bool heic = false, int pairs = -1) {
        if (pairs >= 0)
            bench::makeSizedTakenFolder(folder, kPictures, kFirstTaken, pairs);
        else if (heic)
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

// The search for copies within a run of pictures one second apart: with sizes all different, and
// with 1,000 pairs of equal size (whose contents differ, so both are hashed). `check_s` is the
// search alone over the same pictures, `ratio` the run's time over the run's time without it.
void CopiesSearched(benchmark::State& state) {
    const int pairs = int(state.range(0));
    const TakenSession session(1, false, pairs);
    bench::SilentPrompts prompts;
    const SessionSettingsRec settings = dateTakenAndCounter(5, false);
    int warnings = -1;
    QElapsedTimer timer;
    qint64 runNs = 0;
    for (auto _ : state) {
        timer.start();
        const TestPreviewResult result = RunTestPreview({.sessionFolder = session.folder,
                                                         .pictures = session.pictures,
                                                         .settings = settings,
                                                         .counterStart = 1,
                                                         .setup = {},
                                                         .exifElement = {},
                                                         .storageFolders = {}},
                                                        prompts);
        benchmark::DoNotOptimize(result.titles.size());
        runNs += timer.nsecsElapsed();
        warnings = result.warningCount;
    }
    if (warnings != 0)
        state.SkipWithError("pictures of different contents were taken for copies");
    QList<PictureToFile> files;
    for (const PictureRow& row : session.pictures.rows())
        files.append({QDir(session.folder).filePath(row.currentName), session.folder});
    constexpr int kRounds = 5;
    timer.start();
    for (int round = 0; round < kRounds; ++round)
        benchmark::DoNotOptimize(FindIdenticalFiles(files, false).size());
    const double check = double(timer.nsecsElapsed()) / 1e9 / kRounds;
    const double run = double(runNs) / 1e9 / double(state.iterations());
    state.counters["check_s"] = check;
    state.counters["run_s"] = run;
    state.counters["ratio"] = run / (run - check);
    state.counters["pairs"] = pairs;
}
BENCHMARK(CopiesSearched)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
