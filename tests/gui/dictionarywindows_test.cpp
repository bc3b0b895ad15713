/*
 * Runs the folder window and the clipboard window without file dialogs or message boxes on screen.
 * Callbacks passed to the constructors stand in for the file and folder choosers, and FakePrompts
 * records questions and gives queued answers. The tests change the variables behind the callbacks
 * between clicks to play a new choice by the user, then check buttons, results and the files
 * written to a temporary folder.
 */
#include "core/dictionary/privatedictionaries.h"
#include "gui/dictionary/clipboardwindow.h"
#include "gui/dictionary/dictionaryfolderwindow.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Finds a control by object name at any depth; the result is null if none of that type has the
// name.
template <class Control> Control* child(QWidget& window, const char* name) {
    return window.findChild<Control*>(QLatin1String(name));
}

} // namespace

TEST(DictionaryFolderWindow, MakesOnlyFromAnExistingLocalFolder) {
    QTemporaryDir tree;
    FakePrompts prompts;
    // The chooser returns this by reference to its current value: empty at first, which counts as
    // a cancelled choice, and an existing folder later on.
    QString browsed;
    QString startedAt;
    DictionaryFolderWindow window(tree.filePath("gone"), DicMode::Replace, prompts,
                                  [&](const QString&, const QString& start) {
                                      startedAt = start;
                                      return browsed;
                                  });
    auto* make = child<QPushButton>(window, "BtnMakeDictionary");
    EXPECT_FALSE(make->isEnabled()) << "the folder does not exist";
    EXPECT_TRUE(child<QRadioButton>(window, "RBReplace")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "CBSubfolders")->isChecked());

    QTest::mouseClick(child<QPushButton>(window, "BtnBrowse"), Qt::LeftButton);
    // The chooser is offered the current path as its start, even though that folder does not
    // exist.
    EXPECT_EQ(startedAt, tree.filePath("gone"));
    EXPECT_EQ(window.folder(), tree.filePath("gone")) << "a cancelled choice keeps the path";

    browsed = tree.path();
    QTest::mouseClick(child<QPushButton>(window, "BtnBrowse"), Qt::LeftButton);
    EXPECT_TRUE(make->isEnabled());
    child<QRadioButton>(window, "RBAdd")->setChecked(true);
    child<QCheckBox>(window, "CBSubfolders")->setChecked(false);
    QTest::mouseClick(make, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.mode(), DicMode::Add);
    EXPECT_FALSE(window.includeSubfolders());
    // A local folder is accepted without any question, unlike the network path in the next test.
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST(DictionaryFolderWindow, RefusesANetworkPath) {
    FakePrompts prompts;
    DictionaryFolderWindow window(QStringLiteral("//server/pictures"), DicMode::Add, prompts,
                                  [](const QString&, const QString&) { return QString(); });
    // Called directly, so the refusal is tested in accept() itself and not through the state of a
    // button.
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().text,
              "In case of a network drive, map this drive first and select the mapped drive");
}

TEST(ClipboardWindow, LoadsAndSavesPrivateDictionaries) {
    QTemporaryDir data;
    const QString folder = PrivateDictionaries(data.filePath("Private")).folder();
    QString error;
    // The file must be on disk before the window loads it, so a failed write ends the test here.
    ASSERT_TRUE(PrivateDictionaries::write(folder + "/family.txt", {"Anna", "Bram"}, error));
    FakePrompts prompts;
    QString saveAs;
    ClipboardWindow window(
        DicMode::Add, folder, prompts,
        [&](const QString& start) {
            // The window has to open the chooser in the private dictionary folder it was given.
            EXPECT_EQ(start, folder);
            return QStringList{folder + "/family.txt"};
        },
        [&](const QString&) { return saveAs; });
    auto* make = child<QPushButton>(window, "BtnMakeDictionary");
    auto* save = child<QPushButton>(window, "BtnSave");
    EXPECT_FALSE(make->isEnabled());
    EXPECT_FALSE(save->isEnabled());

    QTest::keyClicks(child<QPlainTextEdit>(window, "MemoClipboard"), "Cees");
    EXPECT_TRUE(make->isEnabled());
    QTest::mouseClick(child<QPushButton>(window, "BtnLoad"), Qt::LeftButton);
    // Loading adds the file's lines after the typed text and does not replace it.
    EXPECT_EQ(window.lines(), (QStringList{"Cees", "Anna", "Bram"}));

    // Another name than the one loaded must be confirmed; Cancel writes nothing.
    saveAs = folder + "/friends.doc";
    // Answers are queued before the click, because the question is asked and answered while the
    // click is being handled.
    prompts.queueAnswer(PromptButton::Cancel);
    QTest::mouseClick(save, Qt::LeftButton);
    // The chosen name was friends.doc; the extension is turned into .txt before the question and
    // the write.
    EXPECT_EQ(prompts.questions().last().text, "Replace family.txt by friends.txt?");
    EXPECT_FALSE(QFile::exists(folder + "/friends.txt"));
    prompts.queueAnswer(PromptButton::Yes);
    QTest::mouseClick(save, Qt::LeftButton);
    // Lines are separated by CR LF on every platform, with none after the last.
    EXPECT_EQ(readBytes(folder + "/friends.txt"), QByteArray("Cees\r\nAnna\r\nBram"));
    EXPECT_FALSE(save->isEnabled()) << "until the text changes";
    QTest::keyClicks(child<QPlainTextEdit>(window, "MemoClipboard"), "!");
    EXPECT_TRUE(save->isEnabled());

    // The parent folder is missing, so the write must fail. The queued Yes is there for the
    // question about the changed name, and the last prompt must then be the error with the full
    // path.
    saveAs = data.filePath("no/such/folder/x.txt");
    prompts.queueAnswer(PromptButton::Yes);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(prompts.questions().last().text, "Error writing to " + saveAs);
}
