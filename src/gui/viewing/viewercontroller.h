#pragma once

#include "gui/viewing/fullscreenwindow.h"
#include "gui/viewing/picturefetch.h"
#include "gui/viewing/viewerservices.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;

namespace tessaro {

class FullScreenWindow;
class MainWindow;
class PictureViewer;
class PictureWindow;
class Session;
class Stage1Controller;
class UserData;
class UserPrompts;

// The pictures of an open session: the thumbnail beside the title grid follows the current row
// 100 ms after movement stops, so only the row where it stops is shown; a row reached after a
// pause starts decoding on a worker at once, so the pause overlaps the decoding (while rows
// move quickly nothing more is decoded on the way). F2, the View item or a click shows it full
// screen; the picture window shows any row on request.
class ViewerController : public QObject {
    Q_OBJECT
public:
    static constexpr int kRefreshDelay = 100;

    ViewerController(MainWindow& window, Session& session, Stage1Controller& stage1, UserData& user,
                     UserPrompts& prompts);
    ~ViewerController() override;

    ViewerServices& services() { return *m_services; }
    // ShowImage: the picture of the main window, with its name under it.
    void ShowImage(const QString& path);
    // Restarts the delayed refresh (also when free-text editing moves to a row).
    void refreshSoon();
    QTimer& refreshTimer() { return m_refresh; }
    const QString& shownName() const { return m_shownName; }
    // Opens the picture window for a row from a point on the screen.
    void openPictureWindow(int row, QPoint clicked);
    PictureWindow* pictureWindow() const { return m_pictureWindow; }
    FullScreenWindow* fullScreen() const { return m_fullScreen; }
    // Shows a picture full screen; the focus returns to the given widget afterwards.
    void showFullScreen(const QString& path, QWidget* focusBack);

private:
    void refresh();
    void decodeAhead(int row);
    void showLabel(const QString& name);

    MainWindow& m_window;
    Session& m_session;
    Stage1Controller& m_stage1;
    std::unique_ptr<ViewerServices> m_services;
    std::unique_ptr<Launcher> m_desktop;
    PictureViewer* m_thumbnail;
    QLabel* m_label;
    QTimer m_refresh;
    PictureFetch m_fetch;
    QString m_awaited; // the picture the thumbnail waits for from the worker
    QString m_shownName;
    PictureWindow* m_pictureWindow = nullptr;
    QPointer<FullScreenWindow> m_fullScreen;
};

} // namespace tessaro
