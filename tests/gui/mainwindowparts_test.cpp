#include "gui/shell/helpregion.h"
#include "gui/shell/menucaption.h"
#include "gui/shell/panelflasher.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/statusbar.h"
#include "gui/shell/windowstyle.h"

#include <QMenu>
#include <QStyleOptionMenuItem>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Turns a region into text so that a failed comparison prints a readable name. The switch has no
// default, which lets the compiler warn when a new region is not handled; the "?" is for values
// outside the enumeration.
const char* name(HelpRegion region) {
    switch (region) {
    case HelpRegion::None:
        return "None";
    case HelpRegion::Stage1:
        return "Stage1";
    case HelpRegion::Stage2:
        return "Stage2";
    case HelpRegion::Stage3:
        return "Stage3";
    case HelpRegion::FinalStage:
        return "FinalStage";
    }
    return "?";
}

} // namespace

TEST(HelpRegion, FollowsTheColumnsBelowTheMenuZone) {
    // Only the top of the final stage is set; the other limits keep the defaults of HelpLayout.
    const HelpLayout layout{.finalStageTop = 480};
    // The menu zone reaches down to y 64, and 65 is the first row that belongs to a column. The
    // final stage splits only the third column: at y 700 position 674 is still Stage 2, while 675
    // at y 480 is already the final stage.
    const struct {
        QPoint position;
        HelpRegion region;
    } cases[] = {
        {{10, 0}, HelpRegion::None},           {{500, 64}, HelpRegion::None},
        {{900, 30}, HelpRegion::None},         {{0, 65}, HelpRegion::Stage1},
        {{404, 300}, HelpRegion::Stage1},      {{405, 300}, HelpRegion::Stage2},
        {{674, 700}, HelpRegion::Stage2},      {{675, 65}, HelpRegion::Stage3},
        {{900, 479}, HelpRegion::Stage3},      {{675, 480}, HelpRegion::FinalStage},
        {{1010, 720}, HelpRegion::FinalStage},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(name(helpRegionAt(c.position, layout)), name(c.region))
            << c.position.x() << "," << c.position.y();
}

TEST(ScreenFit, ShrinksLowScreensAndMaximisesWhereTheWindowCannotStayNormal) {
    // The height of 756 decides most cases. 984 available rows hold the window, but the 728 left
    // on a screen of 768 do not.
    const QSize window(1016, 756);
    // Screens 700 and 600 high shrink the window, those of 768 and more do not. The wide flag
    // maximises only above a width of 1024. Locking occurs on the screens 1024 wide where the
    // window must be maximised; at 1280 x 768 it is maximised but not locked. At 1366 x 700
    // shrinking is enough, so the window stays normal unless the flag is set.
    const struct {
        QSize screen;
        QSize available;
        bool wideFlag;
        bool shrink, maximise, locked;
    } cases[] = {
        {{1280, 1024}, {1280, 984}, false, false, false, false},
        {{1280, 1024}, {1280, 984}, true, false, true, false},
        {{1024, 1024}, {1024, 984}, true, false, false, false}, // not wider than 1024
        {{1024, 768}, {1024, 728}, false, false, true, true},
        {{1024, 600}, {1024, 560}, false, true, true, true},
        {{1280, 768}, {1280, 728}, false, false, true, false}, // the taskbar leaves too little
        {{1366, 700}, {1366, 660}, false, true, false, false},
        {{1366, 700}, {1366, 660}, true, true, true, false},
    };
    for (const auto& c : cases) {
        const ScreenFit fit = fitToScreen({c.screen, c.available, window, c.wideFlag});
        EXPECT_EQ(fit.shrink, c.shrink) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(fit.maximise, c.maximise) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(fit.locked, c.locked) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(MenuCaption, SplitsTheShortcutHintAndDropsTheHelpMarker) {
    // The caption is cut at "~-" and the blank before it goes too, so "full screen ~-F2" gives
    // "full screen" and "F2". A leading ">" is dropped. The & marks stay in the text, and without
    // a separator the hint is empty.
    const struct {
        const char* caption;
        const char* text;
        const char* hint;
    } cases[] = {
        {"&All pictures in list ~-Ctrl+A", "&All pictures in list", "Ctrl+A"},
        {"Show picture thumbnail in &full screen ~-F2", "Show picture thumbnail in &full screen",
         "F2"},
        {">&Help", "&Help", ""},
        {"&Close Tessaro", "&Close Tessaro", ""},
    };
    for (const auto& c : cases) {
        const MenuCaption caption = splitMenuCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(caption.text, QString::fromLatin1(c.text));
        EXPECT_EQ(caption.shortcutHint, QString::fromLatin1(c.hint));
    }
    // A doubled && stands for a real ampersand and becomes one &, while the single & before
    // Preview disappears.
    EXPECT_EQ(withoutAccessKeys(QStringLiteral("Test && &Preview")),
              QStringLiteral("Test & Preview"));
}

TEST(WindowStyle, SizesAMenuByItsWidestTextAndShortcutHint) {
    WindowStyle style;
    QMenu menu;
    menu.addAction(QStringLiteral("&All pictures in list ~-Ctrl+A"));
    menu.addAction(QStringLiteral("All pictures where &free text is not empty"));
    menu.addAction(QStringLiteral("&Invert current selection ~-Ctrl+I"));
    QStyleOptionMenuItem item;
    item.font = menu.font();
    // The item asked about is not the one with the longest text. Its width must still come from
    // the whole menu, so that the hints of all items line up in one column.
    item.text = QStringLiteral("&Invert current selection ~-Ctrl+I");
    item.menuItemType = QStyleOptionMenuItem::Normal;
    const QFontMetrics metrics(menu.font());
    // Measured without the &, which marks the access key and takes up no room.
    const int widestText =
        metrics.horizontalAdvance(QStringLiteral("All pictures where free text is not empty"));
    const int widestHint = qMax(metrics.horizontalAdvance(QStringLiteral("Ctrl+A")),
                                metrics.horizontalAdvance(QStringLiteral("Ctrl+I")));

    EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &item, {}, &menu).width(),
              widestText + widestHint + 60 + 40);

    // Without any shortcut hint there is no second column, and the extra space is 40 + 40 instead
    // of 60 + 40.
    QMenu plain;
    plain.addAction(QStringLiteral("&Theme"));
    item.text = QStringLiteral("&Theme");
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &item, {}, &plain).width(),
              metrics.horizontalAdvance(QStringLiteral("Theme")) + 40 + 40);
}

