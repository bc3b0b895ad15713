#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictionarymessages.h"
#include "core/dictionary/userdictionaries.h"
#include "core/io/recordfile.h"
#include "gui/dictionary/contextpanel.h"
#include "gui/dictionary/dictionarybuildcontroller.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/editing/bulkeditcontroller.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/stage2controller.h"
#include "gui/shell/statusbar.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/retitle/retitlecontroller.h"
#include "gui/startup/sessionendcontroller.h"
#include "gui/storage/groupfoldercontroller.h"
#include "gui/storage/storagesetupcontroller.h"
#include "gui/titles/stage3controller.h"
#include "gui/viewing/picturewindow.h"
#include "gui/viewing/viewercontroller.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace tessaro;

namespace {

const QColor kActiveBlue(Qt::blue);

// Four selected pictures in the main window and a static dictionary that knows two titles. Loaded
// as the program starts, the static dictionary holds their words but not the whole titles.
class FreeTextEditingTest : public ::testing::Test, protected test::WindowSession {
protected:
    // The dictionary file has to be in place before the session opens, because it is read while
    // the session starts.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(data));
        QList<QByteArray> records;
        for (const char* title : {"Beach house", "Bell tower"})
            records.append(
                DicTitleFileRec{.title = title, .version = "4.0.0.0", .source = "F"}.encode());
        ASSERT_TRUE(RecordFile(data + "/LoadedDic.dat", DicTitleFileRec::kSize).rewrite(records));
        openSession({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
        // A fatal failure inside openSession() only returns from that function, so it is checked
        // here before the window is used.
        if (HasFatalFailure())
            return;
        selectAllAndShow();
    }

    Stage2Column& stage2() { return *window.stage2; }
    QLineEdit& field() { return *stage2().TitleEd; }
    DictionaryLines& completions() { return *stage2().StringsRE; }
    const PictureRow& row(int r) { return startup.session().rows().row(r); }
    // Sends real key events, so completion and filtering run for each character as they do for a
    // user. setText() on the field replaces the whole text in one step.
    void type(const QString& text) { QTest::keyClicks(&field(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&field(), k, modifiers);
    }
    QStringList lines() {
        QStringList result;
        for (int line = 0; line < completions().lineCount(); ++line)
            result.append(completions().lineText(line));
        return result;
    }
    // charFormat() describes the character before the cursor, so the cursor first steps over the
    // first character of the line to read its colour.
    QColor lineColour(int line) {
        QTextCursor cursor(completions().document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
    }
    FreeTextEditor& editor() { return controllers.stage2->editor(); }
};

} // namespace

TEST_F(FreeTextEditingTest, TypingCompletesFromBothDictionariesAndEnterConfirmsAndAdvances) {
    window.stage1->BtnEditAll->click();
    ASSERT_TRUE(window.isEditing());
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 0);
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(stage2().BtnEnter->text(), QString("Same"));

    type("be");
    // Single words are offered, not the titles "Beach house" and "Bell tower" they come from.
    EXPECT_EQ(lines(), QStringList({"Beach", "Bell"}));
    EXPECT_EQ(lineColour(0), QColor(Qt::black));
    EXPECT_EQ(stage2().BtnEnter->text(), QString("Add"));
    // The user's first letter stays; the word is complete now, so Enter goes on.
    key(Qt::Key_Return);
    EXPECT_EQ(field().text(), QString("beach"));
    EXPECT_EQ(stage2().BtnEnter->text(), QString("Next"));
    key(Qt::Key_Return);
    EXPECT_EQ(row(0).freeText, QString("beach"));
    // Confirming stores the text in row 0 and moves on to row 1. The progress bar counts from one,
    // so the second picture shows as 2, and the field starts empty.
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 1);
    EXPECT_EQ(stage2().PBEdit->value(), 2);
    EXPECT_EQ(field().text(), QString());

    // What was confirmed is offered first, in blue, and only once.
    type("bea");
    EXPECT_EQ(lines(), QStringList({"beach"}));
    EXPECT_EQ(lineColour(0), kActiveBlue);
    // Only the word being typed is completed: after the space the "h" finds "house", and "bea" no
    // longer plays a part.
    type(" h");
    EXPECT_EQ(lines(), QStringList({"house"}));
    EXPECT_EQ(lineColour(0), QColor(Qt::black));
    field().setText("bea");
    // Shift+Enter completes the word but does not confirm it. Had it moved on to row 2, the Up key
    // below would lead to row 1 and not to row 0.
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(field().text(), QString("beach"));

    key(Qt::Key_Up);
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 0);
    EXPECT_EQ(field().text(), QString("beach"));
    // Going up does not confirm: the "beach" that stood in the field for row 1 is not stored.
    EXPECT_EQ(row(1).freeText, QString());
    key(Qt::Key_Up);
    ASSERT_FALSE(prompts.statuses().isEmpty());
    EXPECT_EQ(prompts.statuses().last().text, QString("No previous selected picture available"));
}

