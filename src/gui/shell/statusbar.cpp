#include "gui/shell/statusbar.h"

#include <QPainter>

namespace tessaro {
namespace {

constexpr int kTextIndent = 4;

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    setFixedHeight(kHeight);
    MessageTimer.setObjectName(QStringLiteral("MessageTimer"));
    MessageTimer.setSingleShot(true);
    MessageTimer.setInterval(5000);
    connect(&MessageTimer, &QTimer::timeout, this, &StatusBar::MessageTimerTimer);
}

void StatusBar::UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour) {
    const int index = panel == 1 ? 1 : 0;
    m_texts[index] = index == 1 && text.isEmpty() ? m_counters : text;
    update();
    if (index == 1)
        return;
    m_colour = colour;
    if (seconds > 0)
        MessageTimer.start(seconds * 1000);
    else
        MessageTimer.stop();
}

void StatusBar::setCounters(const QString& text) {
    m_counters = text;
    m_texts[1] = text;
    update();
}

QString StatusBar::panelText(int panel) const {
    return m_texts[panel == 1 ? 1 : 0];
}

void StatusBar::setTheme(const Theme& theme) {
    m_theme = theme;
}

void StatusBar::MessageTimerTimer() {
    m_texts[0].clear();
    update();
    emit messageTimeUp();
}

QRect StatusBar::panelRect(int panel) const {
    const QRect all = rect().adjusted(1, 2, -1, -1);
    // The right edge moves so that the width becomes kPanel0Width whatever the bar's width.
    if (panel == 0)
        return all.adjusted(0, 0, kPanel0Width - all.width(), 0);
    return all.adjusted(kPanel0Width + 2, 0, 0, 0);
}

void StatusBar::drawPanel1(QPainter& painter) const {
    const QString& text = m_texts[1];
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // "12 entries, 3 marked" splits into "12 entries" and ", 3 marked": the comma belongs to the
    // second part.
    const QString head = comma < 0 ? text : text.left(comma);
    const QRect box = panelRect(1).adjusted(kTextIndent, 0, 0, 0);
    painter.setPen(m_theme.headerText);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, head);
    if (comma < 0)
        return;
    painter.setPen(m_theme.statusInk(StatusColour::Black));
    painter.drawText(box.adjusted(painter.fontMetrics().horizontalAdvance(head), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, text.mid(comma));
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_theme.bottomUpPicture(height()));
    painter.setPen(QColor(0, 0, 0, 60));
    for (int panel = 0; panel < 2; ++panel)
        painter.drawRect(panelRect(panel).adjusted(0, 0, -1, -1));

    QFont small = font();
    small.setPointSize(8);
    painter.setFont(small);
    painter.setPen(panel0Colour());
    painter.drawText(panelRect(0).adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_texts[0]);
    // drawPanel1 measures the head with the painter's font, so the normal font must be back first.
    painter.setFont(font());
    drawPanel1(painter);
}

} // namespace tessaro
