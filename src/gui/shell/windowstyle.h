#pragma once

#include "gui/shell/theme.h"

#include <QProxyStyle>

class QStyleOptionMenuItem;

namespace tessaro {

// The main window's look over the platform style: menus drawn in the theme's colours (an icon
// gutter, highlighted items in the current-row colour framed in the frame colour, shortcut
// hints at the right) on a menu bar that wears the theme's top-down picture, and access-key
// underlines that show only after Alt was pressed.
class WindowStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kGutterWidth = 22;

    WindowStyle();

    // The text of a menu item in a theme: on the current-row colour while highlighted, greyed
    // while disabled.
    static QColor menuInk(const Theme& theme, State state);

    void setTheme(const Theme& theme);
    const Theme& theme() const { return m_theme; }
    void setAccessKeysShown(bool shown) { m_accessKeysShown = shown; }
    bool accessKeysShown() const { return m_accessKeysShown; }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    int textFlags() const;
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter) const;
    void drawMenuBackground(const QRect& rect, QPainter* painter) const;
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                         const QWidget* widget) const;
    void drawHighlight(const QRect& rect, bool enabled, QPainter* painter) const;
    void drawMenuText(const QStyleOptionMenuItem& item, const QRect& box, QPainter* painter) const;
    QSize menuItemSize(const QStyleOptionMenuItem& item, const QWidget* widget) const;

    Theme m_theme = Theme::at(0);
    bool m_accessKeysShown = false;
};

} // namespace tessaro
