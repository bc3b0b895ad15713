#include "gui/shell/windowstyle.h"

#include "gui/shell/contrast.h"
#include "gui/shell/menucaption.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tessaro {
namespace {

constexpr int kTextGap = 8;     // between the gutter and the item text
constexpr int kArrowSpace = 20; // at the right of an item, for the sub-menu arrow
void drawCheckMark(const QRect& gutter, const QColor& ink, QPainter* painter) {
    const QPointF c = QRectF(gutter).center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-4, 0));
    tick.lineTo(c + QPointF(-1, 3));
    tick.lineTo(c + QPointF(4, -3));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1.6));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
    painter->restore();
}

void drawSubMenuArrow(const QRect& item, const QColor& ink, QPainter* painter) {
    const QPointF tip(item.right() - 8, item.center().y() + 0.5);
    const QPolygonF arrow{tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1.3));
    painter->drawPolyline(arrow);
    painter->restore();
}

QStyle* platformStyle() {
    // A fresh instance is created by name because QProxyStyle takes ownership of its base; the
    // application's own style object already has an owner.
    return QStyleFactory::create(QApplication::style()->name());
}

} // namespace

WindowStyle::WindowStyle()
    : QProxyStyle(platformStyle()) {}

void WindowStyle::setTheme(const Theme& theme) {
    m_theme = theme;
}

QColor WindowStyle::menuInk(const Theme& theme, State state) {
    const ThemeSurfaces& s = theme.surfaces;
    if (!(state & State_Enabled))
        return greyedOn(s.menuText, {s.menu, s.menuGutter, s.disabledHighlight});
    return state & State_Selected ? s.highlightedText : s.menuText;
}

int WindowStyle::textFlags() const {
    // TextShowMnemonic makes an ampersand a mark instead of a character; adding TextHideMnemonic
    // still swallows it but draws no underline.
    return Qt::TextShowMnemonic | Qt::TextSingleLine |
           (m_accessKeysShown ? 0 : int(Qt::TextHideMnemonic));
}

void WindowStyle::drawHighlight(const QRect& rect, bool enabled, QPainter* painter) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(enabled ? m_theme.frame : m_theme.surfaces.menuBorder);
    painter->setBrush(enabled ? m_theme.currentRow : m_theme.surfaces.disabledHighlight);
    painter->drawRoundedRect(QRectF(rect).adjusted(1.5, 0.5, -1.5, -0.5), 3, 3);
    painter->restore();
}

void WindowStyle::drawMenuBackground(const QRect& rect, QPainter* painter) const {
    painter->fillRect(rect, m_theme.surfaces.menu);
    painter->fillRect(QRect(rect.left(), rect.top(), kGutterWidth, rect.height()),
                      m_theme.surfaces.menuGutter);
}

void WindowStyle::drawMenuText(const QStyleOptionMenuItem& item, const QRect& box,
                               QPainter* painter) const {
    const MenuCaption caption = splitMenuCaption(item.text);
    const bool enabled = item.state & State_Enabled;
    // Greyed items are drawn one pixel lower and to the right.
    const QRect shown = enabled ? box : box.translated(1, 1);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(menuInk(m_theme, item.state));
    painter->drawText(shown, Qt::AlignLeft | Qt::AlignVCenter | textFlags(), caption.text);
    if (!caption.shortcutHint.isEmpty())
        painter->drawText(shown, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                          caption.shortcutHint);
    painter->restore();
}

void WindowStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter) const {
    const QRect& r = item.rect;
    drawMenuBackground(r, painter);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(m_theme.surfaces.menuSeparator);
        const int y = r.center().y();
        painter->drawLine(r.left() + kGutterWidth + 4, y, r.right() - 4, y);
        return;
    }
    const bool enabled = item.state & State_Enabled;
    if (item.state & State_Selected)
        drawHighlight(r, enabled, painter);
    const QRect gutter(r.left(), r.top(), kGutterWidth, r.height());
    if (item.checked)
        drawCheckMark(gutter, menuInk(m_theme, item.state), painter);
    else if (!item.icon.isNull())
        item.icon.paint(painter, gutter.adjusted(3, 3, -3, -3), Qt::AlignCenter,
                        enabled ? QIcon::Normal : QIcon::Disabled);
    drawMenuText(item, r.adjusted(kGutterWidth + kTextGap, 0, -kArrowSpace, 0), painter);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawSubMenuArrow(r, menuInk(m_theme, item.state), painter);
}

