#include "desktoppalettes.h"
#include "gui/editing/titlegriddelegate.h"
#include "gui/editing/titlegridlook.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/contrast.h"
#include "gui/shell/theme.h"
#include "gui/shell/windowstyle.h"
#include "support/qstringprinter.h"

#include <QList>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    const struct {
        QColor text, background;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},        {Qt::white, Qt::white, 1.0},
        {QColor(0x767676), Qt::white, 4.54}, // the lightest grey that passes on white
        {QColor(0x777777), Qt::white, 4.48}, {Qt::red, Qt::white, 4.0},
        {Qt::blue, Qt::white, 8.59},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrastRatio(c.text, c.background), c.ratio, 0.01)
            << c.text.name().toStdString();
        // The lighter colour goes on top whichever argument it is, so swapping text and background
        // changes nothing.
        EXPECT_DOUBLE_EQ(contrastRatio(c.background, c.text), contrastRatio(c.text, c.background));
    }
    // Luminance does not grow evenly with the channel value: 0x80 is about half of 255 but gives
    // only some 22 % of the light of white.
    EXPECT_NEAR(relativeLuminance(QColor(0x808080)), 0.2159, 0.0001);
}

TEST(Contrast, PlainInkIsTheBetterOfBlackAndWhite) {
    EXPECT_EQ(plainInkOn(Qt::white), QColor(Qt::black));
    EXPECT_EQ(plainInkOn(QColor(0x0444A8)), QColor(Qt::white));
    // Mid grey: black still reads a little better than white.
    EXPECT_EQ(plainInkOn(QColor(0x777777)), QColor(Qt::black));
    // A colour's contrasts with black and with white multiply to 21. 0x777777 has 4.48 with white
    // and so about 4.69 with black, while 0x707070 has about 4.95 with white and only 4.24 with
    // black; the choice turns between these two greys.
    EXPECT_EQ(plainInkOn(QColor(0x707070)), QColor(Qt::white));
}

// An ink that does not read on its background is shaded as little as it takes, keeping its hue;
// one that reads stays as it is. Greyed text goes toward the background to just above the limit.
TEST(Contrast, InksAreShadedUntilTheyRead) {
    const QColor dark(0x2A, 0x2A, 0x2A);
    const struct {
        QColor ink;
        QList<QColor> behind;
        bool kept;
    } cases[] = {
        {Qt::blue, {Qt::white}, true},
        {Qt::red, {Qt::white}, false}, // 4.0:1
        {Qt::red, {dark}, false},
        {Qt::blue, {dark}, false},
        {QColor(0x2A, 0x82, 0xDA), {dark, QColor(0x35, 0x35, 0x35)}, false},
    };
    for (const auto& c : cases) {
        const QColor shaded = readableOn(c.ink, c.behind);
        const std::string what =
            c.ink.name().toStdString() + " on " + c.behind[0].name().toStdString();
        EXPECT_EQ(shaded == c.ink, c.kept) << what;
        for (const QColor& background : c.behind)
            EXPECT_GE(contrastRatio(shaded, background), kReadableContrast) << what;
        EXPECT_NEAR(shaded.hue(), c.ink.hue(), 2) << what;
    }
    for (const auto& [ink, background] : {std::pair{QColor(Qt::black), QColor(Qt::white)},
                                          std::pair{QColor(0xEE, 0xEE, 0xEE), dark}}) {
        const QColor greyed = greyedOn(ink, {background});
        EXPECT_NE(greyed, ink);
        EXPECT_GE(contrastRatio(greyed, background), kReadableContrast);
        EXPECT_LT(contrastRatio(greyed, background), 5.5);
    }
}

