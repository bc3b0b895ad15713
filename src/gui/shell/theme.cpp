#include "gui/shell/theme.h"

#include "core/shell/language.h"
#include "gui/shell/contrast.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace tessaro {
namespace {

QColor rgb(unsigned value) {
    // This overload ignores the alpha bits and gives an opaque colour, so six hex digits are
    // enough.
    return QColor::fromRgb(value);
}

ThemeName name(int position, const char* english) {
    return {position, english};
}

StatusInks inks(unsigned red, unsigned blue, unsigned plain) {
    return {rgb(red), rgb(blue), rgb(plain)};
}

// The surfaces the program's own themes share.
const ThemeSurfaces kShared;

// The program's own themes; the System theme follows them.
const std::array<Theme, Theme::kSystem>& themes() {
    static const std::array<Theme, Theme::kSystem> table = {{
        {name(260, "Familiar"), rgb(0xA9C7F5), rgb(0xFCD59C), rgb(0xFF7F00), Qt::black,
         rgb(0x0000CD), rgb(0xFFB347), rgb(0xFF7F00), rgb(0xFFFFFF), rgb(0x7FA7E8), rgb(0x7FA7E8),
         rgb(0xFFFFFF), inks(0x7E0000, 0x0000CD, 0x000000), kShared},
        {name(261, "Cosmetics"), rgb(0xFDC9A3), rgb(0xCC99CC), rgb(0x694489), Qt::black,
         rgb(0x2E0854), rgb(0xC9A0DC), rgb(0x9261B3), rgb(0xFFFFFF), rgb(0xFA8072), rgb(0xFA8072),
         rgb(0xFFFFFF), inks(0x7B0000, 0x0000C9, 0x000000), kShared},
        {name(262, "Headache"), rgb(0xFFFFBB), rgb(0xF54D70), rgb(0x8B0A50), Qt::black,
         rgb(0xD8002B), rgb(0xFF6A6A), rgb(0xEB021E), rgb(0xFFFFFF), rgb(0xFFF176), rgb(0xFFF176),
         rgb(0xFFFFFF), inks(0xD90000, 0x0000FF, 0x000000), kShared},
        {name(263, "Chrome"), rgb(0xC8C7C4), rgb(0xFEEAAC), rgb(0xFF7F00), Qt::black, rgb(0x8B2811),
         rgb(0xF2F2F2), rgb(0xA8A8A8), rgb(0xFFA94D), rgb(0xBDBDBD), rgb(0xBDBDBD), rgb(0xFFA94D),
         inks(0x9C0000, 0x0000FF, 0x000000), kShared},
        {name(264, "Ice age"), rgb(0xC4C4C4), rgb(0x63D1F4), rgb(0x325C74), Qt::black,
         rgb(0x0D3D6D), rgb(0x5FB4E0), rgb(0x227AB9), rgb(0x70AEDD), rgb(0xC8C8C8), rgb(0xC8C8C8),
         rgb(0x70AEDD), inks(0x800000, 0x0000D2, 0x000000), kShared},
        {name(265, "Atlantis"), rgb(0x0444A8), rgb(0x7CAED6), rgb(0x325C74), Qt::white,
         rgb(0xFBB81D), rgb(0x2E7D32), rgb(0x1B4D1E), rgb(0x634E07), rgb(0x6F4822), rgb(0x5E3B1C),
         rgb(0x664C22), inks(0xFFAFAF, 0xBEBEFF, 0xFFFFFF), kShared},
        {name(266, "Gold"), rgb(0xFAF9E1), rgb(0xF7C27C), rgb(0x75503D), Qt::black, rgb(0x8C3103),
         rgb(0xD4A017), rgb(0x937013), rgb(0xE6C35C), rgb(0xDBBE76), rgb(0xE4BC5B), rgb(0xDBBE76),
         inks(0xA30000, 0x0000FF, 0x000000), kShared},
    }};
    return table;
}

QLinearGradient vertical(int height, const QColor& top, const QColor& bottom) {
    // At height 0 both ends would coincide and the gradient would have no direction.
    QLinearGradient gradient(0, 0, 0, qMax(1, height));
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QList<QColor> stops(const QColor& from, const QColor& to) {
    return {from, to};
}

// The desktop's surfaces and texts, every text made readable on what it stands on.
ThemeSurfaces surfacesOf(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    ThemeSurfaces s;
    s.oddRow = palette.color(QPalette::AlternateBase);
    s.evenRow = base;
    s.rowText = readableOn(text, {s.oddRow, s.evenRow});
    s.gridLine = blend(text, base, 0.2);
    s.highlightedText =
        readableOn(palette.color(QPalette::HighlightedText), {palette.color(QPalette::Highlight)});
    s.menu = base;
    s.menuGutter = blend(text, base, 0.08);
    s.menuText = readableOn(text, {s.menu, s.menuGutter});
    s.menuBorder = palette.color(QPalette::Mid);
    s.menuSeparator = blend(text, base, 0.25);
    s.disabledHighlight = blend(text, base, 0.12);
    s.field = base;
    s.fieldText = readableOn(text, {base});
    s.editPanel = palette.color(QPalette::Button);
    s.editPanelText = readableOn(palette.color(QPalette::ButtonText), {s.editPanel});
    return s;
}

} // namespace

QString ThemeName::text() const {
    // The qualified name is needed because this method hides the function of the same name.
    return tessaro::text(position, english);
}

Theme Theme::at(int index) {
    if (index == kSystem)
        return fromPalette(QGuiApplication::palette());
    return themes()[index >= 0 && index < kSystem ? index : 0];
}

// Headers tinted with the desktop's highlight colour, bars and grid headers in its button colour.
Theme Theme::fromPalette(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor button = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Highlight);
    Theme t;
    t.caption = name(538, "System");
    t.fixedCells = button;
    t.currentRow = highlight;
    t.frame = blend(highlight, palette.color(QPalette::WindowText), 0.6);
    t.mainFrom = blend(highlight, button, 0.25);
    t.mainTo = blend(highlight, button, 0.45);
    t.bottomFrom = button;
    t.bottomTo = window;
    t.topFrom = window;
    t.topTo = button;
    const QList<QColor> pictures = stops(t.mainFrom, t.mainTo) + stops(t.topFrom, t.topTo);
    t.textOnPictures = readableOn(palette.color(QPalette::ButtonText), pictures);
    const QList<QColor> bar = stops(t.bottomFrom, t.bottomTo);
    t.headerText = readableOn(palette.color(QPalette::Link),
                              QList<QColor>{t.fixedCells} + stops(t.topFrom, t.topTo) + bar);
    t.statusInks = {readableOn(Qt::red, bar), readableOn(Qt::blue, bar),
                    readableOn(palette.color(QPalette::WindowText), bar)};
    t.surfaces = surfacesOf(palette);
    return t;
}

QLinearGradient Theme::mainPicture(int height) const {
    return vertical(height, mainFrom, mainTo);
}

QLinearGradient Theme::bottomUpPicture(int height) const {
    // The pair is stored from the bottom edge, while vertical() starts at the top, hence the swap:
    // theme 0 runs from 0x7FA7E8 at the top to white at the bottom.
    return vertical(height, bottomTo, bottomFrom);
}

QLinearGradient Theme::topDownPicture(int height) const {
    return vertical(height, topFrom, topTo);
}

QColor Theme::statusInk(StatusColour colour) const {
    switch (colour) {
    case StatusColour::Red:
        return statusInks.red;
    case StatusColour::Blue:
        return statusInks.blue;
    case StatusColour::Black:
        break;
    }
    // Black stands for the plain ink, which is white in the theme "Atlantis".
    return statusInks.plain;
}

} // namespace tessaro
