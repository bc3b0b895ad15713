/*
 * Drives the folder-list dialog through its real widgets and checks both what it shows and what it
 * writes. The fixture seeds a file through one UniqueFolders, lets the dialog load it through a
 * second and reads it back through a third, so the store in memory and the file on disk are
 * checked apart. A callback that returns a preset string stands in for folder browsing, and a
 * recording fake for message boxes. A test calls open() before it touches child widgets; the one
 * about an unreadable file builds its own dialog instead.
 */
#include "gui/retitle/uniquefoldersdialog.h"
#include "gui/startup/folderchooser.h"
#include "listwidgettexts.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaro;

namespace {

using Entries = QList<FolderUniqueRec>;

class UniqueFoldersDialogTest : public ::testing::Test {
protected:
    // The dialog over a file holding the given entries, read as it opens.
    void open(const Entries& stored) {
        // A separate object writes the file, so store still holds nothing from it until the dialog
        // loads.
        UniqueFolders seed(path);
        for (const FolderUniqueRec& entry : stored) {
            seed.Add(entry.FUFolder);
            // The last index is taken as that of the folder just added. This relies on Add
            // appending and accepting the folder: a refused one would put the flag on the entry
            // before it.
            seed.setChecked(int(seed.entries().size()) - 1, entry.FUChecked);
        }
        // A failed ASSERT leaves open() only; the test body that called it runs on.
        ASSERT_TRUE(seed.write());
        // Replaces and destroys the dialog of an earlier loop pass. The store is shared by the
        // passes, and load() brings it back to what the file holds.
        dialog = std::make_unique<UniqueFoldersDialog>(store, chooser, prompts);
        ASSERT_TRUE(dialog->load());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // A wrong name is reported here but null is still returned, so a caller that dereferences the
    // result crashes right after the message.
    template <typename T> T* child(const char* name) const {
        auto* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListWidget* list() const { return child<QListWidget>("CLBFolders"); }
    QPushButton* ok() const { return child<QPushButton>("BtnOK"); }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // The answer has to be set before the click, because the click runs the chooser's callback,
    // which reads it.
    void addFolder(const QString& folder) {
        chosen = folder;
        click("BtnAddFolder");
    }
    QStringList listed() const { return test::itemTexts(*list()); }
    Entries stored() const {
        // A fresh object reads the disk, so the result cannot come from what store keeps in
        // memory.
        UniqueFolders file(path);
        EXPECT_TRUE(file.read());
        return file.entries();
    }

    // Members are initialised in this order: path needs dir, store needs path, chooser needs
    // prompts. The dialog follows the objects it is given and is therefore destroyed before them.
    QTemporaryDir dir;
    QString path = dir.filePath("FolderUnique.dat");
    UniqueFolders store{path};
    test::FakePrompts prompts;
    QString chosen; // what the folder dialog answers; empty: cancelled
    QStringList dialogTitles;
    FolderChooser chooser{prompts, [this](const QString& title) {
                              dialogTitles.append(title);
                              return chosen;
                          }};
    std::unique_ptr<UniqueFoldersDialog> dialog;
    const Entries trip{{"/Pics/Trip", true}, {"/Pics/Home", false}, {"/Archive", true}};
};

} // namespace

TEST_F(UniqueFoldersDialogTest, ShowsTheStoredFoldersWithTheirChecksAndItsTexts) {
    open(trip);
    EXPECT_EQ(dialog->windowTitle(), "Folders (and their subfolders) that will be checked to "
                                     "qualify new picture titles to be unique");
    EXPECT_EQ(child<QLabel>("LblHeader")->text(),
              "Avoid duplicate file names throughout your picture collection");
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {"BtnAddFolder", "Add folder", "Browse for folder to add to list"},
        {"BtnRemove", "Remove selected folders", "Remove selected folders from list"},
        {"BtnOK", "OK", "Make changes permanent"},
        {"BtnCancel", "Cancel", ""},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(child<QPushButton>(b.name)->text(), b.caption);
        EXPECT_EQ(child<QPushButton>(b.name)->toolTip(), b.hint);
    }
    EXPECT_EQ(listed(), QStringList({"/Pics/Trip", "/Pics/Home", "/Archive"}));
    EXPECT_EQ(list()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Filling the list sets check marks too, and that must not count as a change by the user.
    EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(UniqueFoldersDialogTest, TheFirstChangeEnablesOkWhichWritesTheListInOrderWithItsChecks) {
    // Browsing to "/Pics/New/" is expected to store "/Pics/New": the trailing separator goes, and
    // a new folder starts out checked at the end of the list.
    const struct {
        const char* name;
        std::function<void()> change;
        Entries written; // empty: OK stays disabled
    } cases[] = {
        {"check",
         [this] { list()->item(1)->setCheckState(Qt::Checked); },
         {{"/Pics/Trip", true}, {"/Pics/Home", true}, {"/Archive", true}}},
        {"uncheck",
         [this] { list()->item(0)->setCheckState(Qt::Unchecked); },
         {{"/Pics/Trip", false}, {"/Pics/Home", false}, {"/Archive", true}}},
        {"add",
         [this] { addFolder("/Pics/New/"); },
         {{"/Pics/Trip", true}, {"/Pics/Home", false}, {"/Archive", true}, {"/Pics/New", true}}},
        {"add a folder named in Cyrillic",
         [this] { addFolder("/Pics/Дача"); },
         {{"/Pics/Trip", true}, {"/Pics/Home", false}, {"/Archive", true}, {"/Pics/Дача", true}}},
        {"remove two",
         [this] {
             // Rows 0 and 2 are not adjacent, so the removal has to cope with row 2 moving up once
             // row 0 is gone. Row 1, "/Pics/Home", is what remains.
             list()->item(0)->setSelected(true);
             list()->item(2)->setSelected(true);
             click("BtnRemove");
         },
         {{"/Pics/Home", false}}},
        {"folder dialog cancelled", [this] { addFolder({}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds file and dialog anew, so no case builds on the changes of the one before.
        open(trip);
        c.change();
        EXPECT_EQ(ok()->isEnabled(), !c.written.isEmpty());
        if (c.written.isEmpty())
            continue;
        click("BtnOK");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(stored(), c.written);
        // OK must update the caller's store as well as the file.
        EXPECT_EQ(store.entries(), c.written);
    }
    // The titles pile up over the cases that browse. value(0) gives an empty string, where at(0)
    // would assert, if there are none.
    EXPECT_EQ(dialogTitles.value(0), "Select a folder to qualify new picture titles to be unique");
}

TEST_F(UniqueFoldersDialogTest, CancelAndEscapeLeaveTheFileAndTheStoreAsTheyWere) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        open(trip);
        addFolder("/Pics/New");
        list()->item(0)->setCheckState(Qt::Unchecked);
        // Escape is sent to the list, where the focus may be, so the list has to let the key
        // through to the dialog.
        if (escape)
            QTest::keyClick(list(), Qt::Key_Escape);
        else
            click("BtnCancel");
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored(), trip);
        EXPECT_EQ(store.entries(), trip);
    }
}

TEST_F(UniqueFoldersDialogTest, RefusedFoldersAreShownAsErrorsAndLeaveTheListAlone) {
    // The slash brings this to kFolderCapacity + 1 characters of one byte each.
    const QString tooLong = QLatin1Char('/') + QString(FolderUniqueRec::kFolderCapacity, u'x');
    // 129 characters, but 257 bytes of UTF-8.
    const QString cyrillic = QLatin1Char('/') + QString(128, u'ф');
    // The first two match a stored folder only by comparison rules: "/pics/TRIP" is "/Pics/Trip"
    // when case is ignored, and "/Archive/" is "/Archive" without its separator.
    const struct {
        const char* name;
        QString folder;
        QString error;
    } cases[] = {
        {"listed in another case", "/pics/TRIP", FolderAlreadyListedText()},
        {"listed with a trailing separator", "/Archive/", FolderAlreadyListedText()},
        {"longer than a record holds", tooLong, FolderNotStorableText(tooLong)},
        {"longer in UTF-8 than a record holds", cyrillic, FolderNotStorableText(cyrillic)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(trip);
        // The fake keeps its questions from pass to pass; uncleared, the second case would count
        // two.
        prompts.clearRecord();
        addFolder(c.folder);
        ASSERT_EQ(prompts.questions().size(), 1);
        EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
        EXPECT_EQ(prompts.questions().at(0).text, c.error);
        EXPECT_EQ(listed(), QStringList({"/Pics/Trip", "/Pics/Home", "/Archive"}));
        EXPECT_FALSE(ok()->isEnabled());
    }
}

TEST_F(UniqueFoldersDialogTest, RemoveIsUsableOnlyWithASelection) {
    open(trip);
    EXPECT_FALSE(child<QPushButton>("BtnRemove")->isEnabled());
    list()->item(1)->setSelected(true);
    EXPECT_TRUE(child<QPushButton>("BtnRemove")->isEnabled());
    click("BtnRemove");
    EXPECT_EQ(listed(), QStringList({"/Pics/Trip", "/Archive"}));
    // The removed row takes the selection with it, which disables the button again.
    EXPECT_FALSE(child<QPushButton>("BtnRemove")->isEnabled());
}

TEST_F(UniqueFoldersDialogTest, AFileThatCannotBeReadIsShownAndTheDialogNeverOpens) {
    // open() has not run, so there is no file at path. The read made by edit() fails, and it
    // returns false without showing the window.
    UniqueFoldersDialog missing(store, chooser, prompts);
    EXPECT_FALSE(missing.edit());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().at(0).text, store.errorString());
    // Rules out that the two texts above matched merely because both were empty.
    EXPECT_FALSE(store.errorString().isEmpty());
    EXPECT_FALSE(missing.isVisible());
}

TEST_F(UniqueFoldersDialogTest, AFailedWriteIsShownAndTheDialogStaysOpenForAnotherTry) {
    open(trip);
    addFolder("/Pics/New");
    // A folder in the file's place makes the rewrite fail.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    prompts.clearRecord();
    click("BtnOK");
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
    EXPECT_FALSE(prompts.questions().at(0).text.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    // After the failed write the new folder is pending in the dialog alone; the store still holds
    // the three entries it loaded.
    EXPECT_EQ(store.entries(), trip);

    // With the obstacle gone, the second OK works from what the dialog kept: three stored folders
    // and the new one make 4.
    ASSERT_TRUE(QDir().rmdir(path));
    click("BtnOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored().size(), 4);
}
