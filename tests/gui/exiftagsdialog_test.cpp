/*
 * Drives the Exif tags dialog through its own widgets, found by object name, and checks what it
 * shows, asks and stores. The fixture's open() writes a tag list to a store in a temporary
 * directory, shows the dialog over a folder without pictures and then loads it. The tests click
 * table cells and buttons, with any answer queued before the click that needs it. Results are read
 * from the dialog's tags, from the recorded prompts and, through storedSelection(), from the store
 * itself.
 */
#include "core/titles/exifelstore.h"
#include "gui/titles/exiftagsdialog.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;

namespace {

// The name also serves as the user's description, so a test can tell an edited ElUserTag from an
// untouched one. The other fields keep their defaults, which the tests read back as an ElSelected
// of "0".
ExifElRec tag(qint32 number, const QString& name) {
    ExifElRec rec;
    rec.ElTagnbr = number;
    rec.ElTag = name;
    rec.ElUserTag = name;
    return rec;
}

class ExifTagsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.InitFExifEl()); }

    // The dialog over a database of the given tags and a folder without pictures.
    ExifTagsDialog& open(const ExifTagList& database, bool useExifTags) {
        // An empty list is not written at all, so the store still reports mustBuild() and load()
        // has to build the list from the pictures.
        if (!database.isEmpty()) {
            EXPECT_TRUE(store.WriteFExifEl(database));
        }
        ExifPictures pictures;
        pictures.folder = dir.path();
        dialog = std::make_unique<ExifTagsDialog>(store, pictures, prompts, useExifTags, false);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->load();
        return *dialog;
    }
    // ASSERT_NE cannot be used in a function that returns a value, so a missing widget is reported
    // by name and null is returned.
    template <typename T> T* child(const char* name) const {
        auto* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Item views take mouse events on their viewport, and visualItemRect() gives viewport
    // coordinates, so the click has to go there and not to the table itself.
    void clickCell(int row, int column) {
        auto* table = child<QTableWidget>("SGExif");
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, column)).center());
    }
    QStringList storedSelection() {
        QStringList selection;
        // A list that cannot be read becomes an empty selection, which fails the comparison with
        // three entries instead of passing unnoticed.
        const ExifTagList tags = store.GetAllExifFile(false).value_or(ExifTagList());
        for (const ExifElRec& stored : tags)
            selection.append(stored.ElSelected);
        return selection;
    }

    // The order matters: the store's path comes from dir, and members are destroyed in reverse, so
    // the dialog goes before the prompts and the store it was given, and the directory goes last.
    QTemporaryDir dir;
    ExifElStore store{dir.filePath("ExifEl.dat")};
    test::FakePrompts prompts;
    std::unique_ptr<ExifTagsDialog> dialog;
    const ExifTagList database{tag(0x0110, "Model"), tag(0x829d, "FNumber"),
                               tag(0x0001, "Interop index")};
};

struct OkCase {
    const char* name;
    bool useExifTags;
    bool selectOne;
    const char* question; // empty: none asked
};

