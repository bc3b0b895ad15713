#include "core/editing/illegalchars.h"
#include "gui/retitle/syncextensionsdialog.h"
#include "listwidgettexts.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaro;

namespace {

using Entries = QList<SyncExtRec>;

class SyncExtensionsDialogTest : public ::testing::Test {
protected:
    // The dialog over a file holding xmp (active), thm (inactive) and aae (active).
    void open() {
        // A second object writes the seed, so load() has to fetch the entries from the disk and
        // cannot find them already in store.
        SyncExtensions seed(path);
        for (const char* extension : {"xmp", "thm", "aae"})
            ASSERT_EQ(seed.Add(QString::fromLatin1(extension)), ExtensionRefusal::None);
        // Index 1 is thm, as entries keep the order in which they were added.
        seed.setActive(1, false);
        ASSERT_TRUE(seed.write());
        // Assigning a new dialog destroys the one before, so a test may call open() once per case
        // and start from the same three entries each time.
        dialog = std::make_unique<SyncExtensionsDialog>(store, prompts);
        ASSERT_TRUE(dialog->load());
        dialog->show();
        dialog->activateWindow();
        // Qt gives keyboard focus only to widgets of the active window, hence the wait before any
        // keys are sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Drops what loading or an earlier case recorded, so a test counts only the prompts it
        // causes itself.
        prompts.clearRecord();
    }
    // Looks a widget up by type and object name. If either is wrong, the test fails with the name
    // in its message, so renaming a widget in the dialog means renaming it here.
    template <typename T> T* child(const char* name) const {
        auto* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* field() const { return child<QLineEdit>("LEExtension"); }
    QListWidget* list() const { return child<QListWidget>("CLBExtensions"); }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // Clears first, so the keys replace the former text; each key then arrives as an event of its
    // own.
    void type(const QString& keys) {
        field()->clear();
        QTest::keyClicks(field(), keys);
    }
    QStringList listed() const { return test::itemTexts(*list()); }
    Entries stored() const {
        SyncExtensions file(path);
        EXPECT_TRUE(file.read());
        return file.entries();
    }

    // The order of these members matters: path is built from dir and store from path, while the
    // dialog works on store and prompts and so must be destroyed before them.
    QTemporaryDir dir;
    QString path = dir.filePath("SyncExt.dat");
    SyncExtensions store{path};
    test::FakePrompts prompts;
    std::unique_ptr<SyncExtensionsDialog> dialog;
    // What open() seeds, and thus what file and store must still hold after a dialog that was
    // dismissed without OK.
    const Entries initial{{"xmp", true}, {"thm", false}, {"aae", true}};
};

} // namespace

TEST_F(SyncExtensionsDialogTest, ShowsTheStoredExtensionsWithTheirChecksAndItsTexts) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "Maintain list of Extensions to be synchronized");
    EXPECT_EQ(child<QLabel>("LblExtension")->text(), "Type a new extension and press Add");
    // An extension of eleven characters is already refused, yet the field takes 30, so overlong
    // input meets the refusal message instead of being cut off silently.
    EXPECT_EQ(field()->maxLength(), 30);
    EXPECT_EQ(child<QPushButton>("BtnOK")->toolTip(), "Make changes permanent");
    EXPECT_EQ(child<QPushButton>("BtnRemove")->text(), "Remove selected extensions");
    EXPECT_EQ(listed(), QStringList({"xmp", "thm", "aae"}));
    // One checked and one unchecked entry are needed to show that the active flag itself is
    // carried over, and not a fixed default.
    EXPECT_EQ(list()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// A notice is given per edit, not per character: two illegal keys give two, one paste with three
// illegal characters gives one. The caret must end behind the characters that were kept: "C:\D/e"
// pasted behind "ab" shrinks to "cde", so the caret goes from 2 to 5.
TEST_F(SyncExtensionsDialogTest, TheFieldLosesIllegalCharactersAtOnceAndKeepsLowerCaseAndCaret) {
    const struct {
        const char* name;
        QString before;
        int caret;      // where the caret stands in `before`
        QString keys;   // typed at the caret
        QString pasted; // then pasted at the caret
        QString after;
        int caretAfter;
        int notices;
    } cases[] = {
        {"upper case typed", "", 0, "XmP", "", "xmp", 3, 0},
        {"upper case typed inside", "ab", 1, "C", "", "acb", 2, 0},
        {"illegal typed inside", "ab", 1, "*", "", "ab", 1, 1},
        {"every illegal keystroke reported", "", 0, "x?y|", "", "xy", 2, 2},
        {"paste of several", "ab", 2, "", "C:\\D/e", "abcde", 5, 1},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One dialog serves all cases, so the notices of the previous case must go. The texts in
        // `before` are legal and add none.
        prompts.clearRecord();
        type(c.before);
        field()->setCursorPosition(c.caret);
        QTest::keyClicks(field(), c.keys);
        if (!c.pasted.isEmpty()) {
            QApplication::clipboard()->setText(c.pasted);
            field()->paste();
        }
        EXPECT_EQ(field()->text(), c.after);
        EXPECT_EQ(field()->cursorPosition(), c.caretAfter);
        EXPECT_EQ(prompts.errorSounds(), c.notices);
        ASSERT_EQ(prompts.statuses().size(), c.notices);
        for (const test::FakePrompts::Status& status : prompts.statuses()) {
            EXPECT_EQ(status.text, IllegalCharMessage());
            EXPECT_EQ(status.panel, 0);
            EXPECT_EQ(status.seconds, 5);
            EXPECT_EQ(status.colour, StatusColour::Red);
        }
    }
}

TEST_F(SyncExtensionsDialogTest, EnterAddsAcceptedExtensionsAndShowsWhyOthersAreRefused) {
    const QString notAllowed = ExtensionRefusalText(ExtensionRefusal::NotAllowed);
    const struct {
        const char* name;
        QString typed;
        QString added; // empty: refused
        QString error;
    } cases[] = {
        {"plain", "raw", "raw", ""},
        {"leading dots and trailing blanks", "..Pp3  ", "pp3", ""},
        {"ten characters", "abcdefghij", "abcdefghij", ""},
        {"eleven characters", "abcdefghijk", "", notAllowed},
        {"only dots", "..", "", notAllowed},
        {"a picture type", ".JPEG", "", notAllowed},
        {"a voice file type", "wav", "", notAllowed},
        {"a raw type", "..Dng  ", "", notAllowed},
        {"a video type", "mp4", "", notAllowed},
        {"listed already", ".XMP", "", ExtensionRefusalText(ExtensionRefusal::AlreadyDefined)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        type(c.typed);
        QTest::keyClick(field(), Qt::Key_Return);
        if (c.added.isEmpty()) {
            ASSERT_EQ(prompts.questions().size(), 1);
            EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
            EXPECT_EQ(prompts.questions().at(0).text, c.error);
            EXPECT_EQ(listed(), QStringList({"xmp", "thm", "aae"}));
            EXPECT_EQ(field()->text(), c.typed.toLower());
        } else {
            EXPECT_TRUE(prompts.questions().isEmpty());
            EXPECT_EQ(listed(), QStringList({"xmp", "thm", "aae", c.added}));
            EXPECT_EQ(list()->item(3)->checkState(), Qt::Checked);
            EXPECT_TRUE(field()->text().isEmpty());
        }
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(SyncExtensionsDialogTest, AddIsUsableOnlyWhileTheFieldHoldsText) {
    open();
    EXPECT_FALSE(child<QPushButton>("BtnAdd")->isEnabled());
    type("r");
    EXPECT_TRUE(child<QPushButton>("BtnAdd")->isEnabled());
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_FALSE(child<QPushButton>("BtnAdd")->isEnabled());
    // With Add disabled, Enter must do nothing at all: no question about an empty extension and no
    // closing of the dialog.
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SyncExtensionsDialogTest, OkWritesTheEditedListWhileCancelAndEscapeLeaveItAsItWas) {
    const struct {
        const char* name;
        // These functions look up their widget when called, because open() replaces the dialog for
        // each case, after this table was built.
        std::function<void()> close;
        Entries written;
    } cases[] = {
        {"OK", [this] { click("BtnOK"); }, {{"thm", true}, {"raw", true}}},
        {"Cancel", [this] { click("BtnCancel"); }, initial},
        {"Escape", [this] { QTest::keyClick(list(), Qt::Key_Escape); }, initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // All cases make the same edits: add raw, check thm, remove xmp and aae. Only the way of
        // closing decides whether thm and raw, both active, replace the seeded entries.
        type("raw");
        click("BtnAdd");
        list()->item(1)->setCheckState(Qt::Checked);
        // Rows 0 and 2 are not adjacent, so the removal must cope with positions that shift once
        // one row is gone.
        list()->item(0)->setSelected(true);
        list()->item(2)->setSelected(true);
        click("BtnRemove");
        c.close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored(), c.written);
        // The store outlives the dialog, so cancelled edits must not linger there either.
        EXPECT_EQ(store.entries(), c.written);
    }
}

TEST_F(SyncExtensionsDialogTest, AFailedWriteIsShownAndTheDialogStaysOpen) {
    open();
    // A folder that bears the file's name cannot be opened for writing, which makes the write fail
    // without relying on permissions.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    click("BtnOK");
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SyncExtensionsDialogTest, HelpAndF1AskForTheHelpTopic) {
    open();
    QSignalSpy help(dialog.get(), &SyncExtensionsDialog::helpRequested);
    click("BtnHelp");
    // The key goes to the line edit, so F1 has to work while the user is typing and not only on
    // the dialog itself.
    QTest::keyClick(field(), Qt::Key_F1);
    EXPECT_EQ(help.count(), 2);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SyncExtensionsDialogTest, CommonSideFileExtensionsAreOfferedWhileTyping) {
    open();
    QCompleter* completer = field()->completer();
    ASSERT_NE(completer, nullptr);
    const auto offered = [completer] {
        QStringList shown;
        for (int row = 0; completer->setCurrentRow(row); ++row)
            shown.append(completer->currentCompletion());
        return shown;
    };

    // Down in the empty field lists every suggestion not listed yet (xmp, thm and aae are).
    QTest::keyClick(field(), Qt::Key_Down);
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(offered(), QStringList({"pp3", "dop"}));
    type("p");
    EXPECT_EQ(offered(), QStringList({"pp3"}));

    type("pp3");
    click("BtnAdd");
    type("d");
    EXPECT_EQ(offered(), QStringList({"dop"}));
}
