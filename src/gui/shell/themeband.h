#pragma once

#include "gui/shell/theme.h"

#include <QWidget>

namespace tessaro {

// A band painted all over with one of the theme's pictures: the main picture behind a window's
// header, the bottom-up picture behind its buttons.
class ThemeBand : public QWidget {
public:
    enum class Picture { Main, BottomUp };

    ThemeBand(const Theme& theme, Picture picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme m_theme;
    Picture m_picture;
};

} // namespace tessaro
