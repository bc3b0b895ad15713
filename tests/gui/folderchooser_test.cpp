#include "core/shell/language.h"
#include "core/startup/picturetypes.h"
#include "gui/startup/folderchooser.h"
#include "support/fakeprompts.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The message names the supported types too (checked word for word by the start's tests).
const QString kNoPictures = NoPicturesMessage();

// A folder dialog that answers from a list and records the titles it was shown with.
struct ScriptedDialog {
    // Taken from the front, one for each time the dialog opens. When none are left the dialog
    // answers with an empty string, which counts as cancelling, so a chooser that keeps asking
    // still comes to an end.
    QStringList answers;
    QStringList titles;

    // The returned function holds a pointer to this object, so the object must outlive the chooser
    // and must not be moved meanwhile.
    FolderChooser::FolderDialog function() {
        return [this](const QString& title) {
            titles.append(title);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

class FolderChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("empty")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
        // The folder "empty" does hold a file, only no picture, so the refusal has to depend on
        // file types. The picture has an upper-case extension and no real image data, and its
        // folder must be accepted all the same.
        test::writeBytes(dir.filePath("empty/notes.txt"), "text");
        test::writeBytes(dir.filePath("pictures/IMG_0001.JPG"), "jpeg");
    }

    // Must stay before the two paths, whose initialisers use it.
    QTemporaryDir dir;
    QString empty = dir.filePath("empty");
    QString pictures = dir.filePath("pictures");
    ScriptedDialog dialog;
    test::FakePrompts prompts;
};

} // namespace

TEST_F(FolderChooserTest, AtStartAFolderWithoutPicturesIsRefusedAndTheDialogOpensAgain) {
    dialog.answers = {empty, pictures};
    FolderChooser chooser(prompts, dialog.function());

    EXPECT_EQ(chooser.choose(FolderChooser::Mode::Start), pictures);

    const QString title = QStringLiteral("Select a folder with pictures to retitle");
    EXPECT_EQ(dialog.titles, QStringList({title, title}));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().first().text, kNoPictures);
    EXPECT_EQ(prompts.questions().first().buttons, PromptButtons(PromptButton::Ok));
}

TEST_F(FolderChooserTest, CancellingGivesNoFolder) {
    dialog.answers = {empty, QString()};
    FolderChooser chooser(prompts, dialog.function());
    EXPECT_EQ(chooser.choose(FolderChooser::Mode::Start), std::nullopt);
    // The dialog opened twice but only the first answer led to an error box: cancelling ends the
    // choice without a complaint.
    EXPECT_EQ(dialog.titles.size(), 2);
    EXPECT_EQ(prompts.questions().size(), 1);
}

TEST_F(FolderChooserTest, AFolderToCheckForUniquenessNeedsNoPictures) {
    dialog.answers = {empty};
    FolderChooser chooser(prompts, dialog.function());
    EXPECT_EQ(chooser.choose(FolderChooser::Mode::Uniqueness), empty);
    EXPECT_EQ(dialog.titles, QStringList(QStringLiteral(
                                 "Select a folder to qualify new picture titles to be unique")));
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST(FolderChooserTitles, FollowTheLanguage) {
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    const QString start = FolderChooser::title(FolderChooser::Mode::Start);
    const QString unique = FolderChooser::title(FolderChooser::Mode::Uniqueness);
    // The language is shared by the whole process, so it is put back before the checks and later
    // tests see English again.
    setCurrentLanguage(Language::english());
    EXPECT_EQ(start, QStringLiteral("Selecteer een map met afbeeldingen om te hernoemen"));
    EXPECT_EQ(
        unique,
        QStringLiteral("Selecteer een map waarbinnen nieuwe afbeeldingstitels uniek moeten zijn"));
}

TEST(FolderDialog, ShowsFoldersOnlyCentredInTheWorkAreaAndALittleLower) {
    QFileDialog dialog;
    prepareFolderDialog(dialog, nullptr);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    const QRect area = dialog.screen()->availableGeometry();
    // One pixel of tolerance, because centres of rectangles with an even width or height are
    // rounded to whole pixels.
    EXPECT_NEAR(dialog.geometry().center().x(), area.center().x(), 1);
    EXPECT_NEAR(dialog.geometry().center().y(), area.center().y() + 25, 1);
}
