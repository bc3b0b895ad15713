/*
 * Opens the About window and checks its texts, its closing and its help link, first by itself and
 * then through the Help menu. The fixture hands the window its facts and a function that records
 * the pages to open, so no browser starts. The last test wires a main window with settings and a
 * help folder in a temporary directory and works on the modal window from inside its event loop.
 */
#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "core/startup/viewingsettings.h"
#include "gui/editing/clickablelabel.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/optionswiring.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;

namespace {

const QUrl kHelpIndex = QUrl::fromLocalFile(QStringLiteral("/opt/tessaro/Help/html/index.html"));

class AboutWindowTest : public ::testing::Test {
protected:
    // The language is shared by the whole program, so the Dutch test would otherwise leak into
    // later ones.
    void TearDown() override { setCurrentLanguage(Language::english()); }

    // The callback writes to the fixture's list, so the window must not outlive the fixture.
    std::unique_ptr<AboutWindow> open(const QUrl& link = kHelpIndex) {
        auto window =
            std::make_unique<AboutWindow>(AboutWindow::Facts{.version = QStringLiteral("4.0.0.0"),
                                                             .retitleCount = 1234,
                                                             .link = link,
                                                             .picture = QPixmap(40, 20)},
                                          [this](const QUrl& page) { opened << page; });
        window->show();
        // EXPECT, since ASSERT returns without a value and does not compile in a function that
        // returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    QColor linkColour(const AboutWindow& window) const {
        return window.LblLink->palette().color(QPalette::WindowText);
    }

    QList<QUrl> opened;
};

} // namespace

TEST_F(AboutWindowTest, ShowsTheVersionAndTheRetitleCounter) {
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About Tessaro"));
    EXPECT_EQ(window->LblVersion->text(), QStringLiteral("4.0.0.0"));
    EXPECT_EQ(window->LblCounter->text(), QStringLiteral("1234"));
    EXPECT_FALSE(window->ImProgram->pixmap().isNull());
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Version:")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Retitle counter")));
    EXPECT_TRUE(window->LblLink->isVisible());
}

TEST_F(AboutWindowTest, DutchCaptionsComeFromTheirPositions) {
    // Set before the window is made, so that its captions are built in Dutch.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Over Tessaro"));
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Versie:")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Hernoemteller")));
}

TEST_F(AboutWindowTest, AnyKeyOrAClickBesideTheLinkCloses) {
    using Act = void (*)(AboutWindow&);
    // Lambdas without captures turn into plain function pointers; they get the window as their
    // argument instead.
    const std::pair<const char*, Act> closers[] = {
        {"Escape",
         [](AboutWindow& w) {
             QTest::keyClick(&w, Qt::Key_Escape);
         }},
        {"letter",
         [](AboutWindow& w) {
             QTest::keyClick(&w, Qt::Key_X);
         }},
        {"click on the window",
         [](AboutWindow& w) {
             QTest::mouseClick(&w, Qt::LeftButton);
         }},
        {"click on the version",
         [](AboutWindow& w) {
             QTest::mouseClick(w.LblVersion, Qt::LeftButton);
         }},
        {"click on the picture",
         [](AboutWindow& w) {
             QTest::mouseClick(w.ImProgram, Qt::LeftButton);
         }},
    };
    for (const auto& [name, close] : closers) {
        // Each closer needs a window of its own, because the one before has been closed.
        const auto window = open();
        close(*window);
        EXPECT_FALSE(window->isVisible()) << name;
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutWindowTest, TheLinkTurnsWhiteAndOpensItsPageASecondLater) {
    const auto window = open();
    // Kept to prove that white is a change and not the colour the link had from the start.
    const QColor before = linkColour(*window);
    QTest::mouseClick(window->LblLink, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible()) << "a click on the link keeps the window";
    EXPECT_EQ(linkColour(*window), QColor(Qt::white));
    EXPECT_NE(before, QColor(Qt::white));
    EXPECT_TRUE(opened.isEmpty()) << "the page opens a second later";
    // Runs the event loop while waiting, which the delayed opening needs; three seconds leave room
    // for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 3000);
    EXPECT_EQ(opened.first(), kHelpIndex);
}

TEST_F(AboutWindowTest, WithoutInstalledHelpThereIsNoLink) {
    const auto window = open(QUrl());
    // A child counts as visible only while its window is shown, which open() has seen to.
    EXPECT_FALSE(window->LblLink->isVisible());
}

TEST(AboutMenu, HelpAboutShowsTheUsersVersionAndCounter) {
    QTemporaryDir dir;
    UserSettings settings(dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat"));
    settings.record().version = QStringLiteral("4.0.0.0");
    settings.record().totalRetitled = 77;
    test::FakePrompts prompts;
    MainWindow window;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("html")));
    // The link's tool tip is compared with this page, which lies below the folder given to
    // HelpBook.
    test::writeBytes(dir.filePath("html/index.html"), "<!DOCTYPE html>");
    HelpBook help(prompts, dir.path());
    ViewingSettings viewing(dir.filePath("Viewing.ini"));
    connectOptions(window, settings, viewing, prompts, help, [](const QUrl&) {});
    bool shown = false;
    // Queued before the trigger, because trigger() does not return while the modal window is open;
    // the timer fires inside that window's event loop.
    QTimer::singleShot(0, &window, [&] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda; shown then stays false and the check at the end
        // fails as well.
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->LblVersion->text(), QStringLiteral("4.0.0.0"));
        EXPECT_EQ(about->LblCounter->text(), QStringLiteral("77"));
        EXPECT_EQ(about->LblLink->toolTip(),
                  QUrl::fromLocalFile(dir.filePath("html/index.html")).toDisplayString());
        // Closes the window, so that trigger() can return.
        QTest::keyClick(about, Qt::Key_Space);
        shown = true;
    });
    window.mainMenu->About->trigger();
    EXPECT_TRUE(shown);
}
