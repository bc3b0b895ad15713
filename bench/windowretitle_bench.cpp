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

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr int kCounterDigits = 5;

double secondsOf(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

// What the user waits for in the window: from "Test & Preview" to the report, and from
// "Retitle Now" to the summary in the status bar.
struct WindowPhases {
    double testPreview = 0;
    double retitle = 0;
    int renamed = 0;
};

// Opens the session in the main window as the program does, selects every picture, presses
// "Test & Preview" and, once the report shows, "Retitle Now".
WindowPhases retitleInWindow(const QString& folder, const QString& dataFolder) {
    WindowPhases phases;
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
        !startup.OpenSession())
        return phases;
    chooseTakenTitles(startup.session().settings().session(), Taken::Apart, kCounterDigits);
    const std::unique_ptr<Dictionaries> dictionaries =
        LoadSessionDictionaries(startup.userData().files(), startup.session().workFiles(), prompts);
    const SessionControllers controllers = connectSession(
        window, startup.userData(), startup.session(), *dictionaries, prompts, system);
    window.show();
    controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
    QApplication::processEvents();

    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<TestPreviewWindow*>(QApplication::activeModalWidget());
        if (!shown || !shown->BtnRetitle->isEnabled())
            return;
        poll.stop();
        phases.testPreview = secondsOf(clock);
        clock.restart();
        shown->BtnRetitle->click();
    });
    poll.start();
    clock.start();
    window.stage3->BtnTestPreview->click();
    phases.retitle = secondsOf(clock);
    const QStringList names = QDir(folder).entryList(QDir::Files);
    phases.renamed = int(std::count_if(names.cbegin(), names.cend(), [](const QString& name) {
        return name.startsWith(QStringLiteral("2024"));
    }));
    return phases;
}

// A fresh temporary folder of pictures taken one second apart, with a data folder beside it.
struct TakenFolder {
    explicit TakenFolder(int count) { makeTakenSet(pictures, count, Taken::Apart); }

    QTemporaryDir dir;
    QString pictures = dir.filePath(QStringLiteral("pictures"));
    QString data = dir.filePath(QStringLiteral("data"));
};

void reportPhases(benchmark::State& state, double testPreview, double retitle) {
    state.counters["pictures"] = double(state.range(0));
    state.counters["testpreview_s"] =
        benchmark::Counter(testPreview, benchmark::Counter::kAvgIterations);
    state.counters["retitle_s"] = benchmark::Counter(retitle, benchmark::Counter::kAvgIterations);
}

void WindowRetitle(benchmark::State& state) {
    const int count = int(state.range(0));
    double testPreview = 0;
    double retitle = 0;
    for (auto _ : state) {
        const TakenFolder set(count);
        const WindowPhases phases = retitleInWindow(set.pictures, set.data);
        if (phases.renamed != count) {
            state.SkipWithError("not every picture was retitled through the window");
            break;
        }
        state.SetIterationTime(phases.testPreview + phases.retitle);
        testPreview += phases.testPreview;
        retitle += phases.retitle;
    }
    reportPhases(state, testPreview, retitle);
}

// The same work without the window, for the ratio.
void EngineRetitle(benchmark::State& state) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    double testPreview = 0;
    double retitle = 0;
    for (auto _ : state) {
        const TakenFolder set(count);
        OpenedSession session(set.pictures, set.data);
        chooseTakenTitles(session.settings(), Taken::Apart, kCounterDigits);
        const RetitleOutcome outcome = session.testAndRetitle(meter);
        if (outcome.renamed != count) {
            state.SkipWithError("not every picture was retitled");
            break;
        }
        state.SetIterationTime(outcome.testPreview.seconds + outcome.retitle.seconds);
        testPreview += outcome.testPreview.seconds;
        retitle += outcome.retitle.seconds;
    }
    reportPhases(state, testPreview, retitle);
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

} // namespace