void WindowStyle::drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                  const QWidget* widget) const {
    const int height = widget ? widget->height() : item.rect.height();
    painter->fillRect(item.rect, m_theme.topDownPicture(height));
    const bool enabled = item.state & State_Enabled;
    const bool highlighted = enabled && (item.state & (State_Selected | State_Sunken));
    if (highlighted)
        drawHighlight(item.rect, true, painter);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(highlighted ? m_theme.surfaces.highlightedText : m_theme.textOnPictures);
    painter->drawText(item.rect, Qt::AlignCenter | textFlags(), splitMenuCaption(item.text).text);
    painter->restore();
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // The cast gives null when the option is of another type; the item cases then fall back to the
    // platform style.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (element) {
    case CE_MenuItem:
        if (item)
            return drawMenuItem(*item, painter);
        break;
    case CE_MenuEmptyArea:
        // The inset of one pixel spares the border that PE_FrameMenu draws.
        return drawMenuBackground(option->rect.adjusted(1, 1, -1, -1), painter);
    case CE_MenuBarItem:
        if (item)
            return drawMenuBarItem(*item, painter, widget);
        break;
    case CE_MenuBarEmptyArea:
        return painter->fillRect(option->rect, m_theme.topDownPicture(option->rect.height()));
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_PanelMenu:
        return drawMenuBackground(option->rect.adjusted(1, 1, -1, -1), painter);
    case PE_FrameMenu:
        painter->save();
        painter->setPen(m_theme.surfaces.menuBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_PanelMenuBar:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A menu is as wide as its widest item text plus, when any item has a shortcut hint, the widest
// hint and 60 pixels (else 40), plus 40.
QSize WindowStyle::menuItemSize(const QStyleOptionMenuItem& item, const QWidget* widget) const {
    const QFontMetrics metrics(item.font);
    const int height = qMax(20, metrics.height() + 7);
    // A separator reports only the gutter's width, so it does not widen the menu.
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return {kGutterWidth, 7};
    // The item's own caption comes first, so there is a width even when the widget is no QMenu. It
    // is usually met again among the actions, which does no harm as only maxima are taken.
    QStringList captions{item.text};
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        // Each item measures the whole menu, so that all of them arrive at the same width.
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                captions << action->text();
    }
    int textWidth = 0;
    int hintWidth = 0;
    for (const QString& text : std::as_const(captions)) {
        const MenuCaption caption = splitMenuCaption(text);
        // Access-key marks take no room when drawn and are removed before measuring.
        textWidth = qMax(textWidth, metrics.horizontalAdvance(withoutAccessKeys(caption.text)));
        hintWidth = qMax(hintWidth, metrics.horizontalAdvance(caption.shortcutHint));
    }
    // A widest text of 100 and a widest hint of 50 give 100 + 110 + 40 = 250. The text box is then
    // 200 wide, which leaves 50 pixels between the two. Without hints the width is 180.
    return {textWidth + (hintWidth > 0 ? hintWidth + 60 : 40) + 40, height};
}

QSize WindowStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item)
        return menuItemSize(*item, widget);
    if (type == CT_MenuBarItem && item) {
        const QFontMetrics metrics(item->font);
        const QString text = withoutAccessKeys(splitMenuCaption(item->text).text);
        // The text is drawn centred, so the 16 extra pixels become 8 on either side.
        return {metrics.horizontalAdvance(text) + 16, qMax(20, metrics.height() + 6)};
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
    case PM_MenuPanelWidth:
        // Room for the one-pixel menu border; the insets in drawControl and drawPrimitive rely on
        // this value.
        return 1;
    case PM_MenuHMargin:
        return 0;
    case PM_MenuVMargin:
        return 2;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarVMargin:
        return 0;
    case PM_MenuBarHMargin:
        return 2;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut)
        return m_accessKeysShown;
    // Disabled items highlight too, so their hints reach the status bar.
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tessaro
