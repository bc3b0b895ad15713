#pragma once

#include "gui/shell/theme.h"

#include <QWidget>

namespace tessaro {

// The picture Stage 2 shows where the dictionary list appears while free text is edited: a
// landscape pictogram on a soft gradient in the theme's colours.
class PlaceholderPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPicture(QWidget* parent = nullptr);
    void setTheme(const Theme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme m_theme = Theme::at(0);
};

} // namespace tessaro
