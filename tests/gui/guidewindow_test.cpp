#include "core/shell/guidetopics.h"
#include "core/shell/language.h"
#include "core/startup/sessionsettings.h"
#include "gui/editing/stage1column.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/guidecontroller.h"
#include "gui/shell/guideplacement.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/statusbar.h"
#include "support/fakeprompts.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The placement code of each topic of the test guide: every code once, then an unknown one.
const QStringList kPlaces = {"1", "2", "3", "4", "5", "6", "F", "X",
                             "1", "1", "1", "1", "1", "1", "1", "1"};

// Puts each line in a short paragraph of its own, so the number of laid-out lines equals the
// argument: 3 gives three lines, which the scroll bar test counts. Numbering starts at 1.
QString pageOf(int lines) {
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < lines; ++i)
        html += QStringLiteral("<p>Line %1</p>").arg(i + 1);
    return html + QStringLiteral("</body></html>");
}

// A guide of sixteen topics in both languages; topic 3 jumps to 9, topic 2 has a long page.
void makeGuide(const QString& folder) {
    // The code goes into the file names and into the titles, so a title such as "NL topic 7" shows
    // which language's files were loaded.
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("NL")}) {
        QByteArray records;
        // Topics count from 1 and kPlaces from 0, hence n - 1 below: topic 7 gets "F" and topic 8
        // the unknown "X".
        for (int n = 1; n <= GuideTopics::kTopicCount; ++n) {
            // A jumpTopic of 0 means that there is no jump. The 9 of topic 3 is what makes the
            // Skip button appear there and nowhere else in the step test.
            const GuideTopicRec topic{.title =
                                          code + QStringLiteral(" topic ") + QString::number(n),
                                      .jumpTopic = n == 3 ? 9 : 0,
                                      .placement = kPlaces[n - 1],
                                      .caption = QString::number(n) + QStringLiteral(". item")};
            // The encoded records are joined in topic order without a separator and written as one
            // file after the loop, while each page gets a file of its own.
            records += topic.encode();
            test::writeBytes(QDir(folder).filePath(GuideTopics::pageFileName(code, n)),
                             pageOf(n == 2 ? 30 : 3).toUtf8());
        }
        test::writeBytes(QDir(folder).filePath(GuideTopics::topicFileName(code)), records);
    }
}

// Gives each test a fresh folder, session and main window. Tests that need a window made in
// another language or session state build their own window and controller and leave the lazily
// made one alone.
class GuideTest : public ::testing::Test {
protected:
    // The folders come first because the guide and the session file are placed in them. A failed
    // ASSERT in here makes gtest skip the test body, so no test runs on a half-made guide.
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Guide")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        makeGuide(guideFolder);
        ASSERT_TRUE(settings.InitFSession({}));
        ASSERT_TRUE(settings.InitFSession_Local(sessionPath, {.guideForNewSessions = true}));
    }
    // Without this, a test that ends in Dutch would leave its language to the next one, which
    // expects "EN" titles.
    void TearDown() override { setCurrentLanguage(Language::english()); }

    // Created at the first call, so a test can still show the window or change the settings before
    // the controller sees them. Later calls return the same object.
    GuideController& controller() {
        if (!m_controller)
            m_controller = new GuideController(window, settings, prompts, guideFolder);
        return *m_controller;
    }
    // Goes through controller(), so the first use of the guide also creates the controller.
    GuideWindow& guide() { return controller().guide(); }
    // Reads and decodes the file anew at each call. It therefore proves that a topic reached the
    // disk, which settings.currentGuideTopic() alone would not.
    int storedTopic() const {
        return SessionSettingsRec::decode(test::readBytes(sessionPath)).guideTopic;
    }
    QToolButton* guideButton() { return window.stage1->ImPRGuide; }

    // Has to stay ahead of the paths and the settings: members are initialised in declaration
    // order and those are built from it. Being destroyed after them, it also keeps the folder in
    // place until the window and the settings are gone.
    QTemporaryDir dir;
    QString guideFolder = dir.filePath(QStringLiteral("Guide"));
    QString sessionPath = dir.filePath(QStringLiteral("pictures/TessSessionSet.dat"));
    SessionSettings settings{dir.filePath(QStringLiteral("TessSessionSet.dat"))};
    test::FakePrompts prompts;
    MainWindow window;

private:
    // Null until controller() is called for the first time.
    GuideController* m_controller = nullptr;
};

} // namespace

