/*
 * Checks that requests for help from the main window, its menu and the other windows reach the
 * book with the right topic. SetUp provides a page for each topic, opens a session, connects help
 * and options, and shows the window. The book's opener collects URLs, and takeOpened() empties
 * that list, so each check sees only what was asked since the one before. Windows that run modally
 * block the code that opens them, so a timer started beforehand acts in them and closes them.
 */
#include "core/startup/userdata.h"
#include "gui/editing/selectionstringswindow.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/retitle/syncextensionsdialog.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/retitle/uniquefoldersdialog.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/optionswindow.h"
#include "gui/startup/helpwiring.h"
#include "gui/startup/optionswiring.h"
#include "gui/storage/groupfolderwindow.h"
#include "gui/titles/exiftagsdialog.h"
#include "gui/titles/stage3panel.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "support/windowsession.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

// An open session of two pictures in the shown main window, with a help whose pages all exist
// and which tells the test the pages it was asked to open.
class HelpWiringTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override {
        // With a page for every topic, a wrong connection shows up as a wrong file name and not as
        // a missing page.
        ASSERT_TRUE(QDir().mkpath(help + "/html"));
        for (HelpTopic topic : kHelpTopics)
            test::writeBytes(help + "/html/" + helpPageName(topic), "<!DOCTYPE html>");
        openSession({"p1.jpg", "p2.jpg"});
        connectHelp(window, controllers, book);
        connectOptions(window, startup.userData().settings(), startup.userData().viewing(), prompts,
                       book, {});
        window.show();
        // The tests set the mouse by global positions and need the window active, so they wait
        // until it is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        // A page request leaves a busy cursor until a timer ends it, and a test may finish sooner.
        // Cursors are stacked, hence the loop.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // The pages asked for since the last call.
    QStringList takeOpened() {
        QStringList names;
        for (const QUrl& page : opened)
            names << page.fileName();
        opened.clear();
        return names;
    }
    // One page for the Help button and one for F1, as pressHelpAndF1() asks for both.
    static QStringList twice(HelpTopic topic) { return {helpPageName(topic), helpPageName(topic)}; }

    // The visible window of that kind (a dialog shown before it runs is not the active modal
    // widget).
    template <class Window> static Window* shownWindow() {
        // Gives the first visible match, or null while the window is not up yet; inModal() then
        // tries again at its next tick.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<Window*>(top); shown && shown->isVisible())
                return shown;
        }
        return nullptr;
    }

    // Opens a window that runs modally, acts in it once it is ready, and closes it.
    template <class Window>
    void inModal(
        const std::function<void()>& open, const std::function<void(Window&)>& act,
        const std::function<bool(Window&)>& ready = [](Window&) { return true; }) {
        // The timer's function uses this by reference, which is valid because the timer is a local
        // too and ends with it.
        bool acted = false;
        QTimer poll;
        poll.setInterval(10);
        // Runs inside the event loop of the modal window, the only place from which the test can
        // act while open() is blocked.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            Window* shown = shownWindow<Window>();
            if (acted || !shown || !ready(*shown))
                return;
            // Set before act(), because pressF1() processes events while it waits. The timer can
            // fire again in there and would otherwise act a second time.
            acted = true;
            act(*shown);
            // Ends the modal window, which lets open() return.
            shown->reject();
        });
        // Has to run before open(), which comes back only after the window is closed. If open()
        // shows nothing, it returns at once and the check below fails.
        poll.start();
        open();
        EXPECT_TRUE(acted) << Window::staticMetaObject.className() << " was not shown";
    }

    // The Help button and F1 of a window.
    static void pressHelpAndF1(QWidget& shown) {
        // Needs a button named "BtnHelp" in the window; one without it goes through pressF1()
        // alone.
        shown.findChild<QPushButton*>(QStringLiteral("BtnHelp"))->click();
        pressF1(shown);
    }
    // F1 in the window the user works in.
    static void pressF1(QWidget& shown) {
        // The main window's own activation may still arrive after the window opened: ask again
        // until the window stays the active one.
        EXPECT_TRUE(QTest::qWaitFor([&shown] {
            shown.activateWindow();
            QApplication::processEvents();
            return QApplication::activeWindow() == &shown;
        }));
        // Sends the key to the widget that has the focus, as real typing would, so F1 must work
        // from inside a child too. Without a focus the window gets it.
        QTest::keyClick(shown.focusWidget() ? shown.focusWidget() : &shown, Qt::Key_F1);
    }

    // The folder and the prompts come from the base class, which is complete before these members
    // are initialised.
    QString help = dir.filePath("Help");
    QList<QUrl> opened;
    HelpBook book{prompts, help, [this](const QUrl& page) {
                      opened << page;
                  }};
};

} // namespace

