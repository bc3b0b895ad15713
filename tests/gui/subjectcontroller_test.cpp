#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/shell/mainmenu.h"
#include "gui/subjects/subjectmaintenancewindow.h"
#include "gui/titles/stage3panel.h"
#include "listwidgettexts.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tessaro;

namespace {

// The storage settings that decide whether subjects are offered.
struct Storage {
    // Number of date levels in the storage scheme. Two of them behind a subject at position 1 give
    // 'Subject/Year/Date taken', the scheme named by the Test/Preview error further down.
    int dateLevels = 2;
    // Level at which the subject sits, counted from 1; 0 means the scheme has no subject level,
    // which hides the controls.
    int subjectPosition = 1;
    // When false, the subject controls stay hidden even if subjectPosition names a level.
    bool usePSM = true;
    // When true, both subject lists begin with an empty item for "No subject", so the index of
    // each real subject moves up by one.
    bool subjectOptional = false;
};

// Three pictures in the main window, with the subjects "Boats" and "Cars" and the storage
// settings given before the window is connected.
class SubjectWindow : protected test::WindowSession {
public:
    // Expectations are used throughout, because a constructor cannot return early the way the
    // ASSERT macros need.
    explicit SubjectWindow(const Storage& storage) {
        EXPECT_TRUE(QDir().mkpath(pictures));
        for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"})
            test::writeBytes(pictures + '/' + name, name);
        test::startSession(startup, data, pictures);
        UserData& user = startup.userData();
        // The order fixes the subject numbers the tests rely on: "Cars" becomes 0 and "Boats"
        // becomes 1. The lists are sorted by name, so there "Boats" comes first and list index and
        // subject number differ.
        for (const char* subject : {"Cars", "Boats"})
            EXPECT_GE(user.subjects().AddOrActivateSubject(QString::fromUtf8(subject), -1), 0);
        // The settings must be in place before connectSession runs, because the tests check the
        // controls straight after construction without asking for an update.
        UserSettingsRec& settings = user.settings().record();
        settings.storageDateLevels = storage.dateLevels;
        settings.subjectPosition = storage.subjectPosition;
        settings.subjectOptional = storage.subjectOptional;
        EXPECT_TRUE(QDir().mkpath(mainFolder));
        user.mainFolder().setFolder(mainFolder);
        startup.session().settings().session().usePSM = storage.usePSM;
        dictionaries =
            LoadSessionDictionaries(user.files(), startup.session().workFiles(), prompts);
        controllers =
            connectSession(window, user, startup.session(), *dictionaries, prompts, system);
    }

    using WindowSession::controllers;
    using WindowSession::prompts;
    using WindowSession::startup;
    using WindowSession::window;

    // Whether each subject control is shown: Stage 1 panel, Stage 2 panel, "Only use subject",
    // the menu and the grid column.
    std::vector<bool> shown() const {
        // isHidden() reads a widget's own hide flag. isVisible() would be false for all of them
        // here, since most tests never show the main window. The order and count must match the
        // five entries of kAllShown and kNoneShown.
        return {!window.stage1->PanelStage1Subject->isHidden(),
                !window.stage2->PanelStage2Subject->isHidden(),
                !window.stage3->CBOnlySubject->isHidden(),
                window.mainMenu->Subjects->menuAction()->isVisible(),
                controllers.stage1->subjectsShown()};
    }
    const PictureRow& row(int r) { return startup.session().rows().row(r); }
    void selectAll() { controllers.stage1->selection().BulkSelect(BulkSelection::All, false); }
    // Emits the signal that precedes the menu opening, so its texts and enabled states are brought
    // up to date without a popup that would need closing. Tests call it again after each change
    // before they read the menu.
    void openSubjectsMenu() { emit window.mainMenu->Subjects->aboutToShow(); }

private:
    // Initialised after the base class, whose dir it uses, and before the constructor body, which
    // creates the folder.
    QString mainFolder = dir.filePath(QStringLiteral("storage"));
};

QStringList items(const QComboBox* box) {
    return test::itemTexts(*box);
}

const std::vector<bool> kAllShown(5, true);
const std::vector<bool> kNoneShown(5, false);

} // namespace