TEST(WindowStyle, ShowsAccessKeysOnlyWhenAsked) {
    WindowStyle style;
    EXPECT_FALSE(style.styleHint(QStyle::SH_UnderlineShortcut));
    style.setAccessKeysShown(true);
    EXPECT_TRUE(style.styleHint(QStyle::SH_UnderlineShortcut));
}

TEST(StatusBar, ClearsAMessageWhenItsTimeIsUpUnlessSecondsWereZero) {
    StatusBar bar;
    bar.UpdateStatusBar(QStringLiteral("first"), 0, 5, StatusColour::Red);
    EXPECT_TRUE(bar.messageTimer().isActive());
    EXPECT_EQ(bar.messageTimer().interval(), 5000);
    EXPECT_EQ(bar.panel0Colour(), Theme::at(0).statusInk(StatusColour::Red));

    // A newer message takes the panel and restarts the timer with its own time.
    bar.UpdateStatusBar(QStringLiteral("second"), 0, 2, StatusColour::Black);
    EXPECT_EQ(bar.panelText(0), QStringLiteral("second"));
    EXPECT_EQ(bar.messageTimer().interval(), 2000);
    // More than 1000 ms left shows that the timer was started again with the new 2000 ms.
    EXPECT_GT(bar.messageTimer().remainingTime(), 1000);
    // Calls the timeout handler directly, which spares the test a wait of two seconds.
    bar.MessageTimerTimer();
    EXPECT_EQ(bar.panelText(0), QString());

    bar.UpdateStatusBar(QStringLiteral("stays"), 0, 5, StatusColour::Black);
    // Zero seconds means the message stays. The timer of the message before has to be stopped as
    // well, or it would clear "kept" when its five seconds ran out.
    bar.UpdateStatusBar(QStringLiteral("kept"), 0, 0, StatusColour::Blue);
    EXPECT_FALSE(bar.messageTimer().isActive());
    EXPECT_EQ(bar.panelText(0), QStringLiteral("kept"));

    // Panel 1 neither starts nor stops the timer.
    bar.UpdateStatusBar(QStringLiteral("timed"), 0, 5, StatusColour::Red);
    bar.UpdateStatusBar(QStringLiteral(" 3/25, selected"), 1, 0, StatusColour::Black);
    EXPECT_TRUE(bar.messageTimer().isActive());
    EXPECT_EQ(bar.panelText(1), QStringLiteral(" 3/25, selected"));
    EXPECT_EQ(bar.panelText(0), QStringLiteral("timed"));
}

