/*
 * Tests the window that plans, creates and undoes a group folder for a period of days, and the
 * menu item that opens it. The first fixture opens the window directly over a temporary main
 * folder; its steps run from entering a period, subject and description to Show, Create and then
 * Undo or Done. The folder tree and the usable state of those buttons are compared after each
 * step, together with the questions asked and the folders on disk. The second fixture starts a
 * whole session and reaches the same window through the menu and its controller, with a runner in
 * place of the modal loop.
 */
#include "core/editing/illegalchars.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1column.h"
#include "gui/shell/mainmenu.h"
#include "gui/storage/groupfoldercontroller.h"
#include "gui/storage/groupfolderwindow.h"
#include "listwidgettexts.h"
#include "support/groupfolders.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;

namespace {

// A scripted user who can look at the window whenever a box is shown.
class WatchingPrompts : public test::FakePrompts {
public:
    // The hook runs before the question is recorded and answered, so it sees the window just as a
    // user would behind the box.
    PromptButton ask(PromptKind kind, const QString& text, PromptButtons buttons) override {
        if (onAsk)
            onAsk();
        return FakePrompts::ask(kind, text, buttons);
    }
    std::function<void()> onAsk;
};

// The window over a main folder "Pics" filed by Subject/Year/Date taken, with day names.
class GroupFolderWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(main)); }
    void open(const QStringList& subjects = {"Cars", "Holiday;Spain"}, bool stage2Editing = false) {
        // Settings are handed over here, so a test has to change them before it calls open().
        // Calling open() again replaces the earlier window with a fresh one.
        window = std::make_unique<GroupFolderWindow>(settings, subjects, stage2Editing, prompts);
        window->show();
        window->activateWindow();
        // Key events and focus checks need the active window. ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void click(QPushButton* button) {
        // A disabled button ignores a click without any sign, so the state is checked first and a
        // failure names the button.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The period from 29 to 31 August 2007 for Holiday;Spain, described as Party.
    void choosePeriod() {
        // The two dates are entered the wrong way round on purpose: Show has to swap them.
        window->DPDateFrom->setDate({2007, 8, 31});
        window->DPDateTo->setDate({2007, 8, 29});
        window->CBSubject->setCurrentIndex(window->CBSubject->findText("Holiday;Spain"));
        QTest::keyClicks(window->LEFolderDesc, "Party");
    }
    // The tree's folders from the top, each with "+" when it is still to be created.
    QStringList tree() const {
        // The legend's own image serves as the reference, so the test does not depend on any icon
        // file. Pixmaps have no comparison by content, which is why both sides are turned into
        // images.
        const QImage existing = window->ImExisting->pixmap().toImage();
        QStringList names;
        // Follows the first child at each level, since the structure is a single chain from the
        // main folder down to the group folder.
        for (QTreeWidgetItem* item = window->TV->topLevelItem(0); item;
             item = item->childCount() > 0 ? item->child(0) : nullptr) {
            // A folder with something below it must be expanded, or the user would not see the
            // whole plan.
            EXPECT_TRUE(item->isExpanded() || item->childCount() == 0);
            const bool exists = item->icon(0).pixmap(16).toImage() == existing;
            names.append(item->text(0) + (exists ? "" : " +"));
        }
        return names;
    }
    // Which of Show, Create and Undo can be pressed.
    std::vector<bool> usable() const {
        return {window->BtnShow->isEnabled(), window->BtnCreate->isEnabled(),
                window->BtnUndo->isEnabled()};
    }
    QString at(const QString& relative) const { return main + '/' + relative; }

    // The next two members are initialised from this one, each from the one before it, so the
    // order has to stay. The window comes after the settings and prompts and is therefore
    // destroyed before them.
    QTemporaryDir dir;
    QString main = dir.filePath("Pics");
    GroupFolderSettings settings = test::subjectYearDayStorage(main);
    WatchingPrompts prompts;
    std::unique_ptr<GroupFolderWindow> window;
    const QString kGroup = test::kHolidayGroup;
    const std::vector<bool> kShowOnly{true, false, false};
};

} // namespace

