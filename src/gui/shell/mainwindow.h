#pragma once

#include "shell/errorsound.h"
#include "shell/userprompts.h"

#include <QMainWindow>
#include <QTimer>

class QTableView;

namespace tessaro {

class StatusBar;
class TitleGridModel;

// The program's working screen: the title grid with the session's pictures and the status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 1016;
    static constexpr int kDesignHeight = 726;

    explicit MainWindow(QWidget* parent = nullptr);

    // Shows the picture list of the session in the title grid.
    void setGridModel(TitleGridModel* model, bool subjectsShown);

    void UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour);
    void PlayErrorSound();

    // Restores the window when minimised and brings it to the front.
    void bringToFront();

    QTableView* SGTitle;
    StatusBar* statusPanels;
    // One tick after the event loop starts finishes the start.
    QTimer StartTimer;

private:
    ErrorSound m_errorSound;
};

using TForm1 = MainWindow;

} // namespace tessaro
