#include "gui/viewing/viewercontroller.h"

#include "core/shell/userprompts.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3panel.h"
#include "gui/viewing/desktoplauncher.h"
#include "gui/viewing/fullscreenwindow.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/pictureviewer.h"
#include "gui/viewing/picturewindow.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QToolButton>

namespace tessaro {

ViewerController::ViewerController(MainWindow& window, Session& session, Stage1Controller& stage1,
                                   UserData& user, UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_session(session)
    , m_stage1(stage1)
    , m_desktop(std::make_unique<DesktopLauncher>())
    , m_label(window.stage2->LblPicture) {
    m_services = std::make_unique<ViewerServices>(
        [&prompts](const QString& message) {
            prompts.ask(PromptKind::Error, message, PromptButton::Ok);
        },
        ViewerPrograms::find(pathLookup(), !QMediaDevices::audioOutputs().isEmpty()),
        m_desktop.get(), user.viewing());
    m_services->searchPage = user.files().googleLensHtml;
    m_services->placeDistanceKm = [&session] {
        return double(session.settings().session().placeDistance());
    };
    m_thumbnail =
        new PictureViewer(*window.stage2->PicView, *m_services, QStringLiteral("form1impic"));
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kRefreshDelay);
    connect(&m_refresh, &QTimer::timeout, this, &ViewerController::refresh);
    connect(&stage1, &Stage1Controller::currentRowChanged, this, [this](int row) {
        const bool settled = !m_refresh.isActive();
        m_refresh.stop();
        if (m_session.rows().contains(row) &&
            (m_window.mainMenu->AlwaysThumbnail->isChecked() || m_window.isEditing())) {
            if (settled)
                decodeAhead(row);
            m_refresh.start();
        }
    });
    connect(&m_fetch, &PictureFetch::ready, this, [this](const QString& path) {
        if (path == m_awaited)
            ShowImage(path);
    });
    // The choice is the user's and kept for the next run.
    MainMenu& menu = *window.mainMenu;
    UserSettings& settings = user.settings();
    menu.onTriggered(menu.AlwaysThumbnail, this, [this, &settings](bool on) {
        settings.record().showThumbnail = on;
        if (!settings.UpdateFPSM())
            m_window.UpdateStatusBar(settings.errorString(), 0, 5, StatusColour::Red);
        if (on)
            refreshSoon();
    });
    connect(&window, &MainWindow::editingChanged, this, [this](bool editing) {
        if (editing || m_window.mainMenu->AlwaysThumbnail->isChecked())
            return;
        PictureView& view = m_thumbnail->view();
        m_awaited.clear();
        view.hidePicture();
        view.hideLabels();
        m_label->clear();
        m_shownName.clear();
    });
    const auto fullScreen = [this] {
        showFullScreen(m_thumbnail->shownPath(), m_window.stage2->TitleEd);
    };
    connect(&window, &MainWindow::fullScreenRequested, this, fullScreen);
    connect(window.stage2->PicView, &PictureView::pictureClicked, this, fullScreen);
    // With the thumbnail always shown, the session starts showing its current picture.
    if (menu.AlwaysThumbnail->isChecked())
        refreshSoon();
}

// Defined here because the header only declares Launcher, and unique_ptr needs the full type to
// delete it.
ViewerController::~ViewerController() = default;

void ViewerController::refreshSoon() {
    m_refresh.start();
}

void ViewerController::refresh() {
    const int row = m_stage1.currentPictureRow();
    // The row may have gone during the delay.
    if (!m_session.rows().contains(row))
        return;
    const QString& name = m_session.rows().row(row).currentName;
    // The same name is loaded again when no picture is showing, for instance after a failed
    // attempt.
    if (name != m_shownName || !m_thumbnail->view().pictureShown())
        ShowImage(QDir(m_session.rows().folder()).filePath(name));
}

void ViewerController::decodeAhead(int row) {
    const QString path =
        QDir(m_session.rows().folder()).filePath(m_session.rows().row(row).currentName);
    if (path != m_thumbnail->shownPath() && PictureLoader::decodesOnAnyThread(path) &&
        QFileInfo(path).isFile())
        m_fetch.request(path, m_thumbnail->view().deviceSize());
}

// A picture still decoding on the worker is shown when it arrives; until then its name stands
// over an empty view.
void ViewerController::ShowImage(const QString& path) {
    m_shownName = QFileInfo(path).fileName();
    showLabel(m_shownName);
    m_awaited.clear();
    const QSize bound = m_thumbnail->view().deviceSize();
    if (const std::optional<LoadedPicture> decoded = m_fetch.take(path, bound)) {
        m_thumbnail->show(path, m_session.busy(), &*decoded);
    } else if (m_fetch.expects(path, bound)) {
        m_awaited = path;
        m_thumbnail->view().hidePicture();
        m_thumbnail->view().hideLabels();
    } else {
        m_thumbnail->show(path, m_session.busy());
    }
}

void ViewerController::showLabel(const QString& name) {
    m_label->setText(SizeLblPicture(name, m_label->fontMetrics(), m_label->width()));
    m_label->setToolTip(name);
}

void ViewerController::openPictureWindow(int row, QPoint clicked) {
    if (!m_pictureWindow) {
        m_pictureWindow = new PictureWindow(m_session.rows(), *m_services, m_window,
                                            m_window.stage3->PanelNumber);
        m_pictureWindow->setFocusField(m_window.stage2->TitleEd);
        connect(m_pictureWindow, &PictureWindow::fullScreenRequested, this,
                [this](const QString& path) { showFullScreen(path, m_window.stage2->TitleEd); });
    }
    m_pictureWindow->showRow(row, clicked);
}

void ViewerController::showFullScreen(const QString& path, QWidget* focusBack) {
    // Only one full-screen window at a time. m_fullScreen is a QPointer and turns null when the
    // window is deleted, here after a failed show or later, which lets the next request through.
    if (path.isEmpty() || m_fullScreen)
        return;
    m_fullScreen = new FullScreenWindow(&m_window);
    if (!m_fullScreen->showPicture(m_services->loader, path, m_window)) {
        delete m_fullScreen;
        return;
    }
    // The focus goes back only if titles are still being edited at closing time; focusBack must
    // live until then.
    connect(m_fullScreen, &FullScreenWindow::closed, this, [this, focusBack] {
        if (focusBack && m_window.isEditing())
            focusBack->setFocus();
    });
}

} // namespace tessaro
