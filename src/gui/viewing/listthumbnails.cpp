#include "gui/viewing/listthumbnails.h"

#include "core/startup/usersettings.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/titlegrid.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/viewing/thumbnailstore.h"

#include <cmath>

namespace tessaro {

ListThumbnails::ListThumbnails(MainWindow& window, Stage1Controller& stage1, UserSettings& settings)
    : QObject(&window.controllers())
    , m_window(window)
    , m_stage1(stage1) {
    MainMenu& menu = *window.mainMenu;
    menu.ListThumbnails->setChecked(settings.record().listThumbnails);
    menu.onTriggered(menu.ListThumbnails, this, [this, &settings](bool on) {
        settings.record().listThumbnails = on;
        if (!settings.UpdateFPSM())
            m_window.UpdateStatusBar(settings.errorString(), 0, 5, StatusColour::Red);
        show(on);
    });
    show(settings.record().listThumbnails);
}

ListThumbnails::~ListThumbnails() = default;

void ListThumbnails::show(bool on) {
    if (on == bool(m_store))
        return;
    if (on) {
        const int edge = int(std::ceil(TitleGrid::kThumbnailEdge * m_window.devicePixelRatioF()));
        m_store = std::make_unique<ThumbnailStore>(ThumbnailCache(), edge);
        m_stage1.setThumbnails(m_store.get());
    } else {
        m_stage1.setThumbnails(nullptr);
        m_store.reset();
    }
}

void ListThumbnails::moved(const QString& from, const QString& to) {
    if (m_store)
        m_store->moved(from, to);
    else
        ThumbnailCache().moveEntries(from, to);
}

} // namespace tessaro
