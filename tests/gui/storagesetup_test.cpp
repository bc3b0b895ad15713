#include "core/startup/storagesettingsfiles.h"
#include "gui/editing/clickablelabel.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/mainmenu.h"
#include "gui/storage/storagesetupcontroller.h"
#include "gui/storage/storagesetupprompt.h"
#include "gui/storage/storagesetupwindow.h"
#include "gui/titles/stage3panel.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

using namespace tessaro;
using namespace tessaro::test;

namespace {

void clickLabel(QLabel* label) {
    QTest::mouseClick(label, Qt::LeftButton);
}

// The scheme counts from 1, as on the pages, while the choice counts from 0. Buttons are taken in
// the order in which they were added to the group.
void chooseSubject(StorageSetupWindow& wizard, int scheme, int choice) {
    const auto items = wizard.RGSubj[scheme - 1]->findChildren<QRadioButton*>();
    ASSERT_GT(items.size(), choice);
    items[choice]->click();
}

class StorageSetupFlow : public ::testing::Test, protected WindowSession {
protected:
    void SetUp() override {
        openSession({QStringLiteral("a.jpg")});
        // The folder must exist, because the window refuses to go on with a main folder that is
        // missing.
        QDir().mkpath(storage);
        controller().setFolderPicker([this](const QString&, const QString&) { return storage; });
    }
    StorageSetupController& controller() { return *controllers.storageSetup; }
    UserData& user() { return startup.userData(); }
    QCheckBox* usePSM() { return window.stage3->CBUsePSM; }
    // Joins both files that the setup writes, so that one comparison shows a change in either of
    // them.
    QByteArray storedFiles() {
        const DataFiles& files = startup.userData().files();
        return readBytes(files.mainFolder) + readBytes(files.userSettings);
    }

