#include "gui/storage/newfolderdescriptionwindow.h"
#include "gui/viewing/pictureview.h"
#include "support/fakeprompts.h"
#include "support/newfolders.h"
#include "support/qstringprinter.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;
using test::newFolder;

namespace {

// Two new folders: "2024-03-15" with a picture on disk and a gone one, both with free text, and
// "2024-03-20 & more" whose one picture has nothing to suggest.
class NewFolderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(dir.filePath("p1.jpg")));
        const QString beach = dir.filePath("main/2024-03-15");
        const QString later = dir.filePath("main/2024-03-20 & more");
        // The later folder goes in first although the tests expect 2024-03-15 in row 0, so the
        // order in the table does not come from the order of the inputs.
        inputs.folders = {newFolder(later), newFolder(beach)};
        // Pictures name their folder by its lower-cased path, and the two of the beach folder are
        // not neighbours. Their texts share a word that differs only in case, so "Beach party" and
        // "beach walk" give "Beach, party, walk", with the first spelling kept.
        inputs.pictures = {{beach.toLower(), "p1.jpg", "Beach party", "", ""},
                           {later.toLower(), "p2.jpg", "", "", ""},
                           {beach.toLower(), "gone.jpg", "beach walk", "", ""}};
        inputs.pictureFolder = dir.path();
        inputs.storePath = dir.filePath("PicNewFolder.dat");
    }

    // Call this after any change to the inputs. The model has to be loaded before the window is
    // built on it.
    void open() {
        model = std::make_unique<NewFolderDescriptions>(inputs);
        ASSERT_TRUE(model->load());
        window = std::make_unique<NewFolderDescriptionWindow>(*model, prompts);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void type(const QString& description) {
        window->LEDesc->clear();
        QTest::keyClicks(window->LEDesc, description);
        QTest::keyClick(window->LEDesc, Qt::Key_Return);
    }

    QTemporaryDir dir;
    NewFolderDescriptionInputs inputs;
    test::FakePrompts prompts;
    // The window is declared after the model and the prompts it works with, so it is destroyed
    // before them.
    std::unique_ptr<NewFolderDescriptions> model;
    std::unique_ptr<NewFolderDescriptionWindow> window;
};

} // namespace

TEST_F(NewFolderWindowTest, ShowsTheSelectedFolderWithItsPicturesAndSuggestion) {
    open();
    NewFolderDescriptionWindow& w = *window;
    EXPECT_EQ(w.windowTitle(), "Add description to folders that are to be created");
    EXPECT_EQ(w.LblList->text(), "List of 2 new folders to be created");
    ASSERT_EQ(w.SGNewFolder->rowCount(), 2);
    EXPECT_EQ(w.SGNewFolder->item(0, 1)->text(), "2024-03-15");
    EXPECT_EQ(w.SGNewFolder->item(1, 1)->text(), "2024-03-20 & more");
    EXPECT_EQ(w.SGNewFolder->item(1, 3)->text(), QDir::toNativeSeparators(dir.filePath("main")));

    EXPECT_EQ(w.PnlFolder->text(), "# 1 - New folder: 2024-03-15");
    EXPECT_EQ(w.LblInfo->text(), "Information on the 2 pictures destined for this new folder");
    EXPECT_EQ(w.RETitles->count(), 2);
    EXPECT_EQ(w.RETitles->currentRow(), 0);
    EXPECT_TRUE(w.LblNoFreeText->isHidden());
    EXPECT_EQ(w.LETop5->text(), "Beach, party, walk");
    EXPECT_TRUE(w.BtnImport->isEnabled());
    QTRY_VERIFY(w.ImThumb->pictureShown());

    // The free-text list leads to the picture of its line: this one is gone.
    QTest::keyClick(w.RETitles, Qt::Key_Down);
    QTRY_VERIFY(w.ImThumb->LblNoFile->isVisible());
    EXPECT_EQ(w.ImThumb->LblNoFile->toolTip(), "gone.jpg does not exist anymore");
    EXPECT_FALSE(w.BtnNext->isEnabled());
    w.BtnPrevious->click();
    EXPECT_EQ(w.RETitles->currentRow(), 0);
    QTRY_VERIFY(w.ImThumb->pictureShown());

    QTest::keyClick(w.LEDesc, Qt::Key_Down);
    EXPECT_EQ(w.PnlFolder->text(), "# 2 - New folder: 2024-03-20 & more"); // as written
    EXPECT_EQ(w.PnlFolder->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.LblInfo->text(), "Information on the only picture destined for this new folder");
    EXPECT_TRUE(w.RETitles->isHidden());
    EXPECT_TRUE(w.LblNoFreeText->isVisible());
    EXPECT_EQ(w.LETop5->text(), "");
    EXPECT_FALSE(w.BtnImport->isEnabled());
    QTRY_VERIFY(w.ImThumb->LblNoFile->isVisible());
}

