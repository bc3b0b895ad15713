#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QToolButton;

namespace tessaro {

// A picture area: the decoded picture fitted into it and centred, the "File does not exist" and
// "Can not show picture" labels, and over the picture its voice button (top left), location
// icon (bottom right) and image-search icon (bottom left). Clicking the picture asks for it in
// full screen.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const QString& imageName, QWidget* parent = nullptr);

    // The voice button's hint while the picture has no voice file.
    static QString noVoiceHint();

    void setPicture(const QImage& picture);
    void hidePicture();
    bool pictureShown() const { return m_shown; }
    const QImage& picture() const { return m_picture; }
    // The place the picture is drawn in, in this widget.
    QRect pictureRect() const;
    void showMissing();
    void showUndecodable();
    void hideLabels();
    // The decoding bound of this view, in device pixels: its size, or the size it will have.
    QSize deviceSize() const;
    void setDecodeBound(QSize bound) { m_bound = bound; }
    // The name of the place the picture was taken, beside the location button; empty for none.
    void setPlaceName(const QString& name);
    const QString& placeName() const { return m_placeName; }

    // The image itself: hidden while no picture shows; carries the hand cursor and the hint.
    QWidget* image;
    QLabel* LblNoPicture;
    QLabel* LblNoFile;
    QWidget* PanelVoice;
    QToolButton* SBPlayVoice;
    QToolButton* ImGPS;
    QToolButton* ImLens;

signals:
    void pictureClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOverlays();

    QImage m_picture;
    bool m_shown = false;
    QSize m_bound;
    QString m_placeName;
};

} // namespace tessaro
