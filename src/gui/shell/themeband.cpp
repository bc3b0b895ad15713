/*
 * Fills a widget with one of two theme gradients, stretched over its current height at each paint,
 * using a copy of the theme taken at construction.
 */
#include "gui/shell/themeband.h"

#include <QPainter>

namespace tessaro {

ThemeBand::ThemeBand(const Theme& theme, Picture picture, QWidget* parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_picture(picture) {}

void ThemeBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_picture == Picture::Main ? m_theme.mainPicture(height())
                                                        : m_theme.bottomUpPicture(height()));
}

} // namespace tessaro
