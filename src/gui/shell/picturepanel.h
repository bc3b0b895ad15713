#pragma once

#include "gui/shell/theme.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tessaro {

// A panel that wears the colour theme. A stage header is painted all over with the theme's main
// picture, its caption centred in the text colour for pictures; a stage panel has such a header
// over a plain body. An element panel has a caption band painted with the top-down picture, its
// caption in the header colour, over a plain body. While a panel flashes for attention its
// picture turns red.
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    enum class Kind { StageHeader, StagePanel, ElementPanel };

    PicturePanel(Kind kind, const QString& caption, QWidget* parent = nullptr);

    void setTheme(const Theme& theme);
    void setRed(bool red);
    bool isRed() const { return m_red; }
    QString caption() const;
    // The caption names a control that stands under the panel rather than in its body.
    void setCaptionBuddy(QWidget* control);

    // Buttons at the right end of the caption.
    void addCaptionButton(QWidget* button);
    // The body under the caption, and its rows.
    QWidget* bodyWidget() const { return m_bodyWidget; }
    QVBoxLayout* body() const { return m_body; }

    static constexpr int kCaptionHeight = 22;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureRect() const;
    bool hasBody() const { return m_kind != Kind::StageHeader; }

    Kind m_kind;
    Theme m_theme = Theme::at(0);
    bool m_red = false;
    QLabel* m_caption;
    QHBoxLayout* m_captionRow;
    QWidget* m_bodyWidget;
    QVBoxLayout* m_body;
};

} // namespace tessaro