    // Built from dir in the base class, which is complete before this member is initialised.
    QString storage = dir.filePath("storage");
};

TEST_F(StorageSetupFlow, WalkingTheStepsAndFinishingStoresTheSetupAndSwitchesItOn) {
    // Runs in place of the modal loop while the menu action below is being handled. The result it
    // returns is what the controller goes by.
    controller().setWindowRunner([this](StorageSetupWindow& w) {
        EXPECT_EQ(w.LblFolder->text(), QStringLiteral("Choose a folder"));
        EXPECT_FALSE(w.BtnNext->isEnabled());
        QTest::mouseClick(w.BtnSelectFolder, Qt::LeftButton);
        EXPECT_EQ(w.LblFolder->toolTip(), QDir::toNativeSeparators(storage));
        EXPECT_TRUE(w.BtnNext->isEnabled());
        QTest::mouseClick(w.BtnNext, Qt::LeftButton);

        EXPECT_EQ(w.PageControl->currentIndex(), 1);
        EXPECT_FALSE(w.BtnNext->isEnabled());
        // The labels count from 0, so this picks the second scheme, the one with two date levels.
        // Its subject choices unlock and those of the first scheme stay locked.
        clickLabel(w.LblHeader[1]);
        EXPECT_TRUE(w.RGSubj[1]->isEnabled());
        EXPECT_FALSE(w.RGSubj[0]->isEnabled());
        EXPECT_FALSE(w.CBSubjOptional[1]->isEnabled());
        // The third choice puts the subject between year and date, which is stored as two date
        // levels with the subject in position 2.
        chooseSubject(w, 2, 2);
        EXPECT_EQ(w.LblHeader[1]->text(), QStringLiteral("Year/Subject/Date taken"));
        EXPECT_TRUE(w.CBSubjOptional[1]->isEnabled());
        // The boxes unlock in a chain: a chosen subject allows "optional", and only an optional
        // subject allows the warning.
        w.CBSubjOptional[1]->click();
        EXPECT_TRUE(w.CBSubjWarn[1]->isEnabled());
        w.CBSubjWarn[1]->click();
        QTest::mouseClick(w.BtnNext, Qt::LeftButton);

        EXPECT_EQ(w.PageControl->currentIndex(), 2);
        // The window is never shown here, so isVisibleTo() asks whether the panel would appear
        // along with it.
        EXPECT_FALSE(w.PnlUndo->isVisibleTo(&w));
        EXPECT_FALSE(w.CBAbbrNameDay->isEnabled());
        w.SEShiftMidnight->setValue(2);
        EXPECT_TRUE(w.BtnFinish->isEnabled());
        QTest::mouseClick(w.BtnFinish, Qt::LeftButton);
        return w.result();
    });
    EXPECT_FALSE(usePSM()->isChecked());
    window.mainMenu->SetupStorage->trigger();

    const StorageSettings stored = StoredStorageSettings(user());
    EXPECT_EQ(stored.mainFolder, storage);
    EXPECT_EQ(stored.dateLevels, 2);
    EXPECT_EQ(stored.subjectPosition, 2);
    EXPECT_TRUE(stored.subjectOptional);
    EXPECT_TRUE(stored.subjectWarning);
    EXPECT_EQ(stored.midnightShift, 2);
    EXPECT_TRUE(stored.promptDescription);
    // The path begins at the second byte. The byte in front of it is zero once the setup has been
    // undone, as a later test checks.
    EXPECT_EQ(readBytes(user().files().mainFolder).mid(1, storage.toUtf8().size()),
              storage.toUtf8());
    EXPECT_EQ(readBytes(user().files().userSettings).mid(1208, 1), QByteArray("\2"));

    EXPECT_TRUE(usePSM()->isChecked());
    EXPECT_TRUE(startup.session().settings().session().usePSM);
    // The action is asked because a QMenu itself counts as visible only while it is open.
    EXPECT_TRUE(window.mainMenu->Subjects->menuAction()->isVisible());
}

TEST_F(StorageSetupFlow, ClosingWithoutFinishAsksAndStoresNothing) {
    const QByteArray before = storedFiles();
    controller().setWindowRunner([this](StorageSetupWindow& w) {
        // This test does show the window, since staying open or closing is what it checks through
        // isVisible().
        w.show();
        QTest::mouseClick(w.BtnSelectFolder, Qt::LeftButton);
        // The answer must be queued first, because the question is asked and answered within the
        // click.
        prompts.queueAnswer(PromptButton::No);
        QTest::mouseClick(w.BtnCancel, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        prompts.queueAnswer(PromptButton::Yes);
        // Escape has to ask the same question as the Cancel button; here the answer Yes lets the
        // window close.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return w.result();
    });
    EXPECT_FALSE(controller().SetupPicManClick());
    ASSERT_EQ(prompts.questions().size(), 2);
    EXPECT_EQ(prompts.questions()[0].text,
              QStringLiteral("Setup is incomplete, Picture Storage Management will not be "
                             "activated.\r\nAre you sure to want to quit this procedure?"));
    EXPECT_EQ(storedFiles(), before);
    EXPECT_FALSE(usePSM()->isChecked());
}

TEST_F(StorageSetupFlow, UseStorageManagementOffersTheSetupUntilItIsDone) {
    int opened = 0;
    // Returns at once without touching the window, like a user who closes the setup unfinished.
    controller().setWindowRunner([&opened](StorageSetupWindow& w) {
        ++opened;
        return w.result();
    });
    prompts.queueAnswer(PromptButton::Cancel);
    usePSM()->click();
    EXPECT_FALSE(usePSM()->isChecked());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].text,
              QStringLiteral("Picture Storage Management has not been set up, run Setup now?"));
    EXPECT_EQ(opened, 0);
    // Accepting opens the setup, but as it ends without a stored setup the box must fall back to
    // unchecked.
    prompts.queueAnswer(PromptButton::Ok);
    usePSM()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(usePSM()->isChecked());

