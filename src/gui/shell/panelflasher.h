#pragma once

#include "gui/shell/picturepanel.h"

#include <QPointer>
#include <QTimer>

namespace tessaro {

// Draws the user's eye to a Stage 3 panel: FlickerTimer alternates the panel between red and its
// theme picture until StopFlicker ends the flashing and restores the normal look.
class PanelFlasher : public QObject {
    Q_OBJECT
public:
    explicit PanelFlasher(QObject* parent = nullptr);

    // Starts flashing the panel; a panel that was flashing before stops.
    void flash(PicturePanel* panel);
    PicturePanel* flashingPanel() const { return m_panel; }

    // One tick of each timer.
    void FlickerTimerTimer();
    void StopFlickerTimer();

    QTimer FlickerTimer;
    QTimer StopFlicker;

private:
    QPointer<PicturePanel> m_panel;
};

} // namespace tessaro