TEST_F(HelpWiringTest, F1OverARegionOfTheWindowOpensItsTopic) {
    QWidget* finalStage = window.stage3->PanelFinal;
    // Stage 3 contains the final stage, so the Stage 3 case needs a point above it: halfway
    // between the two tops, for example 300 for tops at 100 and 500.
    const int stage3Top = window.stage3->mapToGlobal(QPoint()).y();
    const int finalTop = finalStage->mapToGlobal(QPoint()).y();
    const struct {
        const char* region;
        QPoint position;
        QStringList pages;
    } cases[] = {
        {"Stage 1", window.stage1->mapToGlobal(window.stage1->rect().center()), {"stage1.html"}},
        {"Stage 2", window.stage2->mapToGlobal(window.stage2->rect().center()), {"stage2.html"}},
        {"Stage 3",
         {window.stage3->mapToGlobal(QPoint(20, 0)).x(), (stage3Top + finalTop) / 2},
         {"stage3.html"}},
        {"final stage", finalStage->mapToGlobal(finalStage->rect().center()), {"finalstage.html"}},
        {"menu bar", window.frameGeometry().topLeft() + QPoint(200, 10), {}},
    };
    for (const auto& c : cases) {
        // The topic depends on where the mouse is, not on the focus. The check after it stops the
        // test if the platform did not move the mouse, since the page would then say nothing about
        // the region.
        QCursor::setPos(c.position);
        ASSERT_EQ(QCursor::pos(), c.position) << c.region;
        pressF1(window);
        // The menu bar belongs to no region, so F1 there must open no page, and the check after
        // the loop shows that it reports no error either.
        EXPECT_EQ(takeOpened(), c.pages) << c.region;
    }
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(HelpWiringTest, TheHelpMenuItemsAreOfferedAndOpenTheirPages) {
    const MainMenu& menu = *window.mainMenu;
    const struct {
        QAction* item;
        HelpTopic topic;
    } cases[] = {
        {menu.QuickStart, HelpTopic::QuickStart},
        {menu.WhatsNew, HelpTopic::WhatsNew},
        {menu.HelpContents, HelpTopic::Contents},
        {menu.Credits, HelpTopic::Credits},
    };
    // The menu is not really opened here, so its signal is sent by hand; whatever is connected to
    // it has then run before the items are read.
    emit menu.Help->aboutToShow();
    for (const auto& c : cases) {
        EXPECT_TRUE(c.item->isEnabled()) << c.item->text().toStdString();
        c.item->trigger();
        EXPECT_EQ(takeOpened(), QStringList{helpPageName(c.topic)}) << c.item->text().toStdString();
    }
}

TEST_F(HelpWiringTest, TheHelpButtonAndF1OfEveryWindowOpenItsTopic) {
    const MainMenu& menu = *window.mainMenu;
    // pressHelpAndF1() takes any QWidget, so the same function fits every window type passed to
    // inModal().
    inModal<SelectionStringsWindow>([&] { menu.MaintainStrings->trigger(); }, pressHelpAndF1);
    EXPECT_EQ(takeOpened(), twice(HelpTopic::SelectionStrings));

    inModal<ExifTagsDialog>([&] { menu.AddExif->trigger(); }, pressHelpAndF1);
    EXPECT_EQ(takeOpened(), twice(HelpTopic::ExifTags));

    inModal<SyncExtensionsDialog>([&] { menu.SyncExtensions->trigger(); }, pressHelpAndF1);
    EXPECT_EQ(takeOpened(), twice(HelpTopic::SyncExtensions));

    // The folder list has no Help button; F1 serves it.
    inModal<UniqueFoldersDialog>([&] { menu.UniqueFolders->trigger(); }, pressF1);
    EXPECT_EQ(takeOpened(), QStringList{helpPageName(HelpTopic::UniqueFolders)});

    // Selects both pictures and gives them the texts "Beach 0" and "Beach 1" before the preview is
    // opened.
    controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
    for (int row = 0; row < 2; ++row)
        startup.session().rows().update(
            row, [row](PictureRow& r) { r.freeText = QStringLiteral("Beach %1").arg(row); });
    // The preview counts as ready once its Cancel button is enabled; until then the ticks pass
    // without pressing anything or closing it.
    inModal<TestPreviewWindow>(
        [&] { window.stage3->BtnTestPreview->click(); }, pressHelpAndF1,
        [](TestPreviewWindow& shown) { return shown.BtnCancel->isEnabled(); });
    EXPECT_EQ(takeOpened(), twice(HelpTopic::TestPreview));

    // Two menu items lead to the same window class, and both must end at the Options topic.
    for (QAction* item : {menu.ProgramOptions, menu.DictionaryOptions}) {
        inModal<OptionsWindow>([item] { item->trigger(); }, pressHelpAndF1);
        EXPECT_EQ(takeOpened(), twice(HelpTopic::Options));
    }

    // The group-folder window is offered once storage is set up over a main folder that is there.
    UserData& user = startup.userData();
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Storage")));
    user.mainFolder().setFolder(dir.filePath("Storage"));
    user.settings().record().storageDateLevels = 1;
    inModal<GroupFolderWindow>([&] { menu.GroupFolders->trigger(); }, pressHelpAndF1);
    EXPECT_EQ(takeOpened(), twice(HelpTopic::GroupFolders));

    // This window is not modal, so it is shown and used directly, without the timer. Its help has
    // a connection of its own, made here by hand.
    GuideWindow guide(dir.filePath("Guide"), QStringLiteral("EN"), &window);
    connectGuideHelp(guide, book);
    guide.show();
    pressF1(guide);
    EXPECT_EQ(takeOpened(), QStringList{helpPageName(HelpTopic::Guide)});

    // Covers the whole test: none of the requests above may have ended in an error or a question.
    EXPECT_TRUE(prompts.questions().isEmpty());
}