TEST_F(GroupFolderWindowTest, OpensOnTodayWithTheSchemeItFilesBy) {
    settings.subjectOptional = true;
    open({"", "Cars"});
    EXPECT_EQ(window->windowTitle(),
              QApplication::applicationName() + " - Create group folder for a period of days");
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->LblPSM->text(), "Picture Storage Management is set to:");
    EXPECT_EQ(window->LblScheme->text(), "Subject/Year/Date taken (Subject is optional)");
    EXPECT_EQ(window->DPDateFrom->date(), QDate::currentDate());
    EXPECT_EQ(window->DPDateTo->date(), QDate::currentDate());
    EXPECT_EQ(window->DPDateFrom->displayFormat(), "yyyy-MM-dd");
    EXPECT_EQ(window->LblDays->text(), "Number of days in this period: 1");
    EXPECT_EQ(window->LblSubject->text(), "Subject: (optional)");
    EXPECT_EQ(test::itemTexts(*window->CBSubject), QStringList({"", "Cars"}));
    // Nothing is chosen at first, not even the empty entry that stands for no subject.
    EXPECT_EQ(window->CBSubject->currentIndex(), -1);
    EXPECT_FALSE(window->CBSubject->isEditable());
    EXPECT_EQ(window->LblFolderDesc->text(), "Folder description: (optional)");
    EXPECT_EQ(window->LblTV->text(), "Folder structure:");
    EXPECT_EQ(window->LblToCreate->text(), "- Folders that will be created");
    EXPECT_EQ(window->LblExisting->text(), "- Existing folders");
    // tree() tells new folders from existing ones by these two images, so they must differ.
    EXPECT_NE(window->ImToCreate->pixmap().toImage(), window->ImExisting->pixmap().toImage());
    const struct {
        QPushButton* button;
        QString caption;
    } buttons[] = {
        {window->BtnShow, "&Show folder structure"},
        {window->BtnCreate, "&Create folder structure"},
        {window->BtnUndo, "&Undo folder creation"},
        {window->BtnMaintSubj, "&New/Edit"},
        {window->BtnClose, "Cl&ose"},
        {window->BtnDone, "D&one"},
        {window->BtnHelp, "&Help"},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(b.button->text(), b.caption);
    EXPECT_EQ(window->BtnMaintSubj->toolTip(), "Add new subject(s), Edit subjects");
    EXPECT_EQ(usable(), kShowOnly);
    EXPECT_TRUE(window->BtnClose->isVisible());
    EXPECT_FALSE(window->BtnDone->isVisible());
}

TEST_F(GroupFolderWindowTest, TheSubjectIsOfferedOnlyWithASubjectLevel) {
    struct Case {
        int dateLevels;
        int subjectPosition;
        bool stage2Editing;
        QString scheme;
        bool subjectShown;
        QString button;
    };
    // A subject position of 0 means no subject level; otherwise it is the level's place counted
    // from the top. With three date levels and position 3 the subject comes after Year and Month
    // and just before the day. During stage 2 editing the button offers only new subjects.
    const Case cases[] = {
        {3, 0, false, "Year/Month/Date taken", false, "&New/Edit"},
        {3, 3, false, "Year/Month/Subject/Date taken", true, "&New/Edit"},
        {1, 1, true, "Subject/Date taken", true, "&New"},
    };
    for (const Case& c : cases) {
        settings.dateLevels = c.dateLevels;
        settings.subjectPosition = c.subjectPosition;
        open({"Cars"}, c.stage2Editing);
        EXPECT_EQ(window->LblScheme->text(), c.scheme);
        for (QWidget* part :
             {static_cast<QWidget*>(window->LblSubject), static_cast<QWidget*>(window->CBSubject),
              static_cast<QWidget*>(window->BtnMaintSubj)})
            EXPECT_EQ(part->isVisible(), c.subjectShown) << c.scheme.toStdString();
        // Also checked where the label is hidden: its text follows only from whether the subject
        // is optional.
        EXPECT_EQ(window->LblSubject->text(), "Subject:");
        EXPECT_EQ(window->BtnMaintSubj->text(), c.button);
    }
    // The window of the last case is still open, the one made for stage 2 editing.
    EXPECT_EQ(window->BtnMaintSubj->toolTip(), "Add new subject(s)");
}

