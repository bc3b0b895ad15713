#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "core/startup/usersettingsrec.h"
#include "gui/editing/cutwindow.h"
#include "gui/editing/findreplacewindow.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/shell/contrast.h"
#include "gui/shell/mainmenu.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "support/windowsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaro;

namespace {

// The ASSERTs leave only this helper, not the calling test. A disabled button would swallow the
// click silently, so it is reported by its object name.
void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Runs step on the modal window that opens while trigger runs.
template <class Window>
void whileModal(const std::function<void()>& trigger, std::function<void(Window&)> step) {
    bool ran = false;
    // Set before trigger(), which blocks while the window is open; the timer fires in the window's
    // own event loop. step is copied in, while ran is referred to and read after trigger()
    // returns.
    QTimer::singleShot(0, [&ran, step] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        ran = true;
        step(*window);
        // A step that leaves the window open would keep trigger() from returning.
        if (window->isVisible())
            window->reject();
    });
    trigger();
    EXPECT_TRUE(ran);
}

// The hue and weight of the list's character at a position (the shade follows the list's
// background), and whether it reads on that background.
struct Look {
    int hue;
    bool bold;
    bool readable = true;
    bool operator==(const Look&) const = default;
};
Look lookAt(const QTextEdit& list, int position) {
    QTextCursor cursor(list.document());
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    const QColor colour = format.foreground().color();
    return {colour.hue(), format.fontWeight() == QFont::Bold,
            contrastRatio(colour, list.palette().color(QPalette::Base)) >= kReadableContrast};
}
const Look kRed{0, true};
const Look kBlue{240, true};
const Look kPurple{300, true};

// The find-and-replace window shown over its own lines, with the user's settings in a temporary
// folder.
class FindReplaceWindowTest : public ::testing::Test {
protected:
    void open(const QStringList& texts, bool ignoreCase = true) {
        settings.record().findIgnoresCase = ignoreCase;
        QList<std::pair<int, QString>> rows;
        for (int row = 0; row < texts.size(); ++row)
            rows.append({row, texts.at(row)});
        window = std::make_unique<FindReplaceWindow>(FindReplaceModel::makeLines(rows), settings,
                                                     prompts);
        window->show();
        window->activateWindow();
        // The tests check keyboard focus, and widgets in a window that is not active do not have
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void find(const QString& text) {
        window->EdFind->setFocus();
        QTest::keyClicks(window->EdFind, text);
        QTest::keyClick(window->EdFind, Qt::Key_Return);
    }
    QStringList lineTexts() const {
        QStringList texts;
        for (const RFreeText& line : window->lines())
            texts.append(line.FreeText);
        return texts;
    }
    QString current() const { return window->StatusPanel1->text(); }

    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    test::FakePrompts prompts;
    // Declared last and so destroyed first, while the settings and prompts it was given still
    // exist.
    std::unique_ptr<FindReplaceWindow> window;
};

} // namespace

