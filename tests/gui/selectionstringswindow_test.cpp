/*
 * Drives the window for maintaining selection strings through key and mouse events and checks both
 * what it shows and what it leaves in the settings file. Each test calls start() first, which
 * saves a settings record in a temporary folder and opens the window on it. Settings, fake prompts
 * and the string list are members shared by the helpers, so a test can compare the widgets, the
 * recorded questions and the stored record after a click. Changes made in the window stay there
 * until OK is pressed.
 */
#include "core/editing/selectionstrings.h"
#include "core/startup/usersettings.h"
#include "gui/editing/selectionstringswindow.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// A missing widget is reported by name, yet null is still returned: the ASSERT macros return void
// and can't be used in a function with a result.
template <typename T> T* child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SelectionStringsWindowTest : public ::testing::Test {
protected:
    // A user whose list holds the given strings, the first one checked.
    void start(const QStringList& texts) {
        // This has to be a reference. UpdateFPSM() takes no argument and saves the record that
        // settings itself holds, so a copy would lose the strings.
        UserSettingsRec& rec = settings.record();
        for (int i = 0; i < texts.size(); ++i)
            rec.selectionStrings[i] = texts[i];
        rec.selectionChecked[0] = true;
        // The file must be on disk before the window opens, because the cancel test compares its
        // bytes from here on. A failed ASSERT leaves start() only, not the test that called it.
        ASSERT_TRUE(settings.UpdateFPSM());
        window = std::make_unique<SelectionStringsWindow>(strings, prompts);
        window->show();
        window->activateWindow();
        // Keyboard focus depends on an active window, so no test sends keys before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QListWidget* list() const { return child<QListWidget>(*window, "CLBStrings"); }
    QLineEdit* field() const { return child<QLineEdit>(*window, "EdNewString"); }
    QPushButton* add() const { return child<QPushButton>(*window, "BtnAdd"); }
    QStringList listed() const {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.append(list()->item(i)->text());
        return texts;
    }
    // Clearing first keeps the result independent of text left by an earlier step, such as a
    // string that was refused. The keys then pass through the field one by one, as typing does.
    void type(const QString& text) {
        field()->clear();
        QTest::keyClicks(field(), text);
    }
    // Decodes the file anew instead of looking at settings.record(), so a change that was made in
    // memory but not saved is noticed.
    UserSettingsRec stored() const {
        return UserSettingsRec::decode(test::readBytes(settings.userPath()));
    }

    // The order of these members matters. The settings take their paths from dir, the string list
    // is built on settings and prompts, and the window, declared last, is destroyed before the
    // objects it was given.
    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    test::FakePrompts prompts;
    SelectionStrings strings{settings, prompts};
    std::unique_ptr<SelectionStringsWindow> window;
};

// Counts from 1, so row i of the list holds the string s(i+1): numbered(3) gives s1, s2, s3.
QStringList numbered(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QStringLiteral("s%1").arg(i));
    return texts;
}

} // namespace