    // Set up: the box switches on without a question.
    QString error;
    // A main folder and a single date level are enough to count as set up; no subject is needed.
    StorageSettings done;
    done.mainFolder = storage;
    done.dateLevels = 1;
    ASSERT_TRUE(StoreStorageSettings(user(), done, error));
    // Drops the questions of the first half, so that the empty list below speaks for the last
    // click alone.
    prompts.clearRecord();
    usePSM()->click();
    EXPECT_TRUE(usePSM()->isChecked());
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(StorageSetupFlow, FinishingWithoutASchemeUndoesTheSetup) {
    StorageSettings done;
    done.mainFolder = storage;
    done.dateLevels = 3;
    done.subjectPosition = 1;
    QString error;
    ASSERT_TRUE(StoreStorageSettings(user(), done, error));
    usePSM()->click();
    ASSERT_TRUE(usePSM()->isChecked());
    controller().setWindowRunner([](StorageSetupWindow& w) {
        // Next works straight away because the window starts with the stored folder, which still
        // exists.
        QTest::mouseClick(w.BtnNext, Qt::LeftButton);
        // Three date levels belong to the third scheme, so this click on its header takes the
        // current choice back and leaves none.
        clickLabel(w.LblHeader[2]);
        QTest::mouseClick(w.BtnNext, Qt::LeftButton);
        EXPECT_TRUE(w.PnlUndo->isVisibleTo(&w));
        EXPECT_FALSE(w.PnlDetails->isVisibleTo(&w));
        EXPECT_EQ(w.LblStep->text(),
                  QStringLiteral("Undo the Setup of Picture Storage Management?"));
        // With no scheme chosen, Finish clears the setup. That counts as a completed run, so the
        // controller returns true although storage management is now off.
        QTest::mouseClick(w.BtnFinish, Qt::LeftButton);
        return w.result();
    });
    EXPECT_TRUE(controller().SetupPicManClick());
    EXPECT_EQ(readBytes(user().files().mainFolder).left(1), QByteArray(1, '\0'));
    // A cleared setup equals a default one except for the description prompt, which is off here.
    StorageSettings cleared;
    cleared.promptDescription = false;
    EXPECT_EQ(StoredStorageSettings(user()), cleared);
    EXPECT_FALSE(usePSM()->isChecked());
    EXPECT_FALSE(window.mainMenu->Subjects->menuAction()->isVisible());
}

TEST_F(StorageSetupFlow, AMissingMainFolderIsShownInRedWithItsWholePathAsHint) {
    const QString gone = dir.filePath("Tom & Jerry");
    StorageSettings stored;
    stored.mainFolder = gone;
    stored.dateLevels = 1;
    QString error;
    ASSERT_TRUE(StoreStorageSettings(user(), stored, error));
    StorageSetupWindow w(user(), prompts, [](const QString&, const QString&) { return QString(); });
    EXPECT_EQ(w.LblFolderCaption->text(),
              QStringLiteral("Selected folder: (does not exist anymore!)"));
    // Shown as written: an "&" is neither doubled nor taken for an access key.
    EXPECT_EQ(w.LblFolder->text(), QDir::toNativeSeparators(gone));
    EXPECT_EQ(w.LblFolder->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.LblFolder->buddy(), nullptr);
    EXPECT_EQ(w.LblFolder->toolTip(), QDir::toNativeSeparators(gone));
    EXPECT_EQ(w.LblFolder->palette().color(QPalette::WindowText),
              alertInk(w.palette().color(QPalette::Window)));
    EXPECT_FALSE(w.BtnNext->isEnabled());

    QTest::mouseClick(w.BtnSelectFolder, Qt::LeftButton);
    EXPECT_EQ(prompts.questions().last().text, QStringLiteral("No folder selected!"));
    EXPECT_FALSE(w.BtnNext->isEnabled());
}

TEST(StorageSetupPrompt, AnswersTheButtonAndTheBox) {
    // The box and the button are independent: cancelling is tried with the box both on and off,
    // and either state must come back in the answer.
    const struct { bool run, keepShowing; } cases[] = {{true, true}, {false, false}, {false, true}};
    for (const auto& c : cases) {
        StorageSetupPrompt prompt;
        prompt.show();
        // The box starts ticked, so a click is needed only to switch it off.
        if (!c.keepShowing)
            prompt.CBShowMessage->click();
        QTest::mouseClick(c.run ? prompt.BtnRunSetup : prompt.BtnCancel, Qt::LeftButton);
        const MessageAnswer answer = prompt.answer();
        EXPECT_EQ(answer.button, c.run ? PromptButton::Ok : PromptButton::Cancel);
        EXPECT_EQ(answer.showNextTime, c.keepShowing);
    }
}

} // namespace