TEST_F(FindReplaceWindowTest, ShowsTheLinesAndItsTexts) {
    open({"Beach bed", "Sea"});
    EXPECT_EQ(window->windowTitle(),
              QApplication::applicationName() + " - Find and Replace string of characters");
    EXPECT_EQ(window->MemoFreeText->toPlainText(), " Beach bed\n Sea");
    EXPECT_TRUE(window->MemoFreeText->isReadOnly());
    EXPECT_FALSE(window->BtnFind->isEnabled());
    EXPECT_FALSE(window->EdReplace->isEnabled());
    EXPECT_FALSE(window->BtnReplaceOne->isEnabled());
    EXPECT_FALSE(window->BtnApply->isEnabled());
    EXPECT_TRUE(window->CBIgnoreCase->isChecked());
    QStringList captions;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions.append(button->text());
    for (const char* caption : {"&Find", "Replace a&ll", "&Replace one by one", "&Edit mode",
                                "&Apply", "&Cancel", "&Help", "&Ignore case"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST_F(FindReplaceWindowTest, FindShowsTheOccurrencesInBoldRed) {
    open({"Beach bed", "Sea"});
    find("be");
    EXPECT_EQ(current(), "Occurrences found : 2");
    EXPECT_EQ(lookAt(*window->MemoFreeText, 1), kRed);
    // Position 0 is the space, Beach fills 1 to 5 and bed starts at 7; both match because case is
    // ignored.
    EXPECT_EQ(lookAt(*window->MemoFreeText, 7), kRed);
    EXPECT_NE(lookAt(*window->MemoFreeText, 3), kRed);
    // The first occurrence is selected with the case it has in the text, not that of the search.
    EXPECT_EQ(window->MemoFreeText->textCursor().selectedText(), "Be");
    EXPECT_TRUE(window->EdReplace->isEnabled());
    EXPECT_TRUE(window->BtnReplaceAll->isEnabled());
    EXPECT_TRUE(window->EdReplace->hasFocus());
    QTest::keyClick(window->EdReplace, Qt::Key_Return);
    EXPECT_TRUE(window->BtnReplaceOne->hasFocus());

    // Back in the find field the colours go.
    window->EdFind->setFocus();
    EXPECT_NE(lookAt(*window->MemoFreeText, 1), kRed);
}

TEST_F(FindReplaceWindowTest, IgnoringCaseIsAUserSettingAndNothingFoundSounds) {
    open({"Beach Bed"});
    click(window->CBIgnoreCase);
    EXPECT_FALSE(settings.record().findIgnoresCase);
    // The file is decoded as well, which shows that the click saves the setting and does not just
    // change the record in memory.
    EXPECT_FALSE(UserSettingsRec::decode(test::readBytes(settings.userPath())).findIgnoresCase);
    // Both words start with a capital B, so a search that respects case finds nothing.
    find("be");
    EXPECT_EQ(current(), "No occurrences found");
    EXPECT_EQ(prompts.errorSounds(), 1);
    EXPECT_TRUE(window->EdFind->hasFocus());
    EXPECT_FALSE(window->BtnReplaceOne->isEnabled());
}

TEST_F(FindReplaceWindowTest, ReplaceOneByOneAsksBesideEachOccurrence) {
    open({"sun sun", "sun sun"});
    find("sun");
    QTest::keyClicks(window->EdReplace, "moon");
    click(window->BtnReplaceOne);
    ASSERT_TRUE(window->PanelReplace->isVisible());
    EXPECT_EQ(current(), "Occurrences found : 4, Current : 1");
    EXPECT_FALSE(window->BtnApply->isEnabled());
    click(window->BtnYes);
    EXPECT_EQ(current(), "Occurrences found : 4, Current : 2");
    EXPECT_EQ(lookAt(*window->MemoFreeText, 1), kBlue);
    // moon is a letter longer than sun, so the second occurrence has moved from 5 to 6.
    EXPECT_EQ(window->MemoFreeText->textCursor().selectionStart(), 6);
    click(window->BtnNo);
    EXPECT_EQ(lookAt(*window->MemoFreeText, 6), kPurple);
    // The first line now has 9 characters; the line break is at 9 and the space at 10, so the next
    // sun starts at 11.
    EXPECT_EQ(lookAt(*window->MemoFreeText, 11), kRed);
    click(window->BtnAll);

    EXPECT_FALSE(window->PanelReplace->isVisible());
    // All takes the current occurrence and those after it; the one answered with No stays sun.
    EXPECT_EQ(lineTexts(), (QStringList{" moon sun", " moon moon"}));
    EXPECT_EQ(window->MemoFreeText->toPlainText(), " moon sun\n moon moon");
    EXPECT_EQ(lookAt(*window->MemoFreeText, 16), kBlue);
    // The end of the round clears both fields, while the result waits for Apply.
    EXPECT_TRUE(window->EdFind->text().isEmpty());
    EXPECT_TRUE(window->EdReplace->text().isEmpty());
    EXPECT_FALSE(window->BtnReplaceOne->isEnabled());
    EXPECT_TRUE(window->BtnApply->isEnabled());
}

TEST_F(FindReplaceWindowTest, CancellingTheQuestionStopsAndReplaceAllAsksNothing) {
    open({"a a", "a"});
    find("a");
    click(window->BtnReplaceOne);
    // No passes over the first of three occurrences and Stop then drops the question, so no text
    // differs and Apply stays off.
    click(window->BtnNo);
    click(window->BtnStop);
    EXPECT_FALSE(window->PanelReplace->isVisible());
    EXPECT_EQ(lineTexts(), (QStringList{" a a", " a"}));
    EXPECT_FALSE(window->BtnApply->isEnabled()) << "nothing was replaced";

    find("a");
    QTest::keyClicks(window->EdReplace, "xyz");
    click(window->BtnReplaceAll);
    EXPECT_FALSE(window->PanelReplace->isVisible());
    EXPECT_EQ(lineTexts(), (QStringList{" xyz xyz", " xyz"}));
    EXPECT_TRUE(window->BtnApply->isEnabled());
}

TEST_F(FindReplaceWindowTest, TheLineEditorReplacesTheLineItIsOpenedOn) {
    open({"one", "two words", "three"});
    window->MemoFreeText->setTextCursor(
        QTextCursor(window->MemoFreeText->document()->findBlockByNumber(1)));
    click(window->BtnEditMode);
    ASSERT_EQ(window->editedLine(), 1);
    QLineEdit* editor = window->EdLine;
    EXPECT_TRUE(editor->isVisible());
    // The editor shows the text without the leading space of the list.
    EXPECT_EQ(editor->text(), "two words");
    EXPECT_FALSE(window->BtnReplaceOne->isEnabled());

    // Position 5 lies behind the w of words; Ctrl+U then gives the word its capital and Alt+Left
    // moves it in front of two.
    editor->setCursorPosition(5);
    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "two Words");
    QTest::keyClick(editor, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(editor->text(), "Words two");
    QTest::keyClick(editor, Qt::Key_End);
    // A question mark is refused: the text stays as it is, the status line tells why and one error
    // sound follows.
    QTest::keyClicks(editor, "?");
    EXPECT_EQ(editor->text(), "Words two");
    EXPECT_EQ(window->StatusPanel0->text(),
              "A filename cannot contain any of the following characters: / \\ : * ? \" < > |");
    EXPECT_EQ(prompts.errorSounds(), 1);
    QTest::keyClick(editor, Qt::Key_Down);

    EXPECT_EQ(lineTexts(), (QStringList{" one", " Words two", " three"}));
    EXPECT_EQ(window->MemoFreeText->toPlainText(), " one\n Words two\n three");
    EXPECT_TRUE(window->BtnApply->isEnabled());
    ASSERT_EQ(window->editedLine(), 2) << "Down goes on to the next line";
    QTest::keyClicks(editor, "X");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(window->editedLine(), -1);
    EXPECT_TRUE(window->isVisible()) << "Escape closes only the editor";
    EXPECT_EQ(lineTexts().last(), " three");

    QTest::keyClick(window->MemoFreeText, Qt::Key_Return);
    EXPECT_EQ(window->editedLine(), 2);
    // Ctrl+Backspace empties the editor and Tab takes the line over, so just its leading space is
    // left.
    QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(lineTexts().last(), " ");
}

TEST(CutWindow, TheCaretMarksBothEndsAndThePreviewFollows) {
    CutWindow window("IMG Beach 01");
    window.show();
    EXPECT_EQ(window.windowTitle(), "Cut characters");
    EXPECT_EQ(window.EdAfter->text(), "IMG Beach 01");
    EXPECT_FALSE(window.BtnApply->isEnabled());
    window.EdBefore->setCursorPosition(4);
    click(window.BtnLeading);
    EXPECT_EQ(window.EdAfter->text(), "Beach 01");
    // Each end is marked once; Reset makes both available again.
    EXPECT_FALSE(window.BtnLeading->isEnabled());
    EXPECT_TRUE(window.BtnApply->isEnabled());
    // The caret counts in the whole text, not in the preview: of its 12 characters, the 3 from
    // position 9 on are cut.
    window.EdBefore->setCursorPosition(9);
    click(window.BtnTrailing);
    EXPECT_EQ(window.EdAfter->text(), "Beach");
    EXPECT_EQ(window.leading(), 4);
    EXPECT_EQ(window.trailing(), 3);

    click(window.BtnReset);
    EXPECT_EQ(window.EdAfter->text(), "IMG Beach 01");
    EXPECT_TRUE(window.BtnLeading->isEnabled());
    EXPECT_TRUE(window.BtnTrailing->isEnabled());
    EXPECT_EQ(window.EdBefore->cursorPosition(), 0);

    window.EdBefore->setCursorPosition(8);
    click(window.BtnLeading);
    // 8 characters from the front and 10 from the end exceed the 12 there are, so the marks cross
    // and both are dropped.
    window.EdBefore->setCursorPosition(2);
    click(window.BtnTrailing);
    EXPECT_EQ(window.EdAfter->text(), "IMG Beach 01") << "nothing left: the window starts over";
    EXPECT_TRUE(window.BtnLeading->isEnabled());
    EXPECT_EQ(window.leading(), 0);
}

namespace {

// The main window over four pictures, all selected, with free texts.
class BulkEditTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override {
        openSession({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    SessionRows& rows() { return startup.session().rows(); }
    void setRows(const QString& marks, const QStringList& texts) {
        for (int row = 0; row < marks.size(); ++row) {
            rows().update(row, [&](PictureRow& r) {
                r.selection = marks.at(row) == u'S' ? SelectionMark::Selected : SelectionMark::None;
                // value() gives an empty text when the list is shorter than the marks.
                r.freeText = texts.value(row);
            });
        }
        // The rows were changed directly and not through the window, so its buttons are set by
        // hand; click() fails on a disabled one.
        window.SetFreeTextButtons(rows().selectedCount() > 0);
        prompts.clearRecord();
    }
    QStringList texts() {
        QStringList result;
        for (const PictureRow& row : rows().list().rows())
            result.append(row.freeText);
        return result;
    }
};

} // namespace

TEST_F(BulkEditTest, CopyAndEraseFromTheirButtonsAndMenuItems) {
    // a.jpg has a text already and d.jpg is not selected, so only b and c receive their titles,
    // without the extension.
    setRows("SSS-", {"kept", "", "", ""});
    EXPECT_EQ(window.stage1->BtnCopyOld->toolTip(),
              "Copy current title of all selected titles to free text");
    window.mainMenu->CopyOld->trigger();
    EXPECT_EQ(texts(), (QStringList{"kept", "b", "c", ""}));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Information);

    // Queued before the click, because the question is asked during it.
    prompts.queueAnswer(PromptButton::Yes);
    click(window.stage1->SBUndo);
    EXPECT_EQ(texts(), (QStringList{"", "", "", ""}));
}

TEST_F(BulkEditTest, TheCutWindowCutsEverySelectedFreeText) {
    setRows("SSS-", {"", "IMG Beach", "IMG Sea", "IMG Dunes"});
    whileModal<CutWindow>([this] { click(window.stage1->BtnStrip); },
                          [](CutWindow& cut) {
                              // a.jpg is selected but has no text, so the window shows the first
                              // selected text that is not empty.
                              EXPECT_EQ(cut.EdBefore->text(), "IMG Beach");
                              cut.EdBefore->setCursorPosition(4);
                              click(cut.BtnLeading);
                              click(cut.BtnApply);
                          });
    // Four leading characters go from each selected text that has any; d.jpg is not selected and
    // keeps its IMG.
    EXPECT_EQ(texts(), (QStringList{"", "Beach", "Sea", "IMG Dunes"}));
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 1);

    whileModal<CutWindow>([this] { click(window.stage1->BtnStrip); },
                          [](CutWindow& cut) {
                              cut.EdBefore->setCursorPosition(1);
                              click(cut.BtnLeading);
                              QTest::keyClick(&cut, Qt::Key_Escape);
                          });
    EXPECT_EQ(texts(), (QStringList{"", "Beach", "Sea", "IMG Dunes"}));
}

TEST_F(BulkEditTest, FindAndReplaceAppliesOrCancels) {
    setRows("SS--", {"sun", "", "sun set"});
    // The picture outside the selection is added first.
    prompts.queueAnswer(PromptButton::Yes);
    whileModal<FindReplaceWindow>([this] { click(window.stage1->SBFindReplace); },
                                  [](FindReplaceWindow& find) {
                                      // c.jpg has joined through the queued Yes; b.jpg is selected
                                      // but empty and gets no line.
                                      EXPECT_EQ(find.MemoFreeText->toPlainText(), " sun\n sun set");
                                      find.EdFind->setText("sun");
                                      click(find.BtnFind);
                                      find.EdReplace->setText("moon");
                                      click(find.BtnReplaceAll);
                                      QTest::keyClick(&find, Qt::Key_Escape);
                                  });
    EXPECT_EQ(texts(), (QStringList{"sun", "", "sun set", ""})) << "Escape changes nothing";
    // The added picture stays selected although the replacing was cancelled.
    EXPECT_EQ(rows().row(2).selection, SelectionMark::Selected);

    // c.jpg is selected by now, so no answer is queued this time.
    whileModal<FindReplaceWindow>([this] { click(window.stage1->SBFindReplace); },
                                  [](FindReplaceWindow& find) {
                                      find.EdFind->setText("sun");
                                      click(find.BtnFind);
                                      find.EdReplace->setText("moon");
                                      click(find.BtnReplaceAll);
                                      // Apply brings the lines back to the rows without their
                                      // leading space.
                                      click(find.BtnApply);
                                  });
    EXPECT_EQ(texts(), (QStringList{"moon", "", "moon set", ""}));
}
