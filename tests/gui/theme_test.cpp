/*
 * Checks that the texts of every theme can be read on their backgrounds. The first tests pin down
 * the contrast calculation with known ratios, because the theme test relies on it. themedTexts()
 * then pairs text colours with the backgrounds behind them, taking both from the theme and the
 * grid delegate, and each pair must reach kReadableContrast. A text that is new in the window is
 * covered only once it is added to that list.
 */
#include "gui/editing/titlegriddelegate.h"
#include "gui/editing/titlegridlook.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/contrast.h"
#include "gui/shell/theme.h"
#include "support/qstringprinter.h"

#include <QList>
#include <gtest/gtest.h>

using namespace tessaro;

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
    const auto cellText = [&look](bool current, int column) {
        return TitleGridDelegate::textColour(look, current, column);
    };
    const auto cell = [&look](bool current, int row, int column) {
        return TitleGridDelegate::background(look, current, row, column);
    };
    const int title = TitleGridModel::CurrentTitle;
    const int number = TitleGridModel::Number;
    // An ordinary grid row is checked on two backgrounds, because odd and even rows differ, while
    // the current row has one colour of its own.
    return {
        {"stage header and message window header", theme.textOnPictures, main},
        {"menu bar item", theme.textOnPictures, topDown},
        {"highlighted menu item", Qt::black, {theme.currentRow}},
        {"element panel caption", theme.headerText, topDown},
        {"title grid header", theme.headerText, {theme.fixedCells}},
        {"picture number", cellText(false, number), {cell(false, 0, number)}},
        {"grid row", cellText(false, title), {cell(false, 0, title), cell(false, 1, title)}},
        {"current grid row", cellText(true, title), {cell(true, 0, title)}},
        {"red status message", theme.statusInk(StatusColour::Red), bar},
        {"blue status message", theme.statusInk(StatusColour::Blue), bar},
        {"plain status message and counters", theme.statusInk(StatusColour::Black), bar},
        {"counter caption", theme.headerText, bar},
    };
}

} // namespace

TEST(Theme, EveryTextReadsOnWhatItStandsOn) {
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme& theme = Theme::at(index);
        for (const ThemedText& text : themedTexts(theme)) {
            // With an empty list the loop below would pass without comparing anything.
            ASSERT_FALSE(text.behind.isEmpty()) << text.where;
            for (const QColor& background : text.behind) {
                EXPECT_GE(contrastRatio(text.text, background), kReadableContrast)
                    << theme.caption.english << ": " << text.where << ", "
                    << text.text.name().toStdString() << " on " << background.name().toStdString();
            }
        }
    }
}

// Status inks may differ in lightness from theme to theme but must still look red or blue: hue 0
// and 240 on the circle of 360 degrees. The saturation, out of 255, is checked as well, since a
// nearly grey colour can have the right hue.
TEST(Theme, StatusColoursKeepTheirHue) {
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme& theme = Theme::at(index);
        const QColor red = theme.statusInk(StatusColour::Red);
        const QColor blue = theme.statusInk(StatusColour::Blue);
        EXPECT_EQ(red.hue(), 0) << theme.caption.english;
        EXPECT_EQ(blue.hue(), 240) << theme.caption.english;
        EXPECT_GT(red.hslSaturation(), 200) << theme.caption.english;
        EXPECT_GT(blue.hslSaturation(), 200) << theme.caption.english;
    }
}
