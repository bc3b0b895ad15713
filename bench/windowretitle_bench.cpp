#include "benchfolder.h"
#include "core/dictionary/userdictionaries.h"
#include "core/platform/systemfacts.h"
#include "core/startup/startup.h"
#include "gui/editing/stage1controller.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "gui/titles/stage3panel.h"
#include "openedsession.h"
#include "phasetotals.h"
#include "runfailure.h"
#include "storageset.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr int kCounterDigits = 5;

// What the user waits for in the window: from "Test & Preview" to the report, and from
// "Retitle Now" to the summary in the status bar.
struct WindowPhases {
    PhaseCost testPreview;
    PhaseCost retitle;
};

// What a benchmark does to the session the start sequence opened, before the window shows it;
// false when that fails.
using SessionPreparation = std::function<bool(Startup&)>;

// Opens the session in the main window as the program does, selects the first `selected`
// pictures, presses "Test & Preview" and, once the report shows, "Retitle Now". nullopt when
// the session could not be opened or prepared.
std::optional<WindowPhases> retitleInWindow(const QString& folder, const QString& dataFolder,
                                            const SessionPreparation& prepare, int selected,
                                            PhaseMeter& meter) {
    LocalSystem system;
    MainWindow window;
    DialogPrompts prompts(&window);
    prompts.setStatusSink(
        [&window](const QString& text, int panel, int seconds, StatusColour colour) {
            window.UpdateStatusBar(text, panel, seconds, colour);
        });
    Startup startup(prompts, system);
    if (!writeOverallSettings(dataFolder) ||
        !startup.InitApplication(dataFolder, {1280, 1024, false}) || !startup.InitSession(folder) ||
        !startup.OpenSession() || !prepare(startup))
        return std::nullopt;
    const std::unique_ptr<Dictionaries> dictionaries =
        LoadSessionDictionaries(startup.userData().files(), startup.session().workFiles(), prompts);
    const SessionControllers controllers = connectSession(
        window, startup.userData(), startup.session(), *dictionaries, prompts, system);
    window.show();
    PictureSelection& selection = controllers.stage1->selection();
    selection.BulkSelect(BulkSelection::All, false);
    for (int row = selected; row < startup.session().rows().count(); ++row)
        selection.SetSelected(row, false);
    QApplication::processEvents();

    WindowPhases phases;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<TestPreviewWindow*>(QApplication::activeModalWidget());
        if (!shown || !shown->BtnRetitle->isEnabled())
            return;
        poll.stop();
        phases.testPreview = meter.stop();
        meter.start();
        shown->BtnRetitle->click();
    });
    poll.start();
    meter.start();
    window.stage3->BtnTestPreview->click();
    phases.retitle = meter.stop();
    return phases;
}

// A fresh temporary folder of pictures taken one second apart, with a data folder beside it.
struct TakenFolder {
    explicit TakenFolder(int count) { makeTakenSet(pictures, count, Taken::Apart); }

    // The pictures renamed by the run: their titles start with the year taken.
    int renamed() const {
        const QStringList names = QDir(pictures).entryList(QDir::Files);
        return int(std::count_if(names.cbegin(), names.cend(), [](const QString& name) {
            return name.startsWith(QStringLiteral("2024"));
        }));
    }

    QTemporaryDir dir;
    QString pictures = dir.filePath(QStringLiteral("pictures"));
    QString data = dir.filePath(QStringLiteral("data"));
};

void WindowRetitle(benchmark::State& state) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    PhaseTotals totals;
    for (auto _ : state) {
        const TakenFolder set(count);
        const std::optional<WindowPhases> phases = retitleInWindow(
            set.pictures, set.data,
            [](Startup& startup) {
                chooseTakenTitles(startup.session().settings().session(), Taken::Apart,
                                  kCounterDigits);
                return true;
            },
            count, meter);
        if (!phases || set.renamed() != count) {
            failRun(state, "not every picture was retitled through the window");
            break;
        }
        totals.add(state, phases->testPreview, phases->retitle);
    }
    totals.report(state, meter);
}

// The same work without the window, for the ratio.
void EngineRetitle(benchmark::State& state) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    PhaseTotals totals;
    for (auto _ : state) {
        const TakenFolder set(count);
        OpenedSession session(set.pictures, set.data);
        chooseTakenTitles(session.settings(), Taken::Apart, kCounterDigits);
        const RetitleOutcome outcome = session.testAndRetitle(meter);
        if (outcome.renamed != count) {
            failRun(state, "not every picture was retitled");
            break;
        }
        totals.add(state, outcome.testPreview, outcome.retitle);
    }
    totals.report(state, meter);
}

// The storage data set filed through the window. One more picture stays unselected, so the
// folder keeps a picture and the window stays open after the run.
void WindowStorageRetitle(benchmark::State& state, std::optional<StorageFiling> filing) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    PhaseTotals totals;
    for (auto _ : state) {
        const StorageSet set(count, filing, 1);
        const std::optional<WindowPhases> phases = retitleInWindow(
            set.pictureFolder(), set.dataFolder(),
            [&set](Startup& startup) { return set.prepare(startup); }, count, meter);
        const char* failure = phases ? set.shortfall() : "the session could not be opened";
        if (failure) {
            failRun(state, failure);
            break;
        }
        totals.add(state, phases->testPreview, phases->retitle);
    }
    totals.report(state, meter);
}

// Each is also run with five times the pictures: the time should grow five times.
BENCHMARK(WindowRetitle)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRetitle)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 10,000 pictures over 365 days filed into a tree of 2,000 folders and 50,000 files, through
// the window beside the same work without it.
[[maybe_unused]] const bool kStorageBenchmarks =
    RegisterStorageBenchmarks({{"WindowStorageRetitle", &WindowStorageRetitle},
                               {"EngineStorageRetitle", &EngineStorageRetitle}},
                              2);

} // namespace
