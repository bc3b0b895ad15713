#pragma once

#include <QImage>
#include <QWidget>

namespace tessaro {

class PictureLoader;

// The picture alone on a black screen, decoded at the screen's size, fitted and centred; any
// click or key closes it.
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenWindow(QWidget* parent = nullptr);

    // Shows the picture over the screen of the given window; false when it cannot be decoded.
    bool showPicture(PictureLoader& loader, const QString& path, const QWidget& over);
    const QImage& picture() const { return m_picture; }

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage m_picture;
};

using TForm10 = FullScreenWindow;

} // namespace tessaro