TEST(GuidePlacement, PlacesTheGuideByItsTopicsCode) {
    // The anchors all have different values, so a position computed from the wrong one does not
    // match. Code "3", for example, must give x = 780 - 300 = 480 and y = 60 + 80 = 140, and code
    // "4" y = 250 + 46 = 296.
    const GuideAnchors anchors{.mainWindow = QRect(100, 50, 1016, 726),
                               .dateTimeLeft = 780,
                               .dateTimeTop = 400,
                               .freeTextTop = 200,
                               .stage2HeaderTop = 60,
                               .numberingTop = 250,
                               .stage3HeaderTopLeft = QPoint(775, 55)};
    const QSize guide(300, 400);
    const QPoint current(7, 8);
    // High enough to leave every case where its code puts it: the lowest guide, that of code "5",
    // ends at 446 + 400 = 846.
    const QRect screen(0, 0, 1280, 1024);
    // The empty code and "Z" are not known codes, so both must return the current position
    // unchanged.
    const struct {
        const char* code;
        QPoint expected;
    } cases[] = {
        {"1", {100 + 508 - 150, 50 + 363 - 200}},
        {"2", {780, 200}},
        {"3", {480, 140}},
        {"4", {480, 296}},
        {"5", {480, 446}},
        {"6", {775, 85}},
        {"F", {480, 50 + 726 - 400}},
        {"", current},
        {"Z", current},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guidePosition(QLatin1String(c.code), guide, current, anchors, screen), c.expected)
            << c.code;

    // A guide that would reach below the screen moves up until its bottom is on the screen.
    const QRect low(0, 0, 1280, 800);
    // Code "5" asks for y = 446, which would end at 846 on a screen of 800, so y becomes 800 - 400
    // = 400. The x stays 480.
    EXPECT_EQ(guidePosition(QStringLiteral("5"), guide, current, anchors, low), QPoint(480, 400));
    // The limit also holds for an unknown code: the guide keeps its x of 5, but 700 + 400 is too
    // low and y becomes 400.
    EXPECT_EQ(guidePosition(QStringLiteral("X"), guide, QPoint(5, 700), anchors, low),
              QPoint(5, 400));
    // Ends at 296 + 400 = 696, so it fits and must not be moved.
    EXPECT_EQ(guidePosition(QStringLiteral("4"), guide, current, anchors, low), QPoint(480, 296));
}

