#pragma once

#include "core/shell/userprompts.h"
#include "gui/shell/theme.h"

#include <QStatusBar>
#include <QTimer>

namespace tessaro {

// The main window's status bar, drawn over the theme's bottom-up picture: panel 0 for messages
// in a colour of their own (cleared by MessageTimer), panel 1 for counters, its text up to the
// first comma in the theme's header colour; cleared, panel 1 shows the dictionary counters. The
// theme shades the colours to read on its bar. A newer message restarts the timer.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanel0Width = 580;
    static constexpr int kHeight = 20;

    explicit StatusBar(QWidget* parent = nullptr);

    void UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour);
    // The dictionary counters: panel 1 shows them whenever it is cleared, from now on.
    void setCounters(const QString& text);
    QString panelText(int panel) const;
    QColor panel0Colour() const { return m_theme.statusInk(m_colour); }
    QTimer& messageTimer() { return MessageTimer; }
    void setTheme(const Theme& theme);

    // The message's time is up: panel 0 is cleared, and whoever has a lasting text for it is
    // told.
    void MessageTimerTimer();

signals:
    void messageTimeUp();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect panelRect(int panel) const;
    void drawPanel1(QPainter& painter) const;

    QString m_texts[2];
    QString m_counters;
    StatusColour m_colour = StatusColour::Black;
    Theme m_theme = Theme::at(0);
    QTimer MessageTimer;
};

} // namespace tessaro
