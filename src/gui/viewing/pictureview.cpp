#include "gui/viewing/pictureview.h"

#include "core/shell/language.h"
#include "gui/shell/alertlook.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/viewericons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kInset = 5;

// Paints the view's picture into its own rectangle.
class PictureImage : public QWidget {
public:
    // The view passes its m_picture before that member is constructed, because image is declared
    // ahead of it. Binding the reference is allowed, but this constructor must not read the
    // picture.
    PictureImage(const QImage& picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }

private:
    // Refers to the view's own image, so after setPicture assigns a new one this widget needs no
    // more than a repaint.
    const QImage& m_picture;
};

QLabel* messageLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    setAlertLook(*label, true);
    label->hide();
    return label;
}

QToolButton* overlayButton(const QIcon& icon, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

} // namespace

PictureView::PictureView(const QString& imageName, QWidget* parent)
    : QWidget(parent)
    , image(new PictureImage(m_picture, this))
    , LblNoPicture(messageLabel(text(890, "Can not show picture"), "LblNoPicture", this))
    , LblNoFile(messageLabel(text(891, "File does not exist"), "LblNoFile", this))
    , PanelVoice(new QWidget(this))
    , SBPlayVoice(overlayButton(ViewerIcons::microphone(false), "SBPlayVoice", PanelVoice))
    , ImGPS(overlayButton(ViewerIcons::location(), "ImGPS", this))
    , ImLens(overlayButton(ViewerIcons::imageSearch(), "ImLens", this)) {
    image->setObjectName(imageName);
    image->setCursor(Qt::PointingHandCursor);
    image->setToolTip(text(775, "Click to see image in full screen"));
    image->installEventFilter(this);
    image->hide();
    PanelVoice->setObjectName(QStringLiteral("PanelVoice"));
    auto* voiceRow = new QHBoxLayout(PanelVoice);
    voiceRow->setContentsMargins(0, 0, 0, 0);
    voiceRow->addWidget(SBPlayVoice);
    SBPlayVoice->show();
    SBPlayVoice->setToolTip(noVoiceHint());
    PanelVoice->hide();
    ImGPS->setToolTip(text(856, "Show location where picture was taken in Google Maps"));
    ImLens->setToolTip(text(882, "Search for this picture with Google Lens"));
}

QString PictureView::noVoiceHint() {
    return text(94, "No voice file available");
}

void PictureView::setPicture(const QImage& picture) {
    m_picture = picture;
    m_shown = true;
    placeOverlays();
    image->show();
    // A picture of the same proportions leaves the geometry and visibility unchanged, so nothing
    // above would cause a repaint with the new pixels.
    image->update();
}

// The image stays in m_picture, so picture() still returns it; pictureShown() tells whether it is
// on display.
void PictureView::hidePicture() {
    m_shown = false;
    image->hide();
    for (QWidget* overlay :
         {PanelVoice, static_cast<QWidget*>(ImGPS), static_cast<QWidget*>(ImLens)})
        overlay->hide();
}

QRect PictureView::pictureRect() const {
    return fittedRect(m_picture.size(), rect());
}

// Leaves the picture and the other label as they are, so callers hide those first.
void PictureView::showMissing() {
    LblNoFile->setGeometry(rect());
    LblNoFile->show();
}

void PictureView::showUndecodable() {
    LblNoPicture->setGeometry(rect());
    LblNoPicture->show();
}

void PictureView::hideLabels() {
    LblNoFile->hide();
    LblNoPicture->hide();
}

// A bound that is set wins over the real size, even after a resize; without one the current size
// counts. 400 x 300 at a ratio of 2 gives 800 x 600.
QSize PictureView::deviceSize() const {
    return (m_bound.isEmpty() ? size() : m_bound) * devicePixelRatioF();
}

void PictureView::setPlaceName(const QString& name) {
    m_placeName = name;
    ImGPS->setToolButtonStyle(name.isEmpty() ? Qt::ToolButtonIconOnly
                                             : Qt::ToolButtonTextBesideIcon);
    placeOverlays();
}

void PictureView::placeOverlays() {
    const QRect place = pictureRect();
    image->setGeometry(place);
    PanelVoice->adjustSize();
    PanelVoice->move(place.topLeft() + QPoint(kInset, kInset));
    ImLens->adjustSize();
    // The place's name fits between the image-search button and the picture's right edge.
    const int room = place.width() - 3 * kInset - ImLens->width() - ImGPS->iconSize().width() - 16;
    ImGPS->setText(ImGPS->fontMetrics().elidedText(m_placeName, Qt::ElideRight, std::max(room, 0)));
    ImGPS->adjustSize();
    ImGPS->move(place.bottomRight() -
                QPoint(kInset + ImGPS->width() - 1, kInset + ImGPS->height() - 1));
    ImLens->move(place.left() + kInset, place.bottom() - kInset - ImLens->height() + 1);
    for (QWidget* overlay :
         {PanelVoice, static_cast<QWidget*>(ImGPS), static_cast<QWidget*>(ImLens)})
        overlay->raise();
}

void PictureView::resizeEvent(QResizeEvent*) {
    placeOverlays();
    for (QLabel* label : {LblNoFile, LblNoPicture})
        label->setGeometry(rect());
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the handling of the release here; other buttons and events go on to the
    // image as usual.
    if (watched == image && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit pictureClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tessaro
