#include "gui/startup/splashwindow.h"

#include "core/shell/language.h"

#include "gui/startup/splashpictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace tessaro {

namespace {

constexpr QSize kSize(302, 399);
constexpr QPoint kFirstMark(12, 66);
constexpr int kMarkStep = 12; // downwards along the left edge
constexpr int kLastTopInColumn = 369;
constexpr int kMarkStepInRow = 8; // to the right along the bottom
constexpr QRect kPictureFrame(30, 50, 260, 290);
constexpr QPoint kLabel(30, 352);
constexpr int kTickMs = 100;

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(kSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0xb0, 0xb0));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ImSplash"));
    picture->setPixmap(splashPicture(kSize, kPictureFrame, devicePixelRatio()));
    picture->setGeometry(rect());

    auto* label = new QLabel(text(987, "Initializing.."), this);
    label->setObjectName(QStringLiteral("LblInitializing"));
    label->move(kLabel);
    label->adjustSize();

    m_failed = new QLabel(this);
    m_failed->setObjectName(QStringLiteral("ImFailed"));
    m_failed->setPixmap(failurePicture(devicePixelRatio()));
    m_failed->adjustSize();
    m_failed->move(kPictureFrame.center() - m_failed->rect().center());
    m_failed->hide();

    layOutMarks();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::advanceProgress);
    m_timer->start();

    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

void SplashWindow::layOutMarks() {
    const QPixmap markPicture = progressMarkPicture(devicePixelRatio());
    QPoint at = kFirstMark;
    for (int i = 0; i < kMarks; ++i) {
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("ImProgress%1").arg(i + 1));
        mark->setPixmap(markPicture);
        mark->setGeometry(QRect(at, markPicture.deviceIndependentSize().toSize()));
        mark->hide();
        m_marks.append(mark);
        if (at.y() <= kLastTopInColumn)
            at.ry() += kMarkStep;
        else
            at.rx() += kMarkStepInRow;
    }
}

void SplashWindow::advanceProgress() {
    // isHidden looks at the mark's own state; isVisible would be false for every mark while the
    // window itself is not shown.
    const auto hidden = std::find_if(m_marks.cbegin(), m_marks.cend(),
                                     [](const QLabel* mark) { return mark->isHidden(); });
    if (hidden != m_marks.cend()) {
        (*hidden)->show();
    } else {
        // The first mark stays lit, so the row falls from 62 marks to 1 and the next tick lights
        // the second.
        for (QLabel* mark : m_marks.sliced(1))
            mark->hide();
    }
    repaint();
}

// A tick after this finds no hidden mark and empties the row, so stop the animation to keep it
// full.
void SplashWindow::showFullProgress() {
    for (QLabel* mark : m_marks)
        mark->show();
}

void SplashWindow::showFailure() {
    m_failed->show();
    m_failed->raise();
}

void SplashWindow::stopAnimation() {
    m_timer->stop();
}

} // namespace tessaro
