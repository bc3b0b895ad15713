#include "viewerwindow.h"

#include "benchfolder.h"
#include "core/dictionary/userdictionaries.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/viewercontroller.h"
#include "phasemeter.h"

#include <QApplication>
#include <QElapsedTimer>

namespace tessaro::bench {

ViewerWindow::ViewerWindow(const QString& pictures, const QString& data)
    : prompts(&window)
    , startup(prompts, system) {
    opened = writeOverallSettings(data) && startup.InitApplication(data, {1280, 1024, false}) &&
             startup.InitSession(pictures) && startup.OpenSession();
    if (!opened)
        return;
    dictionaries =
        LoadSessionDictionaries(startup.userData().files(), startup.session().workFiles(), prompts);
    controllers = connectSession(window, startup.userData(), startup.session(), *dictionaries,
                                 prompts, system);
    window.resize(1280, 1000);
    window.show();
    window.mainMenu->AlwaysThumbnail->setChecked(true);
    QApplication::processEvents();
}

bool ViewerWindow::waitShown(const QString& name) {
    QElapsedTimer limit;
    limit.start();
    while (viewers().shownName() != name || !window.stage2->PicView->pictureShown()) {
        if (limit.elapsed() > 10000)
            return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    return true;
}

void alternateRows(benchmark::State& state, ViewerWindow& window,
                   const std::function<const char*(int row)>& show) {
    if (!window.opened) {
        state.SkipWithError("the session did not open");
        return;
    }
    PhaseMeter meter;
    meter.start();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        if (const char* error = show(row)) {
            state.SkipWithError(error);
            break;
        }
    }
    state.counters["peak_rss_MB"] = meter.stop().peakMB;
}

void RowToThumbnail(benchmark::State& state, const QString& pictures, const QString& data,
                    const QStringList& names) {
    ViewerWindow shown(pictures, data);
    alternateRows(state, shown, [&](int row) -> const char* {
        QElapsedTimer clock;
        clock.start();
        shown.controllers.stage1->setCurrentPictureRow(row);
        if (!shown.waitShown(names.value(row)))
            return "the thumbnail did not follow the row";
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        return nullptr;
    });
}

} // namespace tessaro::bench
