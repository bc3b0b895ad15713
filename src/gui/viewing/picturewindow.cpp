#include "gui/viewing/picturewindow.h"

#include "core/shell/language.h"
#include "core/startup/sessionrows.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/screenfit.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/pictureviewer.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr QSize kWindowSize(520, 440);

} // namespace

PictureWindow::PictureWindow(SessionRows& rows, ViewerServices& services, QWidget& mainWindow,
                             QWidget* numberingPanel)
    : QWidget(&mainWindow, Qt::Tool) // in front of the main window, behind its dialogs
    , ImPic26(new PictureView(QStringLiteral("ImPic26"), this))
    , BtnPrevious(new QPushButton(text(892, "&Previous"), this))
    , BtnNext(new QPushButton(text(893, "&Next"), this))
    , m_rows(rows)
    , m_main(mainWindow)
    , m_numbering(numberingPanel)
    , m_viewer(new PictureViewer(*ImPic26, services, QStringLiteral("form26impic26"))) {
    setObjectName(QStringLiteral("Form26"));
    BtnPrevious->setObjectName(QStringLiteral("BtnPrevious"));
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnPrevious);
    buttons->addWidget(BtnNext);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(ImPic26, 1);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetNoConstraint); // it opens from a small size
    resize(kWindowSize);
    ImPic26->setDecodeBound(kWindowSize);
    connect(BtnPrevious, &QPushButton::clicked, this, [this] { step(-1); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { step(1); });
    connect(ImPic26, &PictureView::pictureClicked, this,
            [this] { emit fullScreenRequested(m_viewer->shownPath()); });
    m_timer.setInterval(15);
    connect(&m_timer, &QTimer::timeout, this, &PictureWindow::animationStep);
    nameControls(*this);
}

QRect PictureWindow::homeGeometry() const {
    const QRect main = m_main.frameGeometry();
    const int numberingLeft = m_numbering ? m_numbering->mapToGlobal(QPoint()).x() : main.left();
    return pictureWindowPlace(numberingLeft, main, kWindowSize,
                              m_main.screen()->availableGeometry(), frameAllowance(*this));
}

void PictureWindow::showRow(int row, QPoint clicked) {
    if (!m_rows.contains(row))
        return;
    m_row = row;
    showCurrent();
    if (isVisible()) {
        m_timer.stop();
        setGeometry(homeGeometry());
        return;
    }
    m_from = clicked;
    // The geometry set below is step 1, 520 x 440 / 20 = 26 x 22; the timer does the rest in 19
    // ticks of 15 ms, about 285 ms.
    m_step = 1;
    setGeometry(QRect(clicked, kWindowSize / kSteps));
    show();
    m_timer.start();
}

void PictureWindow::showCurrent() {
    const PictureRow& picture = m_rows.row(m_row);
    setWindowTitle(picture.freeText.isEmpty() ? picture.currentName : picture.freeText);
    m_viewer->show(QDir(m_rows.folder()).filePath(picture.currentName));
    BtnPrevious->setEnabled(m_row > 0);
    BtnNext->setEnabled(m_row < m_rows.count() - 1);
}

void PictureWindow::step(int by) {
    if (!m_rows.contains(m_row + by))
        return;
    m_row += by;
    showCurrent();
}

// Each step moves a twentieth of the way and grows by a twentieth of the full size.
void PictureWindow::animationStep() {
    // Worked out again at each tick, so the window still ends in its place if the main window
    // moves meanwhile.
    const QRect home = homeGeometry();
    if (++m_step >= kSteps) {
        m_timer.stop();
        setGeometry(home);
        returnFocus();
        return;
    }
    // At step 10 the window is halfway from the click and 260 x 220 large.
    const QPoint moved = m_from + (home.topLeft() - m_from) * m_step / kSteps;
    setGeometry(QRect(moved, home.size() * m_step / kSteps));
}

void PictureWindow::returnFocus() {
    if (m_focusField)
        m_focusField->setFocus();
}

} // namespace tessaro
