/*
 * Flashes one panel at a time: flash turns it red, FlickerTimer switches it every 150 ms, and
 * StopFlicker ends it after 3 seconds.
 */
#include "gui/shell/panelflasher.h"

#include "gui/shell/picturepanel.h"

namespace tessaro {

PanelFlasher::PanelFlasher(QObject* parent)
    : QObject(parent) {
    FlickerTimer.setObjectName(QStringLiteral("FlickerTimer"));
    FlickerTimer.setInterval(150);
    StopFlicker.setObjectName(QStringLiteral("StopFlicker"));
    StopFlicker.setSingleShot(true);
    StopFlicker.setInterval(3000);
    connect(&FlickerTimer, &QTimer::timeout, this, &PanelFlasher::FlickerTimerTimer);
    connect(&StopFlicker, &QTimer::timeout, this, &PanelFlasher::StopFlickerTimer);
}

void PanelFlasher::flash(PicturePanel* panel) {
    // Stopping first restores a panel that is still flashing before m_panel is replaced. The new
    // panel must not be null.
    StopFlickerTimer();
    m_panel = panel;
    m_panel->setRed(true);
    FlickerTimer.start();
    StopFlicker.start();
}

void PanelFlasher::FlickerTimerTimer() {
    // m_panel is a QPointer and turns null when the panel is deleted while flashing.
    if (m_panel)
        m_panel->setRed(!m_panel->isRed());
}

void PanelFlasher::StopFlickerTimer() {
    FlickerTimer.stop();
    StopFlicker.stop();
    if (m_panel)
        m_panel->setRed(false);
    m_panel = nullptr;
}

} // namespace tessaro
