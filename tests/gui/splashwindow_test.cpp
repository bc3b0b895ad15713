/*
 * Checks the look of the splash window, the layout of its progress marks and the way they light
 * up. The marks are found by their numbered object names, and the tests step the animation by
 * calling advanceProgress() themselves, so none of them waits for the timer.
 */
#include "gui/startup/splashwindow.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Mark numbers start at 1 and list positions at 0, so mark n is at n - 1. A mark that is not found
// is in the list as null.
QList<QLabel*> marks(const SplashWindow& splash) {
    QList<QLabel*> result;
    for (int i = 1; i <= SplashWindow::kMarks; ++i)
        result.append(splash.findChild<QLabel*>(QStringLiteral("ImProgress%1").arg(i)));
    return result;
}

// Uses isHidden() because the splash is never shown in these tests; isVisible() would be false for
// every mark, lit or not.
int lit(const SplashWindow& splash) {
    const QList<QLabel*> all = marks(splash);
    return int(std::count_if(all.cbegin(), all.cend(), [](QLabel* m) { return !m->isHidden(); }));
}

} // namespace

TEST(SplashWindow, IsABorderlessBlackPictureWithItsFailureImageHidden) {
    SplashWindow splash;
    EXPECT_EQ(splash.size(), QSize(302, 399));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("LblInitializing"))->text(),
              QStringLiteral("Initializing.."));
    QLabel* failed = splash.findChild<QLabel*>(QStringLiteral("ImFailed"));
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->isHidden());
    splash.showFailure();
    EXPECT_FALSE(failed->isHidden());
}

TEST(SplashWindow, MarksRunDownTheLeftEdgeThenAlongTheBottom) {
    SplashWindow splash;
    const QList<QLabel*> all = marks(splash);
    ASSERT_EQ(all.size(), 62);
    // The first 27 marks go down at x = 12 in steps of 12: mark 26 is at 66 + 25 * 12 = 366. From
    // there the row runs right at y = 378 in steps of 8, so mark 62 is at 12 + 35 * 8 = 292.
    const struct {
        int mark;
        QPoint at;
    } cases[] = {
        {1, {12, 66}},   {2, {12, 78}},   {26, {12, 366}},  {27, {12, 378}},
        {28, {20, 378}}, {29, {28, 378}}, {62, {292, 378}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(all[c.mark - 1]->pos(), c.at) << "mark " << c.mark;
    for (int i = 0; i < all.size(); ++i) {
        ASSERT_NE(all[i], nullptr);
        // With steps of 12 down and 8 across, this size leaves gaps of one and two pixels, so
        // neighbours don't touch.
        EXPECT_EQ(all[i]->size(), QSize(6, 11));
        EXPECT_TRUE(splash.rect().contains(all[i]->geometry()));
        EXPECT_TRUE(all[i]->isHidden());
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry())) << i << " " << j;
    }
}

TEST(SplashWindow, TimerLightsOneMarkPerTickAndStartsOverAfterAFullRow) {
    SplashWindow splash;
    const QTimer* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());

    const QList<QLabel*> all = marks(splash);
    // No event loop runs in this test, so the active timer can't add ticks between the calls.
    for (int tick = 1; tick <= 62; ++tick) {
        splash.advanceProgress();
        ASSERT_EQ(lit(splash), tick);
        ASSERT_FALSE(all[tick - 1]->isHidden());
    }
    // The 63rd step clears the row and lights mark 1 at once; there is no step with an empty row
    // in between.
    splash.advanceProgress();
    EXPECT_EQ(lit(splash), 1);
    EXPECT_FALSE(all[0]->isHidden());
    splash.advanceProgress();
    EXPECT_EQ(lit(splash), 2);
    EXPECT_FALSE(all[1]->isHidden());
}

TEST(SplashWindow, StoppedAnimationShowsTheFullRow) {
    SplashWindow splash;
    // One mark is lit before the stop, so the full row at the end must come from
    // showFullProgress() and not from the animation.
    splash.advanceProgress();
    splash.stopAnimation();
    splash.showFullProgress();
    EXPECT_FALSE(splash.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(lit(splash), 62);
}