TEST_F(GroupFolderWindowTest, ShowsCreatesAndUndoesTheStructure) {
    open();
    choosePeriod();
    // Both ends count: 29, 30 and 31 August. The number is already right here, while the dates
    // still stand in the wrong order.
    EXPECT_EQ(window->LblDays->text(), "Number of days in this period: 3");
    click(window->BtnShow);

    EXPECT_TRUE(prompts.takeAsked().isEmpty());
    EXPECT_EQ(window->DPDateFrom->date(), QDate(2007, 8, 29)); // swapped
    EXPECT_EQ(window->DPDateTo->date(), QDate(2007, 8, 31));
    // The semicolon in the subject splits it into two nested folders. The last folder is named
    // after both dates, both day names and the description. Only the main folder exists so far, so
    // it alone has no "+".
    EXPECT_EQ(tree(), (QStringList{"Pics", "Holiday +", "Spain +", "2007 +",
                                   "2007-08-29 2007-08-31 Wednesday Friday Party +"}));
    EXPECT_EQ(usable(), (std::vector<bool>{false, true, false}));

    click(window->BtnCreate);
    EXPECT_EQ(prompts.takeAsked(), QStringList{"Folder structure succesfully created!"});
    // The tree could change without anything happening on disk, so the folder itself is looked up
    // too.
    EXPECT_TRUE(QFileInfo(at(kGroup)).isDir());
    EXPECT_EQ(tree(), (QStringList{"Pics", "Holiday", "Spain", "2007",
                                   "2007-08-29 2007-08-31 Wednesday Friday Party"}));
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, true}));
    // After creating, Done takes the place of Close. It stays after Undo as well, where it is used
    // to close the window.
    EXPECT_TRUE(window->BtnDone->isVisible());
    EXPECT_FALSE(window->BtnClose->isVisible());

    click(window->BtnUndo);
    EXPECT_EQ(prompts.takeAsked(), QStringList{"Created folders succesfully removed!"});
    // Undo removes the chain up to and including "Holiday", the topmost folder that Create made.
    // "Pics" was there before and stays.
    EXPECT_FALSE(QFileInfo::exists(at("Holiday")));
    EXPECT_EQ(tree(), QStringList{"Pics"});
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false}));

    // Done closes without a question.
    click(window->BtnDone);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.takeAsked().isEmpty());
}

TEST_F(GroupFolderWindowTest, UndoKeepsTheFoldersFromTheOneThatIsNotEmpty) {
    // "Holiday" exists before the plan is made, so it is shown without "+" and is not one of the
    // folders to undo.
    ASSERT_TRUE(QDir().mkpath(at("Holiday")));
    open();
    choosePeriod();
    click(window->BtnShow);
    EXPECT_EQ(tree(), (QStringList{"Pics", "Holiday", "Spain +", "2007 +",
                                   "2007-08-29 2007-08-31 Wednesday Friday Party +"}));
    click(window->BtnCreate);
    prompts.takeAsked();
    // Written between Create and Undo, into a folder in the middle of the chain. The two folders
    // below it can still be removed, but "Spain" cannot.
    test::writeBytes(at("Holiday/Spain/note.txt"), "put here by another program");

    click(window->BtnUndo);
    EXPECT_EQ(prompts.takeAsked(),
              QStringList{"Could not remove folder " + at("Holiday/Spain") +
                          ".\r\nEither the folder is not empty anymore or the medium not writable "
                          "or you do not have the proper authorization."});
    // The tree shows what is left on disk: the group folder and "2007" are gone. Undo cannot be
    // pressed a second time, though "Spain" was created here.
    EXPECT_EQ(tree(), (QStringList{"Pics", "Holiday", "Spain"}));
    EXPECT_FALSE(window->BtnUndo->isEnabled());
}

TEST_F(GroupFolderWindowTest, TheStructureIsShownBeforeItIsFoundToExist) {
    ASSERT_TRUE(QDir().mkpath(at(kGroup)));
    open();
    choosePeriod();
    QStringList shownWhenTold;
    // Captures the tree at the moment the message appears. Looking after the click could not tell
    // whether the structure was shown before or after the message.
    prompts.onAsk = [&] {
        shownWhenTold = tree();
    };
    click(window->BtnShow);
    EXPECT_EQ(prompts.takeAsked(), QStringList{"All folders in this structure already exist!"});
    EXPECT_EQ(shownWhenTold, (QStringList{"Pics", "Holiday", "Spain", "2007",
                                          "2007-08-29 2007-08-31 Wednesday Friday Party"}));
    // With nothing to create there is also nothing to undo, and Show has no use until an input
    // changes.
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false}));
}