TEST_F(SelectionStringsWindowTest, ShowsTheStringsWithTheirChecks) {
    start({"DSC", "Img_"});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro - Maintain selection strings"));
    EXPECT_EQ(window->objectName(), QStringLiteral("TForm7"));
    EXPECT_EQ(listed(), QStringList({"DSC", "Img_"}));
    EXPECT_EQ(list()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(field()->maxLength(), 30);
    EXPECT_EQ(field()->toolTip(), QStringLiteral("Type a new string and press Add"));
    EXPECT_EQ(child<QPushButton>(*window, "BtnOK")->toolTip(),
              QStringLiteral("Make changes permanent"));
    for (const char* name : {"LblExisting", "LblAdd", "LblRemove", "LblRemoveHint"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(SelectionStringsWindowTest, TheNewStringHoldsWhatItsSlotHolds) {
    start({});
    // A slot holds 30 bytes of UTF-8, while maxLength counts UTF-16 units and would let twenty
    // Cyrillic letters (40 bytes) through. In the last case 28 letters plus a four-byte emoji make
    // 32 bytes, and the emoji is dropped whole, not cut in the middle.
    const std::pair<QString, QString> cases[] = {
        {QString(40, u'x'), QString(30, u'x')},
        {QString(20, u'ж'), QString(15, u'ж')}, // 30 bytes of UTF-8
        {QString(28, u'x') + "🎉", QString(28, u'x')},
    };
    for (const auto& [pasted, kept] : cases) {
        field()->clear();
        field()->insert(pasted);
        EXPECT_EQ(field()->text(), kept);
    }
    // Typed letter by letter, the sixteenth does not go in.
    field()->clear();
    // Fifteen letters of two bytes fill the 30 bytes exactly; the sixteenth would make 32.
    for (int i = 0; i < 16; ++i)
        field()->insert(QStringLiteral("ж"));
    EXPECT_EQ(field()->text(), QString(15, u'ж'));
}

TEST_F(SelectionStringsWindowTest, AddAcceptsOtherCaseAndRefusesAnExactDuplicate) {
    start({"DSC"});
    EXPECT_FALSE(add()->isEnabled()) << "nothing typed";
    type("dsc");
    ASSERT_TRUE(add()->isEnabled());
    QTest::mouseClick(add(), Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList({"DSC", "dsc"}));
    // A string added in the window starts out checked, unlike the unchecked ones that come from
    // the record.
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_TRUE(prompts.questions().isEmpty());

    type("DSC");
    // Return in the field takes the same way as the Add button, so it must meet the same duplicate
    // check. The comparison is case-sensitive: "dsc" was accepted beside "DSC", a second "DSC" is
    // not.
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList({"DSC", "dsc"}));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().first().text, QStringLiteral("Selection string already exists!"));
    EXPECT_TRUE(window->isVisible()) << "Enter in the field never closes the window";
}

TEST_F(SelectionStringsWindowTest, ATwentyFirstStringCannotBeTyped) {
    // Nineteen stored strings leave one slot free, so the typed one is the twentieth and locks
    // both the field and the button.
    start(numbered(19));
    type("s20");
    QTest::keyClick(field(), Qt::Key_Enter);
    ASSERT_EQ(list()->count(), 20);
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_FALSE(add()->isEnabled());

    // Removing a row frees a slot, which must unlock the field again without reopening the window.
    list()->item(3)->setSelected(true);
    QTest::mouseClick(child<QPushButton>(*window, "BtnRemove"), Qt::LeftButton);
    EXPECT_EQ(list()->count(), 19);
    EXPECT_TRUE(field()->isEnabled());
}

TEST_F(SelectionStringsWindowTest, OkRewritesAllTwentySlots) {
    start(numbered(6));
    // Rows 1 and 4 are s2 and s5. What remains is s1, s3, s4, s6, and the added string lands in
    // row 4.
    list()->item(1)->setSelected(true);
    list()->item(4)->setSelected(true);
    QTest::mouseClick(child<QPushButton>(*window, "BtnRemove"), Qt::LeftButton);
    type("new");
    QTest::mouseClick(add(), Qt::LeftButton);
    // start() checked s1, so this clears the only stored check. Row 2, now s4, gets one, and "new"
    // has its own from being added, which leaves checks 2 and 4.
    list()->item(0)->setCheckState(Qt::Unchecked);
    list()->item(2)->setCheckState(Qt::Checked);

    QTest::mouseClick(child<QPushButton>(*window, "BtnOK"), Qt::LeftButton);

    EXPECT_EQ(window->result(), QDialog::Accepted);
    const UserSettingsRec rec = stored();
    // Five strings and fifteen empty ones make the twenty slots. The unused slots must be written
    // too, or strings from the longer old list would stay behind.
    EXPECT_EQ(rec.selectionStrings, QStringList({"s1", "s3", "s4", "s6", "new"}) + QStringList(15));
    QList<bool> checks(20, false);
    checks[2] = checks[4] = true;
    EXPECT_EQ(rec.selectionChecked, checks);
}

TEST_F(SelectionStringsWindowTest, CancelAndEscapeChangeNothing) {
    // Each round calls start() again, which replaces the window and resets the first slot, so the
    // second way of closing is tested from the same state.
    for (const bool escape : {false, true}) {
        start({"DSC"});
        const QByteArray before = test::readBytes(settings.userPath());
        type("other");
        QTest::mouseClick(add(), Qt::LeftButton);
        if (escape)
            QTest::keyClick(list(), Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(*window, "BtnCancel"), Qt::LeftButton);
        // Rejected is also the result of a dialog that has not been closed yet, so the visibility
        // check below is what proves that it did close.
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(test::readBytes(settings.userPath()), before);
        EXPECT_EQ(strings.entries().size(), 1);
    }
}

TEST_F(SelectionStringsWindowTest, HelpAndF1AskForTheHelpTopic) {
    start({"DSC"});
    // The spy must be connected before the click, as it records only signals sent after its
    // creation.
    QSignalSpy help(window.get(), &SelectionStringsWindow::helpRequested);
    QTest::mouseClick(child<QPushButton>(*window, "BtnHelp"), Qt::LeftButton);
    QTest::keyClick(field(), Qt::Key_F1);
    EXPECT_EQ(help.count(), 2);
    EXPECT_TRUE(window->isVisible());
}