TEST(SubjectController, ControlsShowOnlyWhileStorageFilesBySubject) {
    struct Case {
        const char* name;
        Storage storage;
        bool shown;
    };
    // Values follow the field order of Storage: date levels, subject position, storage management,
    // subject optional. The last two cases each switch off one of the two conditions, which shows
    // that either alone hides everything.
    const Case cases[] = {
        {"by subject", {2, 1, true, false}, true},
        {"by subject after the month", {3, 3, true, true}, true},
        {"storage management unchecked", {2, 1, false, false}, false},
        {"no subject level", {2, 0, true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the settings are applied while the window is being set
        // up.
        SubjectWindow w(c.storage);
        EXPECT_EQ(w.shown(), c.shown ? kAllShown : kNoneShown);
    }
}

TEST(SubjectController, StorageManagementSwitchesTheControls) {
    SubjectWindow w({});
    MainWindow& window = w.window;
    EXPECT_EQ(items(window.stage1->CBSubject1), QStringList({"Boats", "Cars"}));
    EXPECT_EQ(items(window.stage2->CBSubject2), QStringList({"Boats", "Cars"}));

    // Unchecking storage management hides the controls and unchecks "Only use subject", both
    // saved with the session; checking it shows them again.
    window.stage3->CBOnlySubject->click();
    EXPECT_TRUE(w.startup.session().settings().session().onlySubject);
    window.stage3->CBUsePSM->click();
    EXPECT_EQ(w.shown(), kNoneShown);
    // Hiding alone would not be enough: a hidden but still checked box would leave onlySubject set
    // in the session.
    EXPECT_FALSE(window.stage3->CBOnlySubject->isChecked());
    EXPECT_FALSE(w.startup.session().settings().session().usePSM);
    EXPECT_FALSE(w.startup.session().settings().session().onlySubject);
    window.stage3->CBUsePSM->click();
    EXPECT_EQ(w.shown(), kAllShown);

    // The storage setup drops the subject level.
    w.startup.userData().settings().record().subjectPosition = 0;
    // The record was changed directly, without any control being used, so the controller is told
    // to evaluate it again.
    w.controllers.subjects->HandleSubject();
    EXPECT_EQ(w.shown(), kNoneShown);
}

TEST(SubjectController, ChoosingASubjectOffersToAssignItToTheSelectedPictures) {
    // An optional subject adds the empty item, so index 0 is "No subject", 1 is "Boats" and 2 is
    // "Cars".
    SubjectWindow w({.subjectOptional = true});
    Stage1Column& stage1 = *w.window.stage1;
    MainMenu& menu = *w.window.mainMenu;
    EXPECT_EQ(items(stage1.CBSubject1), QStringList({"", "Boats", "Cars"}));
    stage1.CBSubject1->setCurrentIndex(2);
    // Nothing selected yet.
    EXPECT_FALSE(stage1.BtnAssignSubj->isEnabled());
    // Assigning needs both a chosen subject and a selection; the choice was made above, so
    // selecting the pictures completes the pair.
    w.selectAll();
    EXPECT_TRUE(stage1.BtnAssignSubj->isEnabled());
    EXPECT_TRUE(stage1.SBUndoSubject->isEnabled());
    EXPECT_EQ(stage1.BtnAssignSubj->toolTip(),
              QString("Assign subject 'Cars' to all selected pictures"));
    w.openSubjectsMenu();
    EXPECT_TRUE(menu.AssignSubject->isEnabled());
    EXPECT_EQ(menu.AssignSubject->text(),
              QString("Assign subject 'Cars' to all selected pictures"));
    EXPECT_EQ(menu.AssignSubject->statusTip(),
              QString("QQAssign subject 'Cars' to all selected pictures"));
    EXPECT_EQ(menu.EraseSubject->statusTip(),
              QString("QQErase subject of all selected pictures (Caution: step is irreversable!)"));
    EXPECT_EQ(menu.MaintainSubjects->statusTip(), QString("QQAdd new subject(s), Edit subjects"));

    // Queued first, because trigger() asks its question before it returns.
    w.prompts.queueAnswer(PromptButton::Yes);
    menu.AssignSubject->trigger();
    ASSERT_EQ(w.prompts.questions().size(), 1);
    EXPECT_EQ(w.prompts.questions()[0].text,
              QString("Assign subject 'Cars' to all pictures to rename?"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(w.row(r).subject, QString("Cars"));
        // The stored number is that of the subject, 0 for "Cars", not its list index 2.
        EXPECT_EQ(w.row(r).subjectNumber, 0);
    }
    // Assigned: the list shows no subject and the menu says what to do first.
    EXPECT_EQ(stage1.CBSubject1->currentIndex(), -1);
    // An index of -1 means no choice at all. Index 0 would be the empty item, which is a valid
    // choice and would assign "No subject".
    EXPECT_FALSE(stage1.BtnAssignSubj->isEnabled());
    w.openSubjectsMenu();
    EXPECT_FALSE(menu.AssignSubject->isEnabled());
    EXPECT_EQ(menu.AssignSubject->text(), QString("Assign subject to all selected pictures"));
    EXPECT_EQ(menu.AssignSubject->statusTip(),
              QString("QQFirst, select a subject from the subject drop-down list"));

    // The empty item assigns "No subject".
    stage1.CBSubject1->setCurrentIndex(0);
    w.prompts.queueAnswer(PromptButton::Yes);
    stage1.BtnAssignSubj->click();
    EXPECT_EQ(w.row(1).subject, QString());
    // A picture without a subject has an empty text and the number -1; 0 would refer to "Cars".
    EXPECT_EQ(w.row(1).subjectNumber, -1);

    // The New button and the menu open the maintenance window; what is added there shows in the
    // lists when it closes.
    int opened = 0;
    // Has to be called before the click or trigger, since that call does not return until the
    // modal window closes. The timer then fires inside the window's own event loop. The text is
    // captured by value because this lambda has returned by then, while the counter belongs to the
    // test and is captured by reference.
    const auto maintain = [&opened](const QString& added) {
        QTimer::singleShot(0, [&opened, added] {
            auto* window =
                qobject_cast<SubjectMaintenanceWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            ++opened;
            if (!added.isEmpty()) {
                window->LEType->setText(added);
                window->BtnAdd->click();
            }
            window->close();
        });
    };
    maintain("Trains");
    stage1.BtnNewSubj1->click();
    // An empty text only opens and closes the window, so the final list shows one addition and the
    // counter shows two openings.
    maintain({});
    menu.MaintainSubjects->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(items(stage1.CBSubject1), QStringList({"", "Boats", "Cars", "Trains"}));
    EXPECT_EQ(items(w.window.stage2->CBSubject2), items(stage1.CBSubject1));
}

TEST(SubjectController, RefillingFollowsTheSubjectStore) {
    SubjectWindow w({});
    w.selectAll();
    // Without an empty item the list is "Boats", "Cars", so index 1 is "Cars".
    w.window.stage1->CBSubject1->setCurrentIndex(1);
    w.prompts.queueAnswer(PromptButton::Yes);
    w.window.stage1->BtnAssignSubj->click();
    ASSERT_EQ(w.row(0).subject, QString("Cars"));

    SubjectStore& store = w.startup.userData().subjects();
    // Renames number 0, the subject just assigned to the pictures. The store is changed behind the
    // window's back, so the lists and rows catch up through refillSubjects().
    ASSERT_TRUE(store.EditSubject(0, QStringLiteral("Classic cars")));
    ASSERT_GE(store.AddOrActivateSubject(QStringLiteral("Apples"), -1), 0);
    w.controllers.subjects->refillSubjects();
    EXPECT_EQ(items(w.window.stage1->CBSubject1), QStringList({"Apples", "Boats", "Classic cars"}));
    EXPECT_EQ(items(w.window.stage2->CBSubject2), QStringList({"Apples", "Boats", "Classic cars"}));
    // The picture is tied to its subject by number, so it takes the new name instead of keeping
    // "Cars".
    EXPECT_EQ(w.row(0).subject, QString("Classic cars"));
}

// Each drop-down opens under its list and reaches the right edge of the New button beside it; a
// subject longer than that wraps between its words and reads whole.
TEST(SubjectController, DropDownsOpenUnderTheListAndShowLongSubjectsWhole) {
    SubjectWindow w({});
    const QString longSubject = QStringLiteral(
        "Holidays;Summer at the lake with the whole family and the neighbours from across");
    ASSERT_GE(w.startup.userData().subjects().AddOrActivateSubject(longSubject, -1), 0);
    w.controllers.subjects->refillSubjects();
    w.window.resize(MainWindow::kDesignWidth, 560);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const struct {
        QComboBox* box;
        QWidget* newButton;
    } lists[] = {{w.window.stage1->CBSubject1, w.window.stage1->BtnNewSubj1},
                 {w.window.stage2->CBSubject2, w.window.stage2->BtnNewSubj2}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.box->objectName().toStdString());
        list.box->showPopup();
        QWidget* popup = list.box->view()->window();
        ASSERT_TRUE(popup->isVisible());
        const QPoint boxBottomLeft = list.box->mapToGlobal(QPoint(0, list.box->height()));
        EXPECT_EQ(popup->geometry().topLeft(), boxBottomLeft);
        EXPECT_EQ(popup->geometry().right() + 1,
                  list.newButton->mapToGlobal(QPoint(list.newButton->width(), 0)).x());
        EXPECT_TRUE(list.box->screen()->availableGeometry().contains(popup->geometry()));
        const int row = int(items(list.box).indexOf(longSubject));
        const QRect line = list.box->view()->visualRect(list.box->model()->index(row, 0));
        const QRect viewport = list.box->view()->viewport()->rect();
        EXPECT_TRUE(viewport.contains(line));
        const QRect needed = list.box->view()->fontMetrics().boundingRect(
            QRect(0, 0, line.width() - 8, 1000), Qt::TextWordWrap, longSubject);
        EXPECT_GT(line.height(), list.box->view()->fontMetrics().height()); // wrapped
        EXPECT_LE(needed.height(), line.height());
        list.box->hidePopup();
    }
}

// One picture in Stage 2: its box shows its subject or the previous picture's, and a required
// subject holds the picture back.
TEST(SubjectController, StageTwoBoxFollowsThePictureBeingEdited) {
    SubjectWindow w({});
    MainWindow& window = w.window;
    Stage2Column& stage2 = *window.stage2;
    window.resize(1280, 1000);
    window.show();
    // The focus checks below need an active window, as hasFocus() is false for a widget in an
    // inactive one.
    QApplication::setActiveWindow(&window);
    w.selectAll();
    EXPECT_FALSE(stage2.CBSubject2->isEnabled());

    window.stage1->BtnEditAll->click();
    ASSERT_TRUE(window.isEditing());
    EXPECT_TRUE(stage2.CBSubject2->isEnabled());
    // The first picture has no subject and no predecessor to take one from, so the box starts
    // without a choice.
    EXPECT_EQ(stage2.CBSubject2->currentIndex(), -1);
    w.openSubjectsMenu();
    EXPECT_EQ(window.mainMenu->MaintainSubjects->statusTip(),
              QString("QQAdd new subject(s) - Note: While you are working in Stage2, subjects can "
                      "not be edited or removed."));

    QTest::keyClicks(stage2.TitleEd, "harbour");
    QTest::keyClick(stage2.TitleEd, Qt::Key_Return);
    ASSERT_EQ(w.prompts.questions().size(), 1);
    EXPECT_EQ(w.prompts.questions()[0].text, QString("Please supply a subject for this picture"));
    EXPECT_TRUE(stage2.CBSubject2->hasFocus());
    // The refused Return stored nothing, not even the title that had been typed.
    EXPECT_EQ(w.row(0).freeText, QString());

    stage2.CBSubject2->setCurrentIndex(0);
    // The refusal moved the focus to the subject box. The title still holds "harbour", so Return
    // can be repeated without typing it again.
    stage2.TitleEd->setFocus();
    QTest::keyClick(stage2.TitleEd, Qt::Key_Return);
    EXPECT_EQ(w.row(0).freeText, QString("harbour"));
    EXPECT_EQ(w.row(0).subject, QString("Boats"));
    // List index 0 is "Boats", whose subject number is 1.
    EXPECT_EQ(w.row(0).subjectNumber, 1);
    // The next picture has neither free text nor subject: it takes the previous one's.
    EXPECT_EQ(stage2.CBSubject2->currentText(), QString("Boats"));

    // A picture marked for deletion needs no subject and keeps none.
    stage2.BtnDelete->click();
    EXPECT_FALSE(stage2.CBSubject2->isEnabled());
    stage2.TitleEd->setFocus();
    QTest::keyClick(stage2.TitleEd, Qt::Key_Return);
    EXPECT_TRUE(w.row(1).markedForDeletion);
    // The box had offered "Boats" for this picture, yet nothing of it is stored once the picture
    // is marked for deletion.
    EXPECT_EQ(w.row(1).subject, QString());
    EXPECT_EQ(w.row(1).subjectNumber, -1);
    // Still the one question from the first Return; neither the accepted title nor the deletion
    // asked anything.
    EXPECT_EQ(w.prompts.questions().size(), 1);
}

TEST(SubjectController, TestAndPreviewWaitsForTheSubjectsTheSchemeNeeds) {
    SubjectWindow w({});
    w.selectAll();
    SessionRows& rows = w.startup.session().rows();
    // Each picture gets a free text, which leaves the subject as the part the error asks for.
    for (int r = 0; r < rows.count(); ++r)
        rows.update(r, [](PictureRow& row) { row.freeText = QStringLiteral("quay"); });
    w.prompts.clearRecord();
    // Should the report open after all, it is closed at once and counted. The timer ends with
    // the test, so it never closes a window of a later one.
    bool reportShown = false;
    // Declared after the flag its handler writes to, so the timer is destroyed first.
    QTimer closeReport;
    closeReport.setSingleShot(true);
    QObject::connect(&closeReport, &QTimer::timeout, [&reportShown] {
        if (QWidget* report = QApplication::activeModalWidget()) {
            reportShown = true;
            report->close();
        }
    });
    // Started before the click, since a modal report would keep click() from returning. If no
    // report opens, the flag stays false whether or not the timer gets to fire.
    closeReport.start(0);
    w.window.stage3->BtnTestPreview->click();
    EXPECT_FALSE(reportShown);
    ASSERT_FALSE(w.prompts.questions().isEmpty());
    EXPECT_EQ(w.prompts.questions().last().kind, PromptKind::Error);
    EXPECT_EQ(w.prompts.questions().last().text,
              QString("'Picture Storage Management' is set to 'Subject/Year/Date taken'.\r\n\r\n"
                      "Please assign a subject to all selected pictures first and then press "
                      "'Test/Preview' again."));
}
