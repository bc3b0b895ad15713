#include "gui/shell/picturepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tessaro {

PicturePanel::PicturePanel(Kind kind, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_caption(new QLabel(caption))
    , m_captionRow(new QHBoxLayout)
    , m_bodyWidget(new QWidget(this))
    , m_body(new QVBoxLayout(m_bodyWidget)) {
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    m_captionRow->setContentsMargins(6, 0, 2, 0);
    m_captionRow->setSpacing(2);
    // The caption's stretch of 1 takes the spare width, which pushes buttons added later to the
    // right end.
    m_captionRow->addWidget(m_caption, 1,
                            kind == Kind::ElementPanel ? Qt::AlignVCenter : Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This band paints no background of its own, so the picture drawn by paintEvent shows through.
    auto* captionBand = new QWidget(this);
    captionBand->setFixedHeight(kCaptionHeight);
    captionBand->setLayout(m_captionRow);
    column->addWidget(captionBand);
    m_body->setContentsMargins(6, 4, 6, 5);
    m_body->setSpacing(3);
    column->addWidget(m_bodyWidget, 1);
    // A stage header keeps its body widget, hidden, so bodyWidget() and body() are valid for each
    // kind.
    if (!hasBody()) {
        m_bodyWidget->hide();
        setFixedHeight(kCaptionHeight);
    }
    setTheme(m_theme);
}

void PicturePanel::setTheme(const Theme& theme) {
    m_theme = theme;
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText,
                     m_kind == Kind::ElementPanel ? theme.headerText : theme.textOnPictures);
    m_caption->setPalette(palette);
}

void PicturePanel::setRed(bool red) {
    // An unchanged state needs no repaint.
    if (m_red == red)
        return;
    m_red = red;
    update();
}

QString PicturePanel::caption() const {
    return m_caption->text();
}

void PicturePanel::setCaptionBuddy(QWidget* control) {
    m_caption->setBuddy(control);
}

void PicturePanel::addCaptionButton(QWidget* button) {
    m_captionRow->addWidget(button, 0, Qt::AlignVCenter);
}

QRect PicturePanel::pictureRect() const {
    return hasBody() ? QRect(0, 0, width(), kCaptionHeight) : rect();
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect band = pictureRect();
    if (hasBody())
        painter.fillRect(rect(), palette().window());
    if (m_red)
        painter.fillRect(band, Qt::red);
    else if (m_kind == Kind::ElementPanel)
        painter.fillRect(band, m_theme.topDownPicture(band.height()));
    else
        painter.fillRect(band, m_theme.mainPicture(band.height()));
    // The frame is drawn last so that the band does not cover it. A one-pixel outline reaches one
    // past the rectangle's size, hence the -1: a 200 x 100 panel gets a 199 x 99 rectangle.
    if (hasBody()) {
        painter.setPen(m_red ? QColor(Qt::red) : m_theme.frame);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tessaro
