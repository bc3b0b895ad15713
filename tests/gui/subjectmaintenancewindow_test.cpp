#include "core/editing/illegalchars.h"
#include "core/storage/subjectcandidates.h"
#include "gui/subjects/dropdownlist.h"
#include "gui/subjects/runsubjectmaintenance.h"
#include "gui/subjects/subjectmaintenancewindow.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;

namespace {

// Holds one window over a session of three numbered pictures. Nothing is shown until a test calls
// open().
class SubjectWindowTest : public ::testing::Test {
protected:
    // Override cursors form a stack and each restore removes one, so the loop empties it. A wait
    // cursor left by a failed test would otherwise carry over into the next.
    void TearDown() override {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // With stage2Editing set, the window offers adding but neither editing nor removing. Waiting
    // for activation matters because many tests check the focus of the edit box. The assertion
    // only leaves this helper, not the calling test.
    void open(bool stage2Editing = false) {
        window = std::make_unique<SubjectMaintenanceWindow>(session.subjects, session.rows, main,
                                                            stage2Editing, session.prompts);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Looks a control up by its object name and reports the name when it is not found. It uses an
    // expectation, because the ASSERT macros cannot be used in a function that returns a value.
    template <typename T> T* child(const char* name) const {
        auto* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QLineEdit* box() const { return child<QLineEdit>("LEType"); }
    QTableWidget* grid() const { return child<QTableWidget>("SGSubject"); }
    void click(const char* name) {
        QPushButton* pressed = button(name);
        // A mouse click on a disabled button does nothing, so this turns a silent miss into a
        // clear failure.
        ASSERT_TRUE(pressed->isEnabled()) << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // Replaces the text key by key, so that the filtering and length limit of the box apply as
    // they do for a user.
    void type(const QString& text) {
        box()->clear();
        QTest::keyClicks(box(), text);
    }
    // Exactly one match is required, so the test never acts on an arbitrary row. The match is
    // exact, unlike the window's own duplicate check, which ignores case.
    void select(const QString& subject) {
        const QList<QTableWidgetItem*> found = grid()->findItems(subject, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << subject.toStdString();
        grid()->setCurrentItem(found.first());
    }
    // Reads column 1, which holds the subject text; column 0 is hidden.
    QStringList listed() const {
        QStringList texts;
        for (int row = 0; row < grid()->rowCount(); ++row)
            texts.append(grid()->item(row, 1)->text());
        return texts;
    }
    // Gives an empty text when no row is current, as currentRow() is then -1.
    QString selected() const {
        const int row = grid()->currentRow();
        return row < 0 ? QString() : grid()->item(row, 1)->text();
    }
    // Takes the recorded questions out, so each check sees only what was asked since the previous
    // one.
    QStringList takeAsked() { return session.prompts.takeAsked(); }
    // The two buttons replace each other: Close while nothing has changed, Done after a change.
    // isVisible() also depends on the window being shown, so open() has to come first.
    bool closesWithDone() const {
        return button("BtnDone")->isVisible() && !button("BtnClose")->isVisible();
    }

    // Declared before main, which takes its path from it, and before window, which works on its
    // subjects and rows. Members are destroyed in reverse order, so the window goes first.
    test::PictureSession session{test::PictureSession::numbered(3)};
    QString main = session.dir.filePath("Storage");
    std::unique_ptr<SubjectMaintenanceWindow> window;
};

} // namespace

TEST_F(SubjectWindowTest, OpensInAddingModeWithItsTexts) {
    session.addSubjects({"Trains", "boats"});
    open();
    EXPECT_EQ(window->windowTitle(), QApplication::applicationName() + " - Maintenance Subjects");
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(child<QLabel>("LblType")->text(), "Type a new subject and press the Add button");
    EXPECT_EQ(box()->toolTip(),
              "Separate subcategories from categories with a semicolon like: 'My cars;Bentleys'");
    EXPECT_EQ(box()->maxLength(), 255);
    EXPECT_TRUE(box()->hasFocus());
    // Add and Cancel start disabled because the edit box is empty. Done is enabled but hidden,
    // which is why its visibility is checked separately.
    const struct {
        const char* name;
        QString caption;
        bool enabled;
    } buttons[] = {
        {"BtnAdd", "&Add", false},
        {"BtnCancel", "&Cancel", false},
        {"BtnEdit", "&Edit subject", true},
        {"BtnRemove", "&Remove subject", true},
        {"BtnCopy", "Co&py subject into edit area", true},
        {"BtnGetFolder", "&Get subject from source folder", true},
        {"BtnRecreate", "Recr&eate subjects from main folder", true},
        {"BtnClose", "Cl&ose", true},
        {"BtnDone", "D&one", true},
        {"BtnHelp", "&Help", true},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(button(b.name)->text(), b.caption) << b.name;
        EXPECT_EQ(button(b.name)->isEnabled(), b.enabled) << b.name;
    }
    EXPECT_FALSE(closesWithDone());
    EXPECT_TRUE(button("BtnClose")->isVisible());
    EXPECT_EQ(grid()->horizontalHeaderItem(1)->text(), "Subject");
    EXPECT_TRUE(grid()->isColumnHidden(0));
    // Sorting ignores case: by character code "Trains" would come before "boats".
    EXPECT_EQ(listed(), QStringList({"boats", "Trains"}));
    EXPECT_EQ(selected(), "boats");
    EXPECT_FALSE(child<DropDownList>("CBSourceFolder")->isVisible());
}

TEST_F(SubjectWindowTest, AddingNormalisesTheTextAndRefusesEmptyDuplicateAndDotLevels) {
    session.addSubjects({"cars"});
    open();
    // Levels are trimmed and empty ones dropped before the checks. " ; " leaves nothing, "CARS "
    // becomes "CARS" and equals "cars" when case is ignored, and "Holiday; .. ;" becomes
    // "Holiday;..", whose second level is refused. The box keeps the tidied text, not what was
    // typed.
    const struct {
        QString typed;
        QString message;
        QString left; // what the edit box holds afterwards
    } refusals[] = {
        {" ; ", "Subject can not be space!", ""},
        {"CARS ", "Subject is already listed!", "CARS"},
        {"Holiday; .. ;", "A subject level can not be '.' or '..'!", "Holiday;.."},
    };
    for (const auto& r : refusals) {
        type(r.typed);
        click("BtnAdd");
        EXPECT_EQ(takeAsked(), QStringList({r.message})) << r.typed.toStdString();
        EXPECT_EQ(box()->text(), r.left);
        EXPECT_TRUE(box()->hasFocus());
    }
    EXPECT_EQ(listed(), QStringList({"cars"}));
    EXPECT_FALSE(closesWithDone());

    // Gives the levels "My cars", an empty one and "Bentleys"; the empty one is dropped and the
    // rest joined as "My cars;Bentleys". Return does the same as the Add button.
    type("  My cars ;; Bentleys ");
    EXPECT_TRUE(button("BtnCancel")->isEnabled());
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(takeAsked(), QStringList());
    EXPECT_EQ(listed(), QStringList({"cars", "My cars;Bentleys"}));
    EXPECT_EQ(selected(), "My cars;Bentleys");
    EXPECT_EQ(box()->text(), "");
    EXPECT_FALSE(button("BtnAdd")->isEnabled());
    EXPECT_TRUE(closesWithDone());
    EXPECT_TRUE(window->changed());
}

TEST_F(SubjectWindowTest, TheEditBoxTakesNoFolderSeparatorAndAtMost255Bytes) {
    open();
    QTest::keyClicks(box(), "My cars/Bentleys");
    EXPECT_EQ(box()->text(), "My carsBentleys");
    ASSERT_FALSE(session.prompts.statuses().isEmpty());
    EXPECT_EQ(session.prompts.statuses().last().text, IllegalCharMessage());
    EXPECT_GE(session.prompts.errorSounds(), 1);
    type(QString(300, u'x'));
    EXPECT_EQ(box()->text(), QString(255, u'x'));
    // 255 bytes, as the subject file holds them, refused with the error sound.
    const int sounds = session.prompts.errorSounds();
    box()->clear();
    box()->insert(QString(200, u'ж'));
    EXPECT_EQ(box()->text(), QString(127, u'ж'));
    EXPECT_GT(session.prompts.errorSounds(), sounds);
}

TEST_F(SubjectWindowTest, EditingRenamesTheSelectedSubjectOnThePicturesToo) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats", "Planes"});
    // Deletes "Planes" so that its name is free again. The rename further down may then take it
    // although the store has held it before.
    ASSERT_TRUE(session.subjects.DelSubject(numbers[2]));
    session.assignSubject(1, numbers[0]);
    open();
    select("Cars");
    click("BtnEdit");
    EXPECT_FALSE(grid()->isEnabled());
    EXPECT_EQ(child<QLabel>("LblType")->text(), "Edit this subject and press the OK button");
    EXPECT_EQ(button("BtnAdd")->text(), "&OK");
    EXPECT_EQ(box()->text(), "Cars");
    EXPECT_TRUE(box()->hasFocus());

    // Differs from "Boats" only in case, so it counts as a duplicate. The refusal keeps the window
    // in renaming mode, and the next attempt needs no new click on Edit.
    type("boats");
    click("BtnAdd");
    EXPECT_EQ(takeAsked(), QStringList({"Subject is already listed!"}));
    EXPECT_EQ(button("BtnAdd")->text(), "&OK"); // still renaming

    type(" Planes ");
    click("BtnAdd");
    EXPECT_EQ(takeAsked(), QStringList());
    EXPECT_EQ(listed(), QStringList({"Boats", "Planes"}));
    EXPECT_EQ(selected(), "Planes");
    EXPECT_EQ(session.rows.row(1).subject, "Planes");
    // The number stays the same and only the text changes, so a rename keeps the picture's link to
    // its subject.
    EXPECT_EQ(session.rows.row(1).subjectNumber, numbers[0]);
    EXPECT_TRUE(grid()->isEnabled());
    EXPECT_EQ(button("BtnAdd")->text(), "&Add");
    EXPECT_EQ(child<QLabel>("LblType")->text(), "Type a new subject and press the Add button");
    EXPECT_EQ(box()->text(), "");
    EXPECT_TRUE(closesWithDone());
}

TEST_F(SubjectWindowTest, CancelLeavesEditingUnchangedAndCopyStartsANewSubject) {
    session.addSubjects({"Cars"});
    open();
    // No selection is needed first, as the window opens with the first row selected.
    click("BtnEdit");
    type("Vans");
    click("BtnCancel");
    EXPECT_EQ(box()->text(), "");
    EXPECT_TRUE(grid()->isEnabled());
    EXPECT_EQ(button("BtnAdd")->text(), "&Add");
    EXPECT_EQ(listed(), QStringList({"Cars"}));
    EXPECT_FALSE(closesWithDone());

    click("BtnCopy");
    EXPECT_EQ(box()->text(), "Cars");
    // The cursor stands behind the four letters of "Cars", so the keys that follow extend the text
    // to "Cars;Vans".
    EXPECT_EQ(box()->cursorPosition(), 4);
    QTest::keyClicks(box(), ";Vans");
    click("BtnAdd");
    // Copying takes only the text and stays in adding mode, so "Cars" remains and a second subject
    // appears.
    EXPECT_EQ(listed(), QStringList({"Cars", "Cars;Vans"}));
}

TEST_F(SubjectWindowTest, RemovingAnInUseSubjectAsksSoAndClearsThePictures) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats"});
    // Pictures 0 and 2 use "Cars" and picture 1 has no subject, which lets the check of the stored
    // numbers cover both kinds.
    session.assignSubject(0, numbers[0]);
    session.assignSubject(2, numbers[0]);
    open();
    select("Cars");
    // Text left in the edit box is cleared by Remove even when the question is then cancelled.
    type("left over");
    session.prompts.queueAnswer(PromptButton::Cancel);
    click("BtnRemove");
    EXPECT_EQ(takeAsked(), QStringList({"Subject 'Cars' is in use in the current session!\n"
                                        "Are you sure you want to remove it?"}));
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(listed(), QStringList({"Boats", "Cars"}));
    EXPECT_FALSE(closesWithDone());

    session.prompts.queueAnswer(PromptButton::Yes);
    click("BtnRemove");
    EXPECT_EQ(takeAsked().size(), 1);
    EXPECT_EQ(listed(), QStringList({"Boats"}));
    EXPECT_EQ(session.rows.row(0).subject, "");
    EXPECT_EQ(session.rows.row(0).subjectNumber, -1);
    // All three are -1: two were cleared by the removal and the middle one never had a subject.
    EXPECT_EQ(session.storedSubjectNumbers(), QList<qint32>({-1, -1, -1}));
    EXPECT_TRUE(closesWithDone());

    select("Boats");
    session.prompts.queueAnswer(PromptButton::Yes);
    click("BtnRemove");
    // No picture uses "Boats", so the shorter question appears without the warning about the
    // current session.
    EXPECT_EQ(takeAsked(), QStringList({"Remove subject 'Boats'?"}));
    EXPECT_EQ(listed(), QStringList());
    // With the list empty there is no row left to act on, so both buttons are disabled.
    EXPECT_FALSE(button("BtnRemove")->isEnabled());
    EXPECT_FALSE(button("BtnEdit")->isEnabled());
}

TEST_F(SubjectWindowTest, WhileStage2EditsOnlyAddingIsOffered) {
    session.addSubjects({"Cars"});
    open(true);
    EXPECT_FALSE(button("BtnEdit")->isEnabled());
    EXPECT_FALSE(button("BtnRemove")->isEnabled());
    type("Boats");
    click("BtnAdd");
    EXPECT_EQ(listed(), QStringList({"Boats", "Cars"}));
    // Adding changes the list and the selection, which must not bring Edit back while Stage 2 is
    // working.
    EXPECT_FALSE(button("BtnEdit")->isEnabled());
}

TEST_F(SubjectWindowTest, TheSourceFolderOffersItsNamesAndHidesAgainWhenOneIsChosen) {
    // The same name as the first one offered by the source folder, so choosing that entry meets
    // the duplicate check.
    session.addSubjects({"pictures"});
    open();
    auto* list = child<DropDownList>("CBSourceFolder");
    const QStringList offered = SubjectsFromFolderPath(session.folder);
    // Two names are needed: one that is already listed and one that is new.
    ASSERT_GE(offered.size(), 2);
    ASSERT_EQ(list->count(), offered.size());
    EXPECT_EQ(list->itemText(0), "pictures");
    EXPECT_EQ(list->itemText(1), offered[1]);

    click("BtnGetFolder");
    EXPECT_TRUE(list->isVisible());
    // Emitted directly with the index a user's choice would carry, so no popup has to be opened.
    emit list->activated(0);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(takeAsked(), QStringList({"Subject is already listed!"}));
    EXPECT_EQ(box()->text(), "");

    click("BtnGetFolder");
    emit list->activated(1);
    EXPECT_FALSE(list->isVisible());
    // A new name is only placed in the edit box; it becomes a subject when Add is pressed.
    EXPECT_EQ(box()->text(), offered[1]);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_TRUE(button("BtnAdd")->isEnabled());
}

TEST_F(SubjectWindowTest, RecreatingOffersTheSubjectsOfTheStorageTree) {
    // The year, month and day folders are skipped and the levels between them form the subject.
    // This path yields "Holiday" and "Holiday;Spain", and the next yields "Cars", which is not
    // offered because "cars" is already listed.
    ASSERT_TRUE(QDir(main).mkpath("2007/Holiday/Spain/2007-05/2007-05-01"));
    ASSERT_TRUE(QDir(main).mkpath("2008/Cars/2008-03/2008-03-09"));
    session.addSubjects({"cars"});
    open();
    // Answered in the order asked: Yes adds "Holiday" and No declines "Holiday;Spain", hence the
    // count of 1.
    for (PromptButton answer : {PromptButton::Yes, PromptButton::No})
        session.prompts.queueAnswer(answer);
    click("BtnRecreate");
    EXPECT_EQ(takeAsked(), QStringList({"Add subject 'Holiday'?", "Add subject 'Holiday;Spain'?",
                                        "Number of subjects added: 1"}));
    EXPECT_EQ(listed(), QStringList({"cars", "Holiday"}));
    EXPECT_TRUE(closesWithDone());
    EXPECT_TRUE(window->isEnabled());
    // The run must leave no wait cursor behind and the window usable again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    session.prompts.setDefaultAnswer(PromptButton::Cancel);
    click("BtnRecreate");
    // "Holiday" is listed by now, so only the subject declined before is offered again.
    EXPECT_EQ(takeAsked(), QStringList({"Add subject 'Holiday;Spain'?", "No subjects added"}));
}

TEST_F(SubjectWindowTest, F1AsksForHelpAndEscapeCloses) {
    open();
    QSignalSpy help(window.get(), &SubjectMaintenanceWindow::helpRequested);
    QTest::keyClick(window.get(), Qt::Key_F1);
    click("BtnHelp");
    // One request from the F1 key and one from the button; both end in the same signal.
    EXPECT_EQ(help.count(), 2);
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

namespace {

// Uses a complete session with a main window, because the function under test takes its parent,
// user data and session from there.
class RunSubjectMaintenanceTest : public ::testing::Test, protected test::WindowSession {
protected:
    void TearDown() override {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

TEST_F(RunSubjectMaintenanceTest, OpensOverTheSessionAndTellsWhetherSubjectsChanged) {
    openSession({"p1.jpg"});
    const QString storage = dir.filePath("Storage");
    ASSERT_TRUE(QDir(storage).mkpath("2009/Alps/2009-02"));
    startup.userData().mainFolder().setFolder(storage);
    SubjectStore& subjects = startup.userData().subjects();
    // The first subject has to be stored as number 0, which confirms that the store started out
    // empty.
    ASSERT_EQ(subjects.AddOrActivateSubject("Cars", -1), 0);
    int helpAsked = 0;
    // Runs the window modally and lets step act on it. The timer is set first, because
    // RunSubjectMaintenance returns only when the window closes; it fires in the window's event
    // loop, and reject() then ends the run. The step is copied into the timer's handler, so it
    // does not depend on the reference passed in.
    const auto run = [&](bool stage2Editing,
                         const std::function<void(SubjectMaintenanceWindow&)>& step) {
        QTimer::singleShot(0, [step] {
            auto* shown =
                qobject_cast<SubjectMaintenanceWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            step(*shown);
            shown->reject();
        });
        return RunSubjectMaintenance(&window, startup.userData(), startup.session(), stage2Editing,
                                     prompts, [&helpAsked] { ++helpAsked; });
    };
    // Asking for help changes no subject, so the run returns false. The request still reaches the
    // callback that was passed in.
    EXPECT_FALSE(run(true, [](SubjectMaintenanceWindow& shown) {
        EXPECT_FALSE(shown.BtnEdit->isEnabled());
        QTest::mouseClick(shown.BtnHelp, Qt::LeftButton);
    }));
    EXPECT_EQ(helpAsked, 1);
    // A default answer covers each question the recreation asks, so the test need not know how
    // many there are.
    prompts.setDefaultAnswer(PromptButton::Yes);
    EXPECT_TRUE(run(false, [](SubjectMaintenanceWindow& shown) {
        EXPECT_TRUE(shown.BtnEdit->isEnabled());
        QTest::mouseClick(shown.BtnRecreate, Qt::LeftButton);
    }));
    // Looks in the store itself, which shows that the subject outlives the window that added it.
    EXPECT_GE(subjects.IndexOfSubj("Alps"), 0);
}