namespace {

// A text the window draws in a theme's colours, and every colour it may stand on: a gradient
// counts with each of its stops, so dark text meets the darkest and light text the lightest.
struct ThemedText {
    const char* where;
    QColor text;
    QList<QColor> behind;
};

QList<QColor> stopsOf(const QLinearGradient& picture) {
    QList<QColor> colours;
    for (const QGradientStop& stop : picture.stops())
        colours.append(stop.second);
    return colours;
}

QList<ThemedText> themedTexts(const Theme& theme) {
    constexpr int kHeight = 22;
    const QList<QColor> main = stopsOf(theme.mainPicture(kHeight));
    const QList<QColor> topDown = stopsOf(theme.topDownPicture(kHeight));
    const QList<QColor> bar = stopsOf(theme.bottomUpPicture(kHeight));
    const TitleGridLook look{.theme = theme};
    const TitleGridLook locked{.theme = theme, .stage1Enabled = false};
    const auto cellText = [&look](bool current, int column) {
        return TitleGridDelegate::textColour(look, current, column);
    };
    const ThemeSurfaces& s = theme.surfaces;
    const QList<QColor> menu = {s.menu, s.menuGutter};
    const auto menuText = [&theme](QStyle::State state) {
        return WindowStyle::menuInk(theme, state);
    };
    const auto cell = [&look](bool current, int row, int column) {
        return TitleGridDelegate::background(look, current, row, column);
    };
    const int title = TitleGridModel::CurrentTitle;
    const int number = TitleGridModel::Number;
    return {
        {"stage header and message window header", theme.textOnPictures, main},
        {"menu bar item", theme.textOnPictures, topDown},
        {"menu item", menuText(QStyle::State_Enabled), menu},
        {"highlighted menu item",
         menuText(QStyle::State_Enabled | QStyle::State_Selected),
         {theme.currentRow}},
        {"greyed menu item", menuText(QStyle::State_None), menu + QList{s.disabledHighlight}},
        {"element panel caption", theme.headerText, topDown},
        {"title grid header", theme.headerText, {theme.fixedCells}},
        {"picture number", cellText(false, number), {cell(false, 0, number)}},
        {"grid row", cellText(false, title), {cell(false, 0, title), cell(false, 1, title)}},
        {"current grid row", cellText(true, title), {cell(true, 0, title)}},
        {"grid row while Stage 1 is locked",
         TitleGridDelegate::textColour(locked, false, title),
         {cell(false, 0, title), cell(false, 1, title)}},
        {"picture number while Stage 1 is locked",
         TitleGridDelegate::textColour(locked, false, number),
         {cell(false, 0, number)}},
        {"element order strip", s.rowText, {s.evenRow}},
        {"free-text box while edited", s.fieldText, {s.field}},
        {"labels beside it", s.editPanelText, {s.editPanel}},
        {"red status message", theme.statusInk(StatusColour::Red), bar},
        {"blue status message", theme.statusInk(StatusColour::Blue), bar},
        {"plain status message and counters", theme.statusInk(StatusColour::Black), bar},
        {"counter caption", theme.headerText, bar},
    };
}

} // namespace

// The program's own themes, and the System theme over a light and over a dark desktop.
QList<Theme> everyTheme() {
    QList<Theme> themes;
    for (int index = 0; index < Theme::kSystem; ++index)
        themes << Theme::at(index);
    return themes << Theme::fromPalette(lightDesktop()) << Theme::fromPalette(darkDesktop());
}

TEST(Theme, EveryTextReadsOnWhatItStandsOn) {
    for (const Theme& theme : everyTheme()) {
        for (const ThemedText& text : themedTexts(theme)) {
            ASSERT_FALSE(text.behind.isEmpty()) << text.where;
            for (const QColor& background : text.behind) {
                EXPECT_GE(contrastRatio(text.text, background), kReadableContrast)
                    << theme.caption.english << ": " << text.where << ", "
                    << text.text.name().toStdString() << " on " << background.name().toStdString();
            }
        }
    }
}

TEST(Theme, StatusColoursKeepTheirHue) {
    for (const Theme& theme : everyTheme()) {
        const QColor red = theme.statusInk(StatusColour::Red);
        const QColor blue = theme.statusInk(StatusColour::Blue);
        EXPECT_EQ(red.hue(), 0) << theme.caption.english;
        EXPECT_EQ(blue.hue(), 240) << theme.caption.english;
        EXPECT_GT(red.hslSaturation(), 200) << theme.caption.english;
        EXPECT_GT(blue.hslSaturation(), 200) << theme.caption.english;
    }
}

// "System" paints every region in the desktop's colours, dark or light, and follows the
// application's palette.
TEST(Theme, TheSystemThemeWearsTheDesktopsColours) {
    for (const QPalette& desktop : {lightDesktop(), darkDesktop()}) {
        const DesktopPalette shown(desktop);
        const Theme system = Theme::at(Theme::kSystem);
        EXPECT_EQ(system.caption.text(), QStringLiteral("System"));
        EXPECT_EQ(system.fixedCells, desktop.color(QPalette::Button));
        EXPECT_EQ(system.currentRow, desktop.color(QPalette::Highlight));
        EXPECT_EQ(system.surfaces.evenRow, desktop.color(QPalette::Base));
        EXPECT_EQ(system.surfaces.oddRow, desktop.color(QPalette::AlternateBase));
        EXPECT_EQ(system.surfaces.menu, desktop.color(QPalette::Base));
        EXPECT_EQ(system.surfaces.field, desktop.color(QPalette::Base));
        EXPECT_EQ(system.bottomTo, desktop.color(QPalette::Window));
        // Its texts are as light or dark as the desktop's own.
        const bool dark = relativeLuminance(desktop.color(QPalette::Base)) < 0.5;
        for (const QColor& ink : {system.surfaces.rowText, system.surfaces.menuText,
                                  system.textOnPictures, system.statusInk(StatusColour::Black)})
            EXPECT_EQ(relativeLuminance(ink) > 0.5, dark) << ink.name().toStdString();
    }
    // Out of range, any index is the first theme.
    for (int index : {-1, Theme::kCount, 99})
        EXPECT_STREQ(Theme::at(index).caption.english, "Familiar") << index;
}