TEST_F(GroupFolderWindowTest, AnEmptyDescriptionCanStillBeTyped) {
    open();
    // A period of two days with a subject but no description, so the description is all the window
    // has to ask about.
    window->DPDateTo->setDate(window->DPDateFrom->date().addDays(1));
    window->CBSubject->setCurrentIndex(0);
    prompts.queueAnswer(PromptButton::No);
    click(window->BtnShow);
    EXPECT_EQ(prompts.takeAsked(),
              QStringList{"Are you sure you don't want to add a description to the group folder"});
    // Answering No stops before any tree is shown and puts the cursor where the description goes.
    // Show stays disabled until something is typed.
    EXPECT_TRUE(window->LEFolderDesc->hasFocus());
    EXPECT_EQ(window->TV->topLevelItemCount(), 0);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false}));

    // Characters a folder name cannot hold are taken out as they come.
    QTest::keyClicks(window->LEFolderDesc, "Beach: day/night");
    EXPECT_EQ(window->LEFolderDesc->text(), "Beach daynight");
    // One message for each character taken out: the colon and the slash.
    ASSERT_EQ(prompts.statuses().size(), 2);
    EXPECT_EQ(prompts.statuses().last().text, IllegalCharMessage());
    EXPECT_EQ(usable(), kShowOnly);
}

TEST_F(GroupFolderWindowTest, ClosingAShownPlanThatWasNotCreatedAsksFirst) {
    open();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()); // nothing shown yet: no question
    EXPECT_TRUE(prompts.takeAsked().isEmpty());

    // A fresh window, because the first one was closed above without a question.
    open();
    choosePeriod();
    click(window->BtnShow);
    const QString question = "Folder structure has not been created yet.\r\nAre you sure to want "
                             "to quit this procedure?";
    prompts.queueAnswer(PromptButton::No);
    // Escape and the Close button must lead to the same question: here it is answered with No by
    // key, further down with Yes by mouse.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.takeAsked(), QStringList{question});

    prompts.queueAnswer(PromptButton::Yes);
    click(window->BtnClose);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.takeAsked(), QStringList{question});
    // Quitting leaves the disk untouched, since showing a plan creates nothing.
    EXPECT_FALSE(QFileInfo::exists(at("Holiday")));
}

TEST_F(GroupFolderWindowTest, AChangedInputAsksForTheStructureAgain) {
    open();
    choosePeriod();
    click(window->BtnShow);
    ASSERT_EQ(usable(), (std::vector<bool>{false, true, false}));
    const std::function<void()> changes[] = {
        [this] {
            window->DPDateTo->setDate({2007, 9, 2});
        },
        [this] { window->CBSubject->setCurrentIndex(window->CBSubject->findText("Cars")); },
        [this] { QTest::keyClicks(window->LEFolderDesc, "!"); },
    };
    for (const auto& change : changes) {
        // The buttons are set back to the state after Show before each change. Without this the
        // first change would already have enabled Show, and the later ones would pass without
        // doing anything.
        window->BtnShow->setEnabled(false);
        window->BtnCreate->setEnabled(true);
        change();
        EXPECT_EQ(usable(), kShowOnly);
    }
    // Show had swapped the dates, so the period now runs from 29 August to 2 September: three days
    // in August and two in September.
    EXPECT_EQ(window->LblDays->text(), "Number of days in this period: 5");
}

TEST_F(GroupFolderWindowTest, NewSubjectsKeepTheChosenOne) {
    open({"Cars", "Holiday;Spain"});
    window->CBSubject->setCurrentIndex(1);
    window->setSubjects({"Boats", "Cars", "Holiday;Spain"});
    // The choice is kept by its text, not its position: "Holiday;Spain" moves from index 1 to 2.
    // Once the text is missing from the list, nothing is chosen.
    EXPECT_EQ(window->CBSubject->currentText(), "Holiday;Spain");
    window->setSubjects({"Boats"});
    EXPECT_EQ(window->CBSubject->currentIndex(), -1);
}

TEST_F(GroupFolderWindowTest, HelpIsAskedForWithTheButtonAndF1) {
    open();
    QSignalSpy help(window.get(), &GroupFolderWindow::helpRequested);
    click(window->BtnHelp);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(help.count(), 2);
}