class ExifOkCheck : public ExifTagsDialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(ExifOkCheck, DoubtfulChoicesAreQuestionedAndCancelReturnsToTheDialog) {
    const OkCase& c = GetParam();
    open(database, c.useExifTags);
    if (c.selectOne)
        clickCell(1, ExifTagsDialog::Sel);
    // Queued in every case, also where no question is expected. There the answer stays unused, and
    // a question asked by mistake would keep the dialog from being accepted.
    prompts.queueAnswer(PromptButton::Cancel);
    child<QPushButton>("BtnOK")->click();
    if (QString(c.question).isEmpty()) {
        EXPECT_TRUE(prompts.questions().isEmpty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return;
    }
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).text, c.question);
    EXPECT_TRUE(dialog->isVisible());
    // Cancel must leave the store as it was, even with row 1 already ticked in the table.
    EXPECT_EQ(storedSelection(), QStringList({"0", "0", "0"}));

    child<QPushButton>("BtnOK")->click(); // answered Ok this time
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(storedSelection(),
              c.selectOne ? QStringList({"0", "1", "0"}) : QStringList({"0", "0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ExifOkCheck,
    ::testing::Values(
        OkCase{"SelectedButNotInTitle", false, true,
               "The selected tags will not appear in the picture title as long as 'Exif tags in "
               "title' not is checked."},
        OkCase{"InTitleButNoneSelected", true, false,
               "Not a single tag is selected while 'Exif tags in title' is checked."},
        OkCase{"InTitleAndSelected", true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExifTagsDialogTest, SelectedTagsMoveUpInOrderAndRowsSwapWithTheirNeighbours) {
    open(database, true);
    // Row 2 is ticked before row 1 on purpose. The moved tags keep their table order, not the
    // order of the clicks: FNumber, Interop index, then Model.
    clickCell(2, ExifTagsDialog::Sel);
    clickCell(1, ExifTagsDialog::Sel);
    child<QPushButton>("BtnMoveTop")->click();
    EXPECT_EQ(dialog->tags().at(0).ElTag, "FNumber");
    EXPECT_EQ(dialog->tags().at(1).ElTag, "Interop index");
    EXPECT_FALSE(child<QPushButton>("BtnUp")->isEnabled());

    // FNumber swaps with Interop index and stays the current row, now 1. The Order column is
    // numbered by position, so row 0 shows "1" whichever tag stands there. The second press brings
    // FNumber to row 2, the last, where Down has nowhere to go.
    child<QPushButton>("BtnDown")->click();
    EXPECT_EQ(dialog->tags().at(1).ElTag, "FNumber");
    EXPECT_EQ(child<QTableWidget>("SGExif")->currentRow(), 1);
    EXPECT_EQ(child<QTableWidget>("SGExif")->item(0, ExifTagsDialog::Order)->text(), "1");
    child<QPushButton>("BtnDown")->click();
    EXPECT_FALSE(child<QPushButton>("BtnDown")->isEnabled());
}

TEST_F(ExifTagsDialogTest, RefusedDescriptionsAreAskedAgainAndTheAnswerIsTrimmed) {
    open(database, true);
    // The empty answer and the one with a slash are refused with an error sound each, which makes
    // two. The third is accepted and stored without its spaces.
    QStringList answers{"", "F/stop", "  F  "};
    dialog->setDescriptionPrompt(
        [&answers](const QString&) -> std::optional<QString> { return answers.takeFirst(); });
    clickCell(1, ExifTagsDialog::Description);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(dialog->tags().at(1).ElUserTag, "F");
    EXPECT_EQ(prompts.errorSounds(), 2);
}

TEST_F(ExifTagsDialogTest, RebuildingAsksFirstAndThenReadsThePicturesAgain) {
    open(database, true);
    prompts.queueAnswer(PromptButton::No);
    child<QPushButton>("BtnRebuild")->click();
    EXPECT_EQ(dialog->tags().size(), database.size());

    prompts.queueAnswer(PromptButton::Yes);
    child<QPushButton>("BtnRebuild")->click();
    // The refused question counts too, so the one answered with Yes is at index 1.
    ASSERT_EQ(prompts.questions().size(), 2);
    EXPECT_TRUE(prompts.questions().at(1).text.endsWith("will be lost.\r\nContinue?"));
    EXPECT_TRUE(dialog->tags().isEmpty()); // the folder holds no pictures
    // A rebuild that finds nothing leaves the store still to be built, not holding an empty list
    // as if it were finished.
    EXPECT_TRUE(store.mustBuild());
    EXPECT_EQ(child<QLabel>("LblStatus")->text(), "No Exif tags found in this set of pictures");
}

TEST_F(ExifTagsDialogTest, FolderWithoutTagsBuildsAnEmptyListAndCannotBeConfirmed) {
    // Confirms the starting point: nothing has been written yet, so the empty table below comes
    // from a build and not from a stored list.
    ASSERT_TRUE(store.mustBuild());
    open({}, false);
    EXPECT_EQ(child<QTableWidget>("SGExif")->rowCount(), 0);
    EXPECT_EQ(child<QLabel>("LblStatus")->text(), "No Exif tags found in this set of pictures");
    for (const char* name : {"BtnOK", "BtnRebuild"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QCheckBox>("CBExifInTitle")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("CBListMissing")->isEnabled());
}

} // namespace