// Panel 1 comes back to the dictionary counters whenever it is cleared.
TEST(StatusBar, ClearingPanel1ShowsTheCounters) {
    StatusBar bar;
    bar.UpdateStatusBar({}, 1, 0, StatusColour::Black);
    EXPECT_EQ(bar.panelText(1), QString()) << "no counters yet";
    bar.setCounters(QStringLiteral(" Entries in Active dictionary : 3, entries in Static : 9"));
    EXPECT_EQ(bar.panelText(1),
              QStringLiteral(" Entries in Active dictionary : 3, entries in Static : 9"));
    bar.UpdateStatusBar(QStringLiteral("other"), 1, 0, StatusColour::Black);
    EXPECT_EQ(bar.panelText(1), QStringLiteral("other"));
    bar.UpdateStatusBar({}, 1, 0, StatusColour::Black);
    EXPECT_EQ(bar.panelText(1),
              QStringLiteral(" Entries in Active dictionary : 3, entries in Static : 9"));
}

// A message shown before the theme changes takes the new theme's shade of its colour.
TEST(StatusBar, MessagesTakeTheShadeOfTheCurrentTheme) {
    StatusBar bar;
    bar.UpdateStatusBar(QStringLiteral("refused"), 0, 5, StatusColour::Red);
    const Theme& atlantis = Theme::at(5);
    bar.setTheme(atlantis);
    // The bar has to remember which StatusColour was asked for, not only the ink, to be able to
    // look it up again in the new theme.
    EXPECT_EQ(bar.panel0Colour(), atlantis.statusInk(StatusColour::Red));
    // Makes sure the two themes differ in this ink. If they were equal, the check above would pass
    // even if setTheme changed nothing.
    EXPECT_NE(atlantis.statusInk(StatusColour::Red), Theme::at(0).statusInk(StatusColour::Red));
}

TEST(PanelFlasher, AlternatesRedUntilStoppedThenRestores) {
    // The panels are declared before the flasher and so outlive it, which matters because the
    // flasher keeps a pointer to the panel it is flashing.
    PicturePanel first(PicturePanel::Kind::ElementPanel, QStringLiteral("Prefix/Suffix"));
    PicturePanel second(PicturePanel::Kind::StagePanel, QStringLiteral("Final stage"));
    PanelFlasher flasher;

    flasher.flash(&first);
    EXPECT_TRUE(first.isRed());
    EXPECT_TRUE(flasher.FlickerTimer.isActive());
    // A change each 150 ms and a limit of 3000 ms make 3000 / 150 = 20 changes at most.
    EXPECT_EQ(flasher.FlickerTimer.interval(), 150);
    EXPECT_EQ(flasher.StopFlicker.interval(), 3000);
    // Each call stands for one tick and flips the colour: red after flash(), normal after the
    // first tick, red again after the second.
    flasher.FlickerTimerTimer();
    EXPECT_FALSE(first.isRed());
    flasher.FlickerTimerTimer();
    EXPECT_TRUE(first.isRed());

    // Another panel takes over; the first one gets its own look back.
    flasher.flash(&second);
    EXPECT_FALSE(first.isRed());
    EXPECT_TRUE(second.isRed());

    // Stopped while the panel is red, so the test shows that the normal look is restored and not
    // just left as it happens to be.
    flasher.StopFlickerTimer();
    EXPECT_FALSE(second.isRed());
    EXPECT_FALSE(flasher.FlickerTimer.isActive());
    EXPECT_EQ(flasher.flashingPanel(), nullptr);
}