namespace {

// The main window over an open session whose storage is set up with a subject level below a
// main folder that is there, with the subjects "Cars" and "Holiday;Spain".
class GroupFolderMenuTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(storage));
        ASSERT_TRUE(QDir().mkpath(pictures));
        test::writeBytes(pictures + "/p1.jpg", "p1");
        // The user data exists only once the session has started, and the subjects, main folder
        // and levels go in before the controllers are connected.
        test::startSession(startup, data, pictures);
        UserData& user = startup.userData();
        // A negative result means the subject could not be added, and the later checks on the list
        // would then be pointless.
        for (const char* subject : {"Cars", "Holiday;Spain"})
            ASSERT_GE(user.subjects().AddOrActivateSubject(QString::fromUtf8(subject), -1), 0);
        user.mainFolder().setFolder(storage);
        UserSettingsRec& rec = user.settings().record();
        // Two date levels with the subject in first place give "Subject/Year/Date taken", the
        // scheme the opened window is expected to show.
        rec.storageDateLevels = 2;
        rec.subjectPosition = 1;
        dictionaries =
            LoadSessionDictionaries(user.files(), startup.session().workFiles(), prompts);
        controllers =
            connectSession(window, user, startup.session(), *dictionaries, prompts, system);
    }
    bool menuItemUsable() {
        // The item's state is brought up to date when the File menu is about to show, so the
        // signal is sent before each reading. Without it the item would still show the state from
        // the previous time.
        emit window.mainMenu->File->aboutToShow();
        return window.mainMenu->GroupFolders->isEnabled();
    }

    QString storage = dir.filePath("Storage");
};

} // namespace

TEST_F(GroupFolderMenuTest, TheMenuItemIsUsableWhileStorageIsSetUpOverAnExistingMainFolder) {
    UserData& user = startup.userData();
    EXPECT_TRUE(menuItemUsable());
    user.settings().record().storageDateLevels = 0;
    EXPECT_FALSE(menuItemUsable());
    // Storage is switched on again first, so the two refusals that follow can only come from the
    // main folder: once it is set but gone from disk, once not set at all.
    user.settings().record().storageDateLevels = 3;
    EXPECT_TRUE(menuItemUsable());
    ASSERT_TRUE(QDir(storage).removeRecursively());
    EXPECT_FALSE(menuItemUsable());
    user.mainFolder().setFolder({});
    EXPECT_FALSE(menuItemUsable());
}

TEST_F(GroupFolderMenuTest, TheMenuItemOpensTheWindowWithTheSettingsAndSubjects) {
    QSignalSpy help(controllers.groupFolders, &GroupFolderController::helpRequested);
    QStringList subjects;
    QStringList subjectsAfterMaintenance;
    QString scheme;
    // The runner takes the place of running the window modally and gets the window ready to use.
    // It may refer to the local variables because trigger() returns only after the runner has
    // finished.
    controllers.groupFolders->setWindowRunner([&](GroupFolderWindow& opened) {
        scheme = opened.LblScheme->text();
        subjects = test::itemTexts(*opened.CBSubject);
        // Sent by the window and counted on the controller, which shows that the controller passes
        // the request on.
        emit opened.helpRequested();
        // A subject added while the maintenance window is open is offered when it closes.
        startup.userData().subjects().AddOrActivateSubject("Boats", -1);
        // Has to be scheduled before the button is clicked: the click does not return until the
        // maintenance window closes, and the timer fires in that window's own event loop.
        QTimer::singleShot(0, [] {
            QWidget* maintenance = QApplication::activeModalWidget();
            ASSERT_NE(maintenance, nullptr);
            EXPECT_EQ(maintenance->objectName(), "TForm17");
            maintenance->close();
        });
        opened.BtnMaintSubj->click();
        subjectsAfterMaintenance = test::itemTexts(*opened.CBSubject);
        return int(QDialog::Rejected);
    });
    // This also brings the item up to date, and a disabled action would ignore trigger().
    ASSERT_TRUE(menuItemUsable());
    window.mainMenu->GroupFolders->trigger();
    EXPECT_EQ(scheme, "Subject/Year/Date taken");
    EXPECT_EQ(subjects, QStringList({"Cars", "Holiday;Spain"}));
    // "Boats" was added last but is listed first, and the window picked it up without being
    // reopened.
    EXPECT_EQ(subjectsAfterMaintenance, QStringList({"Boats", "Cars", "Holiday;Spain"}));
    EXPECT_EQ(help.count(), 1);
}
