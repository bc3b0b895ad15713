#pragma once

#include "shell/userprompts.h"

#include <QStatusBar>
#include <QTimer>

class QLabel;

namespace tessaro {

// The main window's status bar: panel 0 for messages (cleared by MessageTimer), panel 1 for
// counters. A newer message restarts the timer.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour);
    QString panelText(int panel) const;
    QTimer& messageTimer() { return MessageTimer; }

private:
    QLabel* m_panels[2];
    QTimer MessageTimer;
};

} // namespace tessaro