TEST_F(NewFolderWindowTest, TheWordFilterRecomputesTheSuggestionAndIsReported) {
    inputs.filter.minimumLength = 99; // beyond the box: counts as its largest value
    open();
    EXPECT_EQ(window->SPMinChar->value(), 20);
    // No word in the free texts has 20 letters, so nothing is left to suggest.
    EXPECT_EQ(window->LETop5->text(), "");
    // The spy starts after open(), so it counts just the two changes made below. Each signal
    // carries the whole filter, which is why the last one shows both.
    QSignalSpy changed(window.get(), &NewFolderDescriptionWindow::filterChanged);
    window->SPMinChar->setValue(5);
    // Beach and party have five letters and pass; walk has four and drops out.
    EXPECT_EQ(window->LETop5->text(), "Beach, party");
    window->CBFilterDigit->setChecked(false);
    ASSERT_EQ(changed.size(), 2);
    const auto last = changed.last().at(0).value<SuggestionFilter>();
    EXPECT_FALSE(last.filterDigits);
    EXPECT_EQ(last.minimumLength, 5);

    window->BtnImport->click();
    EXPECT_EQ(window->LEDesc->text(), "Beach, party");
}

TEST_F(NewFolderWindowTest, EnterConfirmsAndMovesOnRefusingWhatCannotNameAFolder) {
    open();
    // The name would be 10 characters of date, a space and 250 more, 261 in all and over the limit
    // of 255.
    type(QString(250, u'x'));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].text,
              "The description can not be added to the folder '" +
                  QDir::toNativeSeparators(dir.filePath("main/2024-03-15")) +
                  "': the folder name would be longer than the 255 bytes its file system "
                  "allows.");
    // A refusal stores nothing and stays on the same folder, so the next text typed still lands in
    // row 0.
    EXPECT_EQ(window->SGNewFolder->item(0, 2)->text(), "");

    // The trailing space is trimmed, and the selection moves on to a folder whose field starts
    // empty.
    type("Beach ");
    EXPECT_EQ(window->SGNewFolder->item(0, 2)->text(), "Beach");
    EXPECT_EQ(window->SGNewFolder->currentRow(), 1);
    EXPECT_EQ(window->LEDesc->text(), "");

    QTest::keyClicks(window->LEDesc, "Home/");
    EXPECT_EQ(window->LEDesc->text(), "Home")
        << "a name character that is not allowed is taken out";
}

TEST_F(NewFolderWindowTest, AllAtOnceReportsTheFolderWithoutSuggestionAndDoneAsksForIt) {
    open();
    prompts.clearRecord();
    window->BtnAuto->click();
    EXPECT_EQ(window->SGNewFolder->item(0, 2)->text(), "Beach, party, walk");
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Information);
    EXPECT_EQ(prompts.questions()[0].text,
              "For 1 folder(s) no description could be generated for one of the following "
              "reasons: \r\n\r\n"
              "  1 - No free text elements, nor a prefix and/or suffix were supplied.\r\n"
              "  2 - The value of the minimum length of words to be selected is set too high.");

    // The question is answered inside click(), so the answer must be waiting. The record still
    // holds the earlier message at index 0, which puts this question at 1.
    prompts.queueAnswer(PromptButton::No);
    window->BtnDone->click();
    ASSERT_EQ(prompts.questions().size(), 2);
    EXPECT_EQ(prompts.questions()[1].text,
              "There is still 1 folder without a description.\r\nAre you sure to want to continue "
              "the renaming process without supplying descriptions for all folders to be "
              "created?");
    EXPECT_TRUE(window->isVisible()) << "No keeps the window open";

    prompts.queueAnswer(PromptButton::Yes);
    window->BtnDone->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The description is added to the path after a space; the folder left without one is not
    // listed.
    EXPECT_EQ(model->described(),
              (QList<DescribedFolder>{{1, dir.filePath("main/2024-03-15 Beach, party, walk")}}));
}