TEST_F(GuideTest, StepButtonsFollowTheTopic) {
    GuideWindow& g = guide();
    // Covers both ends and their neighbours: Previous is off at 1 only, Next at 16 only, and Skip
    // shows only for topic 3, the one with a jump.
    const struct {
        int topic;
        bool previous;
        bool next;
        bool skip;
    } cases[] = {
        {1, false, true, false}, {2, true, true, false},   {3, true, true, true},
        {15, true, true, false}, {16, true, false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(g.ShowTopic(c.topic));
        EXPECT_EQ(g.topic(), c.topic);
        EXPECT_EQ(g.LblTitle->text(), QStringLiteral("EN topic %1").arg(c.topic));
        EXPECT_EQ(g.BtnPrevious->isEnabled(), c.previous) << c.topic;
        EXPECT_EQ(g.BtnNext->isEnabled(), c.next) << c.topic;
        // isVisible() is true only when the window itself is shown too, so the row for topic 3
        // also proves that ShowTopic() brings the guide up.
        EXPECT_EQ(g.BtnSkip->isVisible(), c.skip) << c.topic;
    }
    // Topics just outside 1 to 16 are refused and must leave the topic of the loop's last row, 16,
    // in place.
    EXPECT_FALSE(g.ShowTopic(0));
    EXPECT_FALSE(g.ShowTopic(17));
    EXPECT_EQ(g.topic(), 16);

    ASSERT_TRUE(g.ShowTopic(3));
    // Skip follows the jump from 3 to 9. The later steps count from there, so Next gives 10 and
    // two steps back give 8: Previous goes by number and does not return along the jump.
    g.BtnSkip->click();
    EXPECT_EQ(g.topic(), 9);
    g.BtnNext->click();
    EXPECT_EQ(g.topic(), 10);
    g.BtnPrevious->click();
    g.BtnPrevious->click();
    EXPECT_EQ(g.topic(), 8);
}

TEST_F(GuideTest, TopicMenuListsEveryTopicAndOpensBesideTheCorner) {
    GuideWindow& g = guide();
    ASSERT_TRUE(g.ShowTopic(1));
    // The actions are indexed from 0, so items[11] is the entry of topic 12.
    const QList<QAction*> items = g.TopicMenu->actions();
    ASSERT_EQ(items.size(), GuideTopics::kTopicCount);
    EXPECT_EQ(items[0]->text(), QStringLiteral("1. item"));
    EXPECT_EQ(items[15]->text(), QStringLiteral("16. item"));
    items[11]->trigger();
    EXPECT_EQ(g.topic(), 12);
    EXPECT_EQ(g.LblTitle->text(), QStringLiteral("EN topic 12"));

    // The menu is expected 65 right of and 50 below the frame's corner. With the frame at (20, 30)
    // that is (85, 80).
    g.move(20, 30);
    g.SBTopics->click();
    ASSERT_TRUE(g.TopicMenu->isVisible());
    EXPECT_EQ(g.TopicMenu->pos(), g.frameGeometry().topLeft() + QPoint(65, 50));
    // The click returned with the menu still open, so the menu has to be closed here before the
    // guide goes away.
    g.TopicMenu->hide();
}

TEST_F(GuideTest, OnlyALongPageGetsAScrollBar) {
    GuideWindow& g = guide();
    // The long page comes first and the short one second, so the test also fails if the scroll
    // bar, once switched on, is not switched off again.
    ASSERT_TRUE(g.ShowTopic(2));
    EXPECT_EQ(g.REGuide->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GE(laidOutLines(*g.REGuide), 18);
    EXPECT_TRUE(g.REGuide->toPlainText().startsWith(QStringLiteral("Line 1")));
    ASSERT_TRUE(g.ShowTopic(1));
    EXPECT_EQ(g.REGuide->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(laidOutLines(*g.REGuide), 3);
}

TEST_F(GuideTest, SessionKeepsTheTopicShown) {
    // Showing a topic must reach both the settings in memory and the file at once, without waiting
    // for the program to close.
    controller().ShowTopic(5);
    EXPECT_EQ(settings.currentGuideTopic(), 5);
    EXPECT_EQ(storedTopic(), 5);
    // The step is made in the window and not through the controller, yet the file must follow it
    // from 5 to 6.
    guide().BtnNext->click();
    EXPECT_EQ(storedTopic(), 6);

    // Closing the main window with the guide hidden: the next start shows no guide.
    controller().windowClosing();
    EXPECT_EQ(storedTopic(), 6);
    // The first closing, with the guide visible, kept topic 6. Only after the guide is hidden does
    // closing replace it by -1, the value for no guide at the next start.
    guide().hide();
    controller().windowClosing();
    EXPECT_EQ(storedTopic(), -1);
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(GuideTest, GuideButtonTogglesTheGuideAndItsHint) {
    const struct {
        bool dutch;
        const char* show;
        const char* hide;
        const char* caption;
        const char* buttons;
    } languages[] = {
        {false, "Show Tessaro's Hands on Guide", "Hide Tessaro's Hands on Guide",
         "Your hands on guide for Tessaro", "Previous Skip Next Choose other topic"},
        {true, "Toon Tessaro's praktijkgids", "Verberg Tessaro's praktijkgids",
         "Uw praktijkgids voor Tessaro", "Vorige Overslaan Volgende Toon ander onderwerp"},
    };
    for (const auto& l : languages) {
        // Set before the window and the controller are made, so that both build their texts in
        // this language.
        setCurrentLanguage(l.dutch ? Language::fromIndex(Language::kDutch) : Language::english());
        MainWindow main;
        GuideController c(main, settings, prompts, guideFolder);
        GuideWindow& g = c.guide();
        QToolButton* button = main.stage1->ImPRGuide;
        ASSERT_TRUE(button->isEnabled());
        EXPECT_EQ(g.windowTitle(), QLatin1String(l.caption));
        // Joins three captions and a tool tip with spaces, so one comparison covers all four and a
        // failure prints them together.
        EXPECT_EQ(QStringList({g.BtnPrevious->text(), g.BtnSkip->text(), g.BtnNext->text(),
                               g.SBTopics->toolTip()})
                      .join(u' '),
                  QLatin1String(l.buttons));
        // The button's tool tip and the menu item carry the same hint and have to change together.
        // The menu text has an "&" in front, which marks its shortcut letter.
        const auto expectHint = [&](const char* hint) {
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
            EXPECT_EQ(main.mainMenu->Guide->text(), QStringLiteral("&") + QString::fromUtf8(hint));
        };
        expectHint(l.show);

        // The current topic is shown again when it is one of the first fifteen, else topic 1.
        for (const int current : {7, 16, -1}) {
            // Written straight into the session, so the button finds it as if an earlier run had
            // stored it. 7 is shown again; 16, the last topic, and -1, no guide, both start at
            // topic 1.
            settings.session().guideTopic = current;
            button->click();
            ASSERT_TRUE(g.isVisible());
            EXPECT_EQ(g.topic(), current == 7 ? 7 : 1) << current;
            EXPECT_EQ(g.LblTitle->text().left(2), QLatin1String(l.dutch ? "NL" : "EN"));
            expectHint(l.hide);
            // Hiding the guide clears the status bar's second panel.
            main.UpdateStatusBar(QStringLiteral("Items, 12"), 1, 0, StatusColour::Black);
            // The menu item hides what the button showed, so both must share one state. The panel
            // was given a text just before, so finding it empty afterwards proves that hiding
            // cleared it.
            main.mainMenu->Guide->trigger();
            EXPECT_FALSE(g.isVisible());
            EXPECT_TRUE(main.statusPanels->panelText(1).isEmpty());
            expectHint(l.show);
        }
    }
}

TEST_F(GuideTest, StartShowsTheSessionsTopicOnlyWhenItIsOneOfTheFirstFifteen) {
    // 1 and 15 are the ends of the accepted range, 16 and 0 lie just outside it, and -1 stands for
    // a hidden guide. Unlike the button, the start does not fall back to topic 1.
    for (const int stored : {1, 15, 16, -1, 0}) {
        MainWindow main;
        settings.session().guideTopic = stored;
        GuideController c(main, settings, prompts, guideFolder);
        c.showSessionTopic();
        EXPECT_EQ(c.guide().isVisible(), stored >= 1 && stored <= 15) << stored;
        // The hint has to match even when nothing was shown, since a hint to hide would then be
        // wrong.
        EXPECT_EQ(main.stage1->ImPRGuide->toolTip().startsWith(u"Hide"), c.guide().isVisible());
    }
}

TEST_F(GuideTest, IncompleteGuideCannotBeUsed) {
    for (const bool dutch : {false, true}) {
        setCurrentLanguage(dutch ? Language::fromIndex(Language::kDutch) : Language::english());
        const QString code = dutch ? QStringLiteral("NL") : QStringLiteral("EN");
        // One missing page, here the last, is enough to make the whole guide unusable although the
        // topics file is still complete.
        QFile::remove(QDir(guideFolder).filePath(GuideTopics::pageFileName(code, 16)));
        // Drops the errors of the previous language, so the count of two below belongs to this
        // round.
        prompts.clearRecord();
        MainWindow main;
        GuideController c(main, settings, prompts, guideFolder);
        EXPECT_FALSE(main.stage1->ImPRGuide->isEnabled());
        // The button is disabled but the menu item still answers. This trigger and the start call
        // after it each report the error once, which gives two questions and no guide.
        main.mainMenu->Guide->trigger();
        c.showSessionTopic();
        EXPECT_FALSE(c.guide().isVisible());
        ASSERT_EQ(prompts.questions().size(), 2);
        EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Error);
        EXPECT_EQ(prompts.questions()[0].text,
                  dutch
                      ? QStringLiteral("Gids data is niet compleet! Gids kan niet worden gebruikt.")
                      : QStringLiteral("Guide data is not complete! Guide can not be used."));
    }
}

TEST_F(GuideTest, PlacesItselfBesideTheControlsOfTheShownMainWindow) {
    window.show();
    // Global positions are dependable only once the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GuideWindow& g = guide();
    const auto topLeft = [this](const char* name) {
        return window.findChild<QWidget*>(QLatin1String(name))->mapToGlobal(QPoint());
    };
    const int dateTimeLeft = topLeft("PanelDateTime").x();
    const QRect screen = window.screen()->availableGeometry();
    // The expected position is a function of the guide's size, because the size is read only after
    // the topic has been shown.
    const struct {
        int topic;
        const char* what;
        std::function<QPoint(QSize)> expected;
    } cases[] = {
        {1, "centred",
         [&](QSize s) {
             const QRect w = window.frameGeometry();
             return QPoint(w.left() + (w.width() - s.width()) / 2,
                           w.top() + (w.height() - s.height()) / 2);
         }},
        {2, "at the free-text box",
         [&](QSize) {
             return QPoint(dateTimeLeft, topLeft("PanelEdit").y());
         }},
        {3, "under the Stage 2 header",
         [&](QSize s) {
             return QPoint(dateTimeLeft - s.width(), topLeft("PanelStage2").y() + 80);
         }},
        {4, "beside numbering",
         [&](QSize s) {
             return QPoint(dateTimeLeft - s.width(), topLeft("PanelNumber").y() + 46);
         }},
        {5, "beside date and time",
         [&](QSize s) {
             return QPoint(dateTimeLeft - s.width(), topLeft("PanelDateTime").y() + 46);
         }},
        {6, "over Stage 3",
         [&](QSize) {
             return topLeft("PanelStage3") + QPoint(0, 30);
         }},
        {7, "beside the final stage",
         [&](QSize s) {
             // QRect::bottom() is top + height - 1, so 1 is added to get the edge itself: a window
             // at 50 with height 726 has bottom() 775 and ends at 776.
             return QPoint(dateTimeLeft - s.width(),
                           window.frameGeometry().bottom() + 1 - s.height());
         }},
    };
    for (const auto& c : cases) {
        // Moves the guide away first, so that no topic can pass merely because the one before left
        // it in the right place.
        g.move(11, 12);
        ASSERT_TRUE(g.ShowTopic(c.topic));
        const QSize size = g.frameGeometry().size();
        QPoint expected = c.expected(size);
        // Applies the same limit as the placement: on a small screen the guide is moved up until
        // it ends at the lower edge of the available area.
        expected.setY(std::min(expected.y(), screen.bottom() + 1 - size.height()));
        EXPECT_EQ(g.frameGeometry().topLeft(), expected) << c.what;
    }
    // An unknown code leaves the guide where it is.
    g.move(11, 12);
    // Topic 8 carries the code "X", so showing it must not move the window.
    ASSERT_TRUE(g.ShowTopic(8));
    EXPECT_EQ(g.frameGeometry().topLeft(), QPoint(11, 12));
}

// The guide stands in front of the main window, not of everything: a dialog that opens over the
// main window while the guide shows comes in front of the guide, which stays reachable after.
TEST_F(GuideTest, StaysInFrontOfTheMainWindowOnlySoItsDialogsComeFirst) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GuideWindow& g = guide();
    ASSERT_TRUE(g.ShowTopic(1));
    ASSERT_NE(g.windowHandle(), nullptr);
    EXPECT_EQ(g.windowHandle()->transientParent(), window.windowHandle());
    EXPECT_EQ(g.windowType(), Qt::Tool);
    EXPECT_FALSE(g.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    // A question of the main window belongs to it, as the guide does, and opens after the guide,
    // so the window system stacks it in front.
    DialogPrompts dialogs(&window);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        asked = true;
        EXPECT_EQ(modal->windowHandle()->transientParent(), window.windowHandle());
        modal->close();
    });
    dialogs.ask(PromptKind::Confirmation, QStringLiteral("?"),
                PromptButton::Yes | PromptButton::No);
    EXPECT_TRUE(asked);
}

TEST_F(GuideTest, PassesEnterToTheFreeTextBoxAndAsksForHelpOnF1) {
    GuideWindow& g = guide();
    ASSERT_TRUE(g.ShowTopic(4));
    g.activateWindow();
    // The box belongs to the main window, while the keys below go to the guide's text. The signal
    // can therefore come only if the guide passes the key on.
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("TitleEd"));
    ASSERT_NE(box, nullptr);
    QSignalSpy returned(box, &QLineEdit::returnPressed);
    QSignalSpy help(&g, &GuideWindow::helpRequested);

    // A disabled box must not react to Enter. The spy keeps counting over the whole test, so this
    // key adds nothing and the two after it bring the count to 2.
    box->setEnabled(false);
    QTest::keyClick(g.REGuide, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 0);
    box->setEnabled(true);
    QTest::keyClick(g.REGuide, Qt::Key_Return);
    QTest::keyClick(g.REGuide, Qt::Key_Enter);
    EXPECT_EQ(returned.count(), 2);
    // The guide only emits a request; opening the page is left to whoever is connected to the
    // signal.
    QTest::keyClick(g.REGuide, Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
}
