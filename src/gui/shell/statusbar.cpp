#include "shell/statusbar.h"

#include <QLabel>

namespace tessaro {
namespace {

QString colourName(StatusColour colour) {
    switch (colour) {
    case StatusColour::Red:
        return QStringLiteral("#c00000");
    case StatusColour::Blue:
        return QStringLiteral("#0000c0");
    case StatusColour::Black:
        break;
    }
    return QStringLiteral("#000000");
}

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    const int widths[2] = {580, 50};
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
        addWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    MessageTimer.setObjectName(QStringLiteral("MessageTimer"));
    MessageTimer.setSingleShot(true);
    MessageTimer.setInterval(5000);
    connect(&MessageTimer, &QTimer::timeout, m_panels[0], &QLabel::clear);
}

void StatusBar::UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour) {
    QLabel* label = m_panels[panel == 1 ? 1 : 0];
    label->setText(text);
    if (panel == 1)
        return;
    label->setStyleSheet(QStringLiteral("color: %1").arg(colourName(colour)));
    if (seconds > 0)
        MessageTimer.start(seconds * 1000);
    else
        MessageTimer.stop();
}

QString StatusBar::panelText(int panel) const {
    return m_panels[panel == 1 ? 1 : 0]->text();
}

} // namespace tessaro
