#pragma once

#include <QTimer>
#include <QWidget>

class QPushButton;

namespace tessaro {

class PictureView;
class PictureViewer;
class SessionRows;
struct ViewerServices;

// The picture window beside the title grid while free text is edited: one row's picture with
// its free text (else its file name) as caption, "Previous"/"Next" through the rows. It opens
// growing from the clicked point to its place and stays on top of the main window.
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 20;

    PictureWindow(SessionRows& rows, ViewerServices& services, QWidget& mainWindow,
                  QWidget* numberingPanel);

    // showimage26 for a row: shows it and opens the window from the clicked point (global).
    void showRow(int row, QPoint clicked);
    int row() const { return m_row; }
    // The window's place beside the main window.
    QRect homeGeometry() const;
    bool animating() const { return m_timer.isActive(); }
    // The field that gets the focus back after the opening and after full screen.
    void setFocusField(QWidget* field) { m_focusField = field; }

    PictureView* ImPic26;
    QPushButton* BtnPrevious;
    QPushButton* BtnNext;

signals:
    void fullScreenRequested(const QString& path);

private:
    void showCurrent();
    void step(int by);
    void animationStep();
    void returnFocus();

    SessionRows& m_rows;
    QWidget& m_main;
    QWidget* m_numbering;
    QWidget* m_focusField = nullptr;
    PictureViewer* m_viewer;
    QTimer m_timer;
    int m_row = -1;
    int m_step = 0;
    QPoint m_from;
};

using TForm26 = PictureWindow;

} // namespace tessaro