TEST_F(FreeTextEditingTest, EmptyEnterCopiesThePreviousFreeTextAndTheLastPictureEndsEditing) {
    window.stage1->BtnEditAll->click();
    type("harbour");
    // No dictionary word begins with "harbour", so there is nothing to complete and one Enter
    // confirms it. The next Enter meets an empty field and only fills in the previous text; a
    // third is needed to confirm that for row 1.
    key(Qt::Key_Return);
    key(Qt::Key_Return); // "Same"
    EXPECT_EQ(field().text(), QString("harbour"));
    key(Qt::Key_Return);
    stage2().BtnDelete->click();
    EXPECT_EQ(field().text(), QString("[Marked for deletion]"));
    EXPECT_EQ(stage2().BtnDelete->text(), QString("&Keep"));
    // While the picture is marked for deletion the field shows a notice and takes no typing, so
    // the notice cannot be mixed with a title.
    type("x");
    EXPECT_EQ(field().text(), QString("[Marked for deletion]"));
    stage2().BtnEnter->click();
    EXPECT_TRUE(row(2).markedForDeletion);
    type("quay");
    // Row 3 is the last selected picture, so confirming it closes the editing instead of moving
    // on.
    key(Qt::Key_Return);
    EXPECT_FALSE(window.isEditing());
    EXPECT_TRUE(window.stage1->BtnEditAll->isEnabled());
    EXPECT_EQ(row(0).freeText, QString("harbour"));
    EXPECT_EQ(row(1).freeText, QString("harbour"));
    EXPECT_EQ(row(3).freeText, QString("quay"));
}

TEST_F(FreeTextEditingTest, ContextSearchShowsTitlesHoldingTheWord) {
    // The text goes straight into the row, without being typed or confirmed. The search must find
    // it there, since the static dictionary does not know "walk".
    startup.session().rows().update(3, [](PictureRow& r) { r.freeText = "Old beach walk"; });
    window.stage1->BtnEditAll->click();
    type("walk");
    key(Qt::Key_F4);
    ContextPanel& panel = *stage2().PnlHist;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.REHist->lineText(0), QString("Old beach walk"));
    // The key goes to the list in the panel, not to the field: it takes over the whole title,
    // replacing the searched word, and closes the panel.
    QTest::keyClick(panel.REHist, Qt::Key_Return);
    EXPECT_EQ(field().text(), QString("Old beach walk"));
    EXPECT_FALSE(panel.isVisible());

    field().clear();
    type("zzz");
    key(Qt::Key_F4);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(prompts.statuses().last().text, QString("No hits in Context dictionary"));
}

TEST_F(FreeTextEditingTest, ClicksInTheGridMoveTheEditingOrShowThePicture) {
    window.stage1->BtnEditAll->click();
    type("unconfirmed");
    // The signal stands in for a click in the grid. Leaving row 0 this way drops the unconfirmed
    // text, as the checks on the field and the row show.
    emit controllers.stage1->editRowRequested(2);
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 2);
    EXPECT_EQ(field().text(), QString());
    EXPECT_EQ(row(0).freeText, QString());
    emit controllers.stage1->pictureWindowRequested(3);
    const auto* shown = window.findChild<PictureWindow*>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    // Showing the picture of row 3 leaves the editing where it was, at row 2.
    EXPECT_EQ(editor().editRow(), 2);
}

