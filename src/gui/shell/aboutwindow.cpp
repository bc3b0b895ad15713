/*
 * Shows the program's facts in light text on black and closes on nearly any input. The link is the
 * exception: its click recolours the label and starts m_openTimer, and only the timeout calls the
 * opener with the stored link. The timer belongs to the window, so destroying the window first
 * means the link is not opened.
 */
#include "gui/shell/aboutwindow.h"

#include "core/shell/language.h"
#include "gui/editing/clickablelabel.h"
#include "gui/shell/shellcontrols.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tessaro {

namespace {

const QColor kBackground(Qt::black);
const QColor kText(0xd8, 0xd8, 0xd8);
const QColor kLink(0x6c, 0xb4, 0xff);
const QColor kVisitedLink(Qt::white);

// Changes one role in a copy of the widget's palette, which leaves its other colours as they were.
void paintText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

// The opener is called without a check at the timeout, so it must hold a function when there is a
// link to click.
AboutWindow::AboutWindow(const Facts& facts, Opener opener, QWidget* parent)
    : QDialog(parent)
    , ImProgram(named(new QLabel(this), "ImProgram"))
    , LblVersion(named(new QLabel(facts.version, this), "LblVersion"))
    , LblCounter(named(new QLabel(QString::number(facts.retitleCount), this), "LblCounter"))
    , LblLink(named(new ClickableLabel(this), "LblLink"))
    , m_link(facts.link)
    , m_opener(std::move(opener)) {
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(text(927, "About ") + QApplication::applicationName());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, kText);
    setPalette(palette);
    setAutoFillBackground(true);

    ImProgram->setPixmap(facts.picture);
    LblLink->setText(text(928, "Tessaro help pages"));
    LblLink->setToolTip(m_link.toDisplayString());
    LblLink->setVisible(!m_link.isEmpty());
    paintText(LblLink, kLink);

    auto* numbers = new QFormLayout;
    numbers->addRow(text(463, "Version:"), LblVersion);
    numbers->addRow(text(465, "Retitle counter"), LblCounter);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(ImProgram, 0, Qt::AlignHCenter);
    rows->addLayout(numbers);
    rows->addWidget(LblLink, 0, Qt::AlignHCenter);
    // The size is fixed only after the picture, the texts and the link's visibility are set; a
    // hidden link takes no room.
    setFixedSize(sizeHint());

    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(kOpenDelayMs);
    connect(&m_openTimer, &QTimer::timeout, this, [this] { m_opener(m_link); });
    connect(LblLink, &ClickableLabel::clicked, this, &AboutWindow::LblLinkClick);
}

// Starting a running timer restarts it: clicks at 0 and 600 ms open the link once, at 1600 ms.
void AboutWindow::LblLinkClick() {
    paintText(LblLink, kVisitedLink);
    m_openTimer.start();
}

// Presses that a child does not accept travel up to the window, so one on the link must be
// filtered out here or it would close the window.
void AboutWindow::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == LblLink)
        return;
    accept();
}

// The base class is not called, so even Escape ends the dialog as accepted.
void AboutWindow::keyPressEvent(QKeyEvent*) {
    accept();
}

} // namespace tessaro
