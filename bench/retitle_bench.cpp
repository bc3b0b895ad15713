#include "openedsession.h"
#include "phasetotals.h"
#include "runfailure.h"
#include "storageset.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr int kPictures = 10000;
constexpr int kApartCounterDigits = 5;

// Why a run did not retitle every one of count pictures; nullptr when it did.
const char* shortfall(const RetitleOutcome& outcome, int count) {
    if (outcome.titleErrors > 0)
        return "Test and Preview left titles with an error";
    if (outcome.renamed != count)
        return "not every picture was retitled";
    return nullptr;
}

// Each iteration opens a session over a fresh folder of pictures, then times Test and Preview
// and the retitle run; making the folder is not timed.
void TestAndRetitle(benchmark::State& state, Taken taken, int counterDigits) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    PhaseTotals totals;
    for (auto _ : state) {
        const QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        makeTakenSet(folder, count, taken);
        OpenedSession session(folder, dir.filePath(QStringLiteral("data")));
        if (!session.isOpen()) {
            failRun(state, "the session could not be opened");
            break;
        }
        chooseTakenTitles(session.settings(), taken, counterDigits);
        const RetitleOutcome outcome = session.testAndRetitle(meter);
        if (const char* failure = shortfall(outcome, count)) {
            failRun(state, failure);
            break;
        }
        totals.add(state, outcome.testPreview, outcome.retitle);
    }
    totals.report(state, meter);
}

// Each data set is also run with twice as many pictures: the time should merely double.

// Taken one second apart, titled by date, time and a five-digit counter: every title is unique.
BENCHMARK_CAPTURE(TestAndRetitle, OneSecondApart, Taken::Apart, kApartCounterDigits)
    ->Arg(kPictures)
    ->Arg(2 * kPictures)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// All taken at the same moment, titled by date and time: every title is the same, and
// "Force uniqueness" numbers them.
BENCHMARK_CAPTURE(TestAndRetitle, SameDateForced, Taken::Same, 0)
    ->Arg(kPictures)
    ->Arg(2 * kPictures)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 10,000 pictures over 365 days and 20 subjects into a tree of 2,000 folders and 50,000 files.
[[maybe_unused]] const bool kStorageBenchmarks =
    RegisterStorageBenchmarks({{"EngineStorageRetitle", &EngineStorageRetitle}}, 3);

// The value of "--name=value" among the arguments.
std::optional<QString> option(int argc, char** argv, const char* name) {
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=')
            return QString::fromLocal8Bit(argv[i] + length + 1);
    }
    return std::nullopt;
}

std::optional<Taken> takenOption(int argc, char** argv) {
    const QString taken = option(argc, argv, "--taken").value_or(QString());
    if (taken == u"apart")
        return Taken::Apart;
    if (taken == u"same")
        return Taken::Same;
    return std::nullopt;
}

// Opens a session over the pictures of folder and retitles them as ExifTool would by date taken:
// date and time, and numbers for pictures taken at the same moment. Prints what it did, with the
// time the opening took and each phase's wall time and peak memory.
int retitleFolder(const QString& folder, Taken taken) {
    const QTemporaryDir data;
    QElapsedTimer opening;
    opening.start();
    OpenedSession session(folder, data.path());
    const double openSeconds = double(opening.nsecsElapsed()) / 1e9;
    QTextStream out(stdout);
    if (!session.isOpen()) {
        out << "the session could not be opened\n";
        return 1;
    }
    chooseTakenTitles(session.settings(), taken, 0);
    PhaseMeter meter;
    const RetitleOutcome outcome = session.testAndRetitle(meter);
    out << "pictures=" << outcome.pictures << " title_errors=" << outcome.titleErrors
        << " renamed=" << outcome.renamed << " open_s=" << openSeconds
        << " testpreview_s=" << outcome.testPreview.seconds
        << " retitle_s=" << outcome.retitle.seconds
        << " total_s=" << outcome.testPreview.seconds + outcome.retitle.seconds
        << " testpreview_peak_MB=" << outcome.testPreview.peakMB
        << " retitle_peak_MB=" << outcome.retitle.peakMB << '\n';
    return outcome.pictures > 0 && outcome.renamed == outcome.pictures ? 0 : 1;
}

int usage() {
    QTextStream(stderr) << "usage: bench_retitle [benchmark options]\n"
                           "       bench_retitle --make-folder=DIR --taken=apart|same\n"
                           "       bench_retitle --retitle-folder=DIR --taken=apart|same\n";
    return 2;
}

} // namespace

// Besides the benchmarks, makes a data set in a folder, or retitles one, for the comparison
// script.
int main(int argc, char** argv) {
    const std::optional<QString> makeFolder = option(argc, argv, "--make-folder");
    const std::optional<QString> retitle = option(argc, argv, "--retitle-folder");
    if (makeFolder || retitle) {
        const std::optional<Taken> taken = takenOption(argc, argv);
        if (!taken)
            return usage();
        if (retitle)
            return retitleFolder(*retitle, *taken);
        makeTakenSet(*makeFolder, kPictures, *taken);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return usage();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyRunFailed() ? 1 : 0;
}