TEST_F(FreeTextEditingTest, KeysOfTheField) {
    window.stage1->BtnEditAll->click();
    type("one two");
    // Alt+Left moves the word at the cursor one place to the left and puts the cursor at its
    // start. Ctrl+U then changes the case of the first letter of that same word.
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(field().text(), QString("two one"));
    EXPECT_EQ(field().cursorPosition(), 0);
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(field().text(), QString("Two one"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field().text(), QString("two one"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field().text(), QString("Two one"));
    // The colon is removed although the text was set by code, so the filter does not depend on key
    // events.
    field().setText("sea:view");
    EXPECT_EQ(field().text(), QString("seaview"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window.isEditing());
    EXPECT_EQ(row(0).freeText, QString());
}

TEST_F(FreeTextEditingTest, ASessionClosedMidEditResumesAtTheRowBeingEdited) {
    window.stage1->BtnEditAll->click();
    type("beach");
    // Three Enters: the first confirms row 0, the second fills in "beach" for row 1, the third
    // confirms that. Editing then stands at row 2, which is the row to resume at.
    key(Qt::Key_Return);
    key(Qt::Key_Return); // the previous picture's text
    key(Qt::Key_Return);

    // The first session is still open at this point, so the row to resume at must already have
    // been recorded during the editing, not when the session ends.
    Startup next(prompts, system);
    test::startSession(next, data, pictures);
    // Declared before the window, so that the dictionaries outlive the window and controllers
    // connected to them.
    const auto nextDictionaries =
        LoadSessionDictionaries(next.userData().files(), next.session().workFiles(), prompts);
    MainWindow nextWindow;
    const SessionControllers resumed = connectSession(nextWindow, next.userData(), next.session(),
                                                      *nextDictionaries, prompts, system);
    ASSERT_TRUE(resumed.stage2->resumeEditing());
    EXPECT_TRUE(nextWindow.isEditing());
    EXPECT_EQ(resumed.stage1->currentPictureRow(), 2);
    EXPECT_EQ(nextWindow.stage2->TitleEd->text(), QString());
}

// "Ed&it free text # n" serves only a selected current row, while no free text is edited, and
// follows every change of the selection.
TEST_F(FreeTextEditingTest, EditOneServesOnlyASelectedCurrentRowOutsideEditing) {
    PictureSelection& selection = controllers.stage1->selection();
    QPushButton* editOne = window.stage1->BtnEditOne;
    controllers.stage1->setCurrentPictureRow(1);
    EXPECT_EQ(editOne->text(), QString("Ed&it free text # 2"));
    EXPECT_TRUE(editOne->isEnabled()) << "all selected";
    selection.SetSelected(1, false);
    EXPECT_FALSE(editOne->isEnabled()) << "the current row left the selection";
    selection.BulkSelect(BulkSelection::All, false);
    EXPECT_TRUE(editOne->isEnabled()) << "selected again";

    editOne->click();
    ASSERT_TRUE(window.isEditing());
    EXPECT_FALSE(editOne->isEnabled()) << "while editing";
    key(Qt::Key_Escape);
    ASSERT_FALSE(window.isEditing());
    EXPECT_TRUE(editOne->isEnabled()) << "editing ended on a selected row";
    selection.BulkSelect(BulkSelection::None, false);
    EXPECT_FALSE(editOne->isEnabled()) << "nothing selected";
}

// The status bar counts the dictionaries' entries from the start, after every change, and again
// whenever its second panel is cleared (as showing the guide and testing the titles do).
TEST_F(FreeTextEditingTest, TheDictionaryCountersStayInTheStatusBar) {
    const auto counters = [this] {
        const DictionaryCounts counts = dictionaries->counts();
        return EntriesText(counts.active, counts.staticCount);
    };
    const QString atStart = counters();
    EXPECT_EQ(window.statusPanels->panelText(1), atStart);
    window.UpdateStatusBar({}, 1, 0, StatusColour::Black);
    EXPECT_EQ(window.statusPanels->panelText(1), atStart);

    window.stage1->BtnEditAll->click();
    type("Lighthouse");
    key(Qt::Key_Return);
    ASSERT_NE(counters(), atStart);
    window.UpdateStatusBar({}, 1, 0, StatusColour::Black);
    EXPECT_EQ(window.statusPanels->panelText(1), counters());
}

// A widget being destroyed still sends events to the filters on it, such as the free-text field's
// to Stage 2: closing the window while editing, every controller goes while the widgets are whole.
TEST_F(FreeTextEditingTest, TheControllersGoBeforeTheWidgetsTheyWorkOn) {
    Startup next(prompts, system);
    test::startSession(next, data, pictures);
    const auto nextDictionaries =
        LoadSessionDictionaries(next.userData().files(), next.session().workFiles(), prompts);
    auto* closing = new MainWindow;
    const SessionControllers wired = connectSession(*closing, next.userData(), next.session(),
                                                    *nextDictionaries, prompts, system);
    wired.stage1->selection().BulkSelect(BulkSelection::All, false);
    closing->show();
    QApplication::setActiveWindow(closing);
    closing->stage1->BtnEditAll->click();
    ASSERT_TRUE(closing->stage2->TitleEd->hasFocus());

    int widgetsGone = 0;
    const QList<QWidget*> widgets = closing->findChildren<QWidget*>();
    for (const QWidget* widget : widgets)
        QObject::connect(widget, &QObject::destroyed, [&] { ++widgetsGone; });
    QList<int> goneBeforeEachController;
    for (QObject* controller : std::initializer_list<QObject*>{
             wired.stage1, wired.stage2, wired.stage3, wired.retitle, wired.viewers,
             wired.dictionaryBuild, wired.bulkEdit, wired.sessionEnd, wired.subjects,
             wired.storageSetup, wired.groupFolders})
        QObject::connect(controller, &QObject::destroyed,
                         [&] { goneBeforeEachController.append(widgetsGone); });
    delete closing;
    EXPECT_EQ(goneBeforeEachController, QList<int>(11, 0));
    EXPECT_EQ(widgetsGone, widgets.size());
}
