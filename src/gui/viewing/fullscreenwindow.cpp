/*
 * Shows one picture alone over a whole screen. showPicture decodes and stores the image before the
 * window appears, and painting fits that image to the window's current size. A click or key press
 * closes the window, which emits closed on its way out.
 */
#include "gui/viewing/fullscreenwindow.h"

#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureloader.h"

#include <QPainter>
#include <QScreen>

namespace tessaro {

FullScreenWindow::FullScreenWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form10"));
    // Closing deletes the window, so it has to be created with new and its pointer dropped once
    // closed arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::PointingHandCursor);
}

bool FullScreenWindow::showPicture(PictureLoader& loader, const QString& path,
                                   const QWidget& over) {
    QScreen* screen = over.screen();
    const QRect area = screen->geometry();
    // Screen geometry is in logical pixels: 1920 x 1080 at a ratio of 1.5 gives a bound of 2880 x
    // 1620 device pixels.
    const LoadedPicture loaded = loader.LoadPicture(path, QStringLiteral("form10impic"),
                                                    area.size() * screen->devicePixelRatio());
    if (!loaded.ok())
        return false;
    m_picture = loaded.image;
    setGeometry(area);
    showFullScreen();
    raise();
    activateWindow();
    return true;
}

void FullScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(m_picture.size(), rect()), m_picture);
}

void FullScreenWindow::mousePressEvent(QMouseEvent*) {
    close();
}

void FullScreenWindow::keyPressEvent(QKeyEvent*) {
    close();
}

void FullScreenWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace tessaro
