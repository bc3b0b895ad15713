#include "core/startup/startup.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/titlegrid.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/retitle/reportview.h"
#include "gui/retitle/retitlecontroller.h"
#include "gui/retitle/retitlerunswindow.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/statusbar.h"
#include "gui/startup/sessionwiring.h"
#include "gui/storage/newfolderdescriptionwindow.h"
#include "gui/titles/stage3panel.h"
#include "gui/viewing/thumbnailcache.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "support/windowsession.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaro;

namespace {

// An open session of three pictures (p2 with a voice file) in the main window.
class RetitleFlowTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override { openSession({"p1.jpg", "p2.jpg", "p2.wav", "p3.jpg"}); }
    SessionRows& rows() { return startup.session().rows(); }

    // Selects every picture and gives it its free text.
    void prepare(const QStringList& freeTexts) {
        // Selecting comes first and covers the whole list, also when freeTexts is empty; the loop
        // then changes just as many rows as there are texts, so there may not be more texts than
        // pictures.
        controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
        for (int row = 0; row < freeTexts.size(); ++row)
            rows().update(row, [&](PictureRow& r) { r.freeText = freeTexts.at(row); });
    }

    // Presses "Test & Preview" and, once the report is shown, acts in the window.
    void testAndPreview(const std::function<void(TestPreviewWindow&)>& act) {
        // The click below blocks in the modal window's own event loop, so the timer has to run
        // before it. The locals may be captured by reference because poll ends with this method.
        // The action given must lead to the window closing, or the click does not return.
        bool acted = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Ticks are passed over until the window is the active modal one and its Cancel button
            // is enabled, which is taken as the sign that the report is there.
            auto* shown = qobject_cast<TestPreviewWindow*>(QApplication::activeModalWidget());
            if (acted || !shown || !shown->BtnCancel->isEnabled())
                return;
            // Set before acting: act can start a run that handles events, and a further tick would
            // otherwise act a second time.
            acted = true;
            act(*shown);
        });
        poll.start();
        window.stage3->BtnTestPreview->click();
        // Fails when the click came back without a preview window having been met, so a test that
        // expects none has to click the button itself.
        EXPECT_TRUE(acted);
    }

    // Reads through the model of the grid, not from the rows, so that a grid left behind by a
    // change of the rows shows up.
    QString gridText(int row, int column) const {
        const QAbstractItemModel& model =
            *window.findChild<QTableView*>(QStringLiteral("SGTitle"))->model();
        return model.data(model.index(row, column)).toString();
    }
    // One mark for each row, joined by single spaces. An unselected row gives an empty mark, so
    // three of them make two spaces, and " >>i " means that only the middle row is selected.
    QString marks() {
        QStringList result;
        for (const PictureRow& row : startup.session().rows().list().rows())
            result.append(selectionMarkText(row.selection));
        return result.join(QLatin1Char(' '));
    }
    // The names come sorted with capitals before small letters, so renamed files such as "Sea.jpg"
    // stand ahead of an untouched "p2.jpg" in the expected lists.
    QStringList folderFiles() const {
        return QDir(pictures).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.wav")},
                                        QDir::Files, QDir::Name);
    }
    // Gives an empty list unless there is exactly one log file, so that a missing or a second log
    // fails the check on the number of lines. Empty lines are dropped from the count.
    QStringList logLines() const {
        const QStringList logs = QDir(data + "/Logs").entryList(QDir::Files);
        if (logs.size() != 1)
            return {};
        return QString::fromLocal8Bit(test::readBytes(data + "/Logs/" + logs.first()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(RetitleFlowTest, RetitleNowRenamesWithTheVoiceFileLogsAndShowsTheNewNames) {
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([](TestPreviewWindow& shown) {
        EXPECT_TRUE(shown.REPreview->toPlainText().contains("No errors to report."));
        EXPECT_FALSE(shown.BtnEditErrors->isEnabled());
        shown.BtnRetitle->click();
    });

    EXPECT_EQ(folderFiles(), QStringList({"Beach.jpg", "Dunes.jpg", "Dunes.wav", "Sea.jpg"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(gridText(row, TitleGridModel::FreeText), QString());
    EXPECT_EQ(gridText(1, TitleGridModel::CurrentTitle), "Dunes.jpg");
    // The run ends on the row of its last title, though the grid follows it only at its pace.
    EXPECT_EQ(window.findChild<QTableView*>(QStringLiteral("SGTitle"))->currentIndex().row(), 2);
    EXPECT_EQ(marks(), "  ");
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log.at(2), "  Succesfully sync renamed/moved: old: " + pictures +
                             "/p2.wav, new: " + pictures + "/Dunes.wav");
    ASSERT_FALSE(prompts.statuses().isEmpty());
    EXPECT_EQ(prompts.statuses().last().text,
              "3 picture(s) successfully retitled, 1 file(s) synchronized");
    // Nothing is selected any more.
    EXPECT_FALSE(window.stage3->BtnTestPreview->isEnabled());
}

TEST_F(RetitleFlowTest, ACopyStaysWhereItIsAndTheSharedThumbnailsFollowTheRenamedPictures) {
    test::writeBytes(pictures + "/p3.jpg", "p1.jpg"); // a copy of p1
    const ThumbnailCache cache;
    QImage made(128, 96, QImage::Format_RGB32);
    made.fill(Qt::green);
    ASSERT_TRUE(cache.write(pictures + "/p1.jpg", made));
    window.stage3->CBLeaveDuplicates->click();
    EXPECT_TRUE(startup.session().settings().session().leaveDuplicates);
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([](TestPreviewWindow& shown) {
        EXPECT_TRUE(shown.REPreview->toPlainText().contains(
            "These pictures are copies of other files and stay where they are:\n   "
            "p3.jpg\tIdentical to p1.jpg"));
        shown.BtnRetitle->click();
    });

    EXPECT_EQ(folderFiles(), QStringList({"Beach.jpg", "Dunes.jpg", "Dunes.wav", "p3.jpg"}));
    EXPECT_EQ(prompts.statuses().last().text,
              "2 picture(s) successfully retitled, 1 file(s) synchronized, 1 duplicate(s) left "
              "where they are");
    EXPECT_FALSE(cache.read(pictures + "/Beach.jpg").isNull());
    EXPECT_FALSE(QFileInfo::exists(ThumbnailEntryPath(cache.root(), ThumbnailSize::Normal,
                                                      ThumbnailUri(pictures + "/p1.jpg"))));
}

TEST_F(RetitleFlowTest, TheListShowsThumbnailsWhileTheViewMenuSaysSo) {
    auto* grid = window.findChild<TitleGrid*>(QStringLiteral("SGTitle"));
    ASSERT_NE(grid, nullptr);
    for (const bool on : {true, false}) {
        window.mainMenu->ListThumbnails->trigger();
        EXPECT_EQ(startup.userData().settings().record().listThumbnails, on);
        EXPECT_EQ(grid->isColumnHidden(TitleGridModel::Thumbnail), !on);
        EXPECT_EQ(grid->rowHeight(0), on ? TitleGrid::kThumbnailEdge + 2 : TitleGrid::kRowHeight);
    }
}

TEST_F(RetitleFlowTest, NothingElseCanStartWhileTheRunGoesOn) {
    prepare({"Beach", "Dunes", "Sea"});
    int checked = 0;
    // The hook is also called while no run is going on, and those calls are passed over. The count
    // kept in checked proves afterwards that the hook did meet the run; without it the checks
    // inside could be skipped unnoticed.
    prompts.setYieldHook([&] {
        if (!window.busy())
            return;
        ++checked;
        EXPECT_FALSE(window.menuBar()->isEnabled());
        EXPECT_FALSE(window.stage1->isEnabled());
        EXPECT_FALSE(window.stage3->isEnabled());
        // The selection keys are the window's own: they must not act inside the run.
        const QString before = marks();
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(marks(), before);
    });
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnRetitle->click(); });

    EXPECT_GT(checked, 0);
    EXPECT_EQ(folderFiles(), QStringList({"Beach.jpg", "Dunes.jpg", "Dunes.wav", "Sea.jpg"}));
    EXPECT_FALSE(window.busy());
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_TRUE(window.stage3->isEnabled());
}

TEST_F(RetitleFlowTest, ARefillThatFailsLeavesTheGridAndTheRowsAlike) {
    prepare({"Beach", "Dunes", "Sea"});
    // A picture deleted makes the run fill the list anew from the folder.
    rows().update(2, [](PictureRow& row) { row.markedForDeletion = true; });
    const QString titleFile = rows().titleFile().path();
    // Puts a folder in the place of the title file during the run, so that the file can no longer
    // be written. Once that is done isFile() is false, so later calls leave the folder alone.
    prompts.setYieldHook([&] {
        if (QFileInfo(titleFile).isFile() && window.busy()) {
            QFile::remove(titleFile);
            QDir().mkdir(titleFile);
        }
    });
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnRetitle->click(); });

    ASSERT_TRUE(QFileInfo(titleFile).isDir());
    auto* grid = window.findChild<QTableView*>(QStringLiteral("SGTitle"));
    // Grid and rows must agree in number before the clicks below, which go by the grid's row
    // numbers. Had the rows been emptied while the grid kept three, a click would reach for a row
    // that is gone.
    ASSERT_EQ(grid->model()->rowCount(), rows().count());
    EXPECT_EQ(rows().count(), 3) << "the rows stay as the grid shows them";
    EXPECT_TRUE(prompts.questions().last().text.startsWith("Error updating " + titleFile));
    // Clicking every row's selection mark reads only rows that are there.
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, TitleGridModel::Selection));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    EXPECT_EQ(grid->model()->rowCount(), rows().count());
}

TEST_F(RetitleFlowTest, ANameTakenAfterTheTestIsNeverReplaced) {
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([this](TestPreviewWindow& shown) {
        test::writeBytes(pictures + "/Dunes.jpg", "someone else's");
        shown.BtnRetitle->click();
    });

    EXPECT_EQ(test::readBytes(pictures + "/Dunes.jpg"), "someone else's");
    EXPECT_EQ(folderFiles(),
              QStringList({"Beach.jpg", "Dunes.jpg", "Sea.jpg", "p2.jpg", "p2.wav"}));
    EXPECT_EQ(marks(), " >>i ");
    EXPECT_EQ(prompts.statuses().last().text,
              "2 picture(s) successfully retitled, 1 failure(s) occurred (first failure: File "
              "exists)");
    EXPECT_EQ(prompts.statuses().last().colour, StatusColour::Red);
    EXPECT_EQ(prompts.errorSounds(), 1);
}

TEST_F(RetitleFlowTest, TheCounterStartsWhereStartWithSaysAndMovesOn) {
    prepare({"Beach", "Dunes", "Sea"});
    window.stage3->CBUseCounter->click();
    // Typed, and the test started from the menu before the field was left.
    window.stage3->EdNumber->setText("41");
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnRetitle->click(); });

    EXPECT_EQ(folderFiles(),
              QStringList({"041 Beach.jpg", "042 Dunes.jpg", "042 Dunes.wav", "043 Sea.jpg"}));
    EXPECT_EQ(window.stage3->EdNumber->text(), "44");
}

TEST_F(RetitleFlowTest, ErroneousTitlesAreSetApartForCorrectionUntilEscape) {
    // p2 gets no title at all; p3 would take the name p1.jpg, which is taken.
    prepare({"Beach", "", "p1"});
    testAndPreview([](TestPreviewWindow& shown) {
        EXPECT_FALSE(shown.BtnRetitle->isEnabled());
        EXPECT_TRUE(shown.REPreview->toPlainText().contains("2 error(s) reported."));
        shown.BtnEditErrors->click();
    });

    EXPECT_TRUE(controllers.retitle->correcting());
    // The first erroneous picture is being edited.
    EXPECT_TRUE(window.isEditing());
    EXPECT_EQ(controllers.stage1->currentPictureRow(), 1);
    // The two erroneous rows carry another mark than the first one, which has a valid title.
    // Escape further down gives the three rows their normal mark back and clears the error code.
    EXPECT_EQ(marks(), ">> > >");
    EXPECT_EQ(gridText(1, TitleGridModel::ErrorCode), "5");
    EXPECT_EQ(gridText(2, TitleGridModel::ErrorCode), "1");
    ASSERT_FALSE(prompts.statuses().isEmpty());
    EXPECT_EQ(prompts.statuses().last().text, "Title cannot be empty");
    EXPECT_EQ(prompts.statuses().last().colour, StatusColour::Red);
    EXPECT_EQ(folderFiles(), QStringList({"p1.jpg", "p2.jpg", "p2.wav", "p3.jpg"}));

    // Another message comes and goes: the current picture's error shows again.
    prompts.status("Something else", 0, 1, StatusColour::Black);
    // Restarting the timer with one millisecond lets the message run out at once; waiting then
    // handles events until another status text has come.
    window.statusPanels->messageTimer().start(1);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return prompts.statuses().last().text != "Something else"; }));
    EXPECT_EQ(prompts.statuses().last().text, "Title cannot be empty");
    EXPECT_EQ(prompts.statuses().last().colour, StatusColour::Red);

    QTest::keyClick(window.stage2->TitleEd, Qt::Key_Escape);
    EXPECT_FALSE(controllers.retitle->correcting());
    EXPECT_FALSE(window.isEditing());
    EXPECT_EQ(marks(), ">>i >>i >>i");
    EXPECT_EQ(gridText(1, TitleGridModel::ErrorCode), "0");
}

TEST_F(RetitleFlowTest, AResumedSelectionCanBeTestedAtOnce) {
    prepare({});
    // The window of the next start over the same session, which opens with pictures selected.
    MainWindow next;
    // No selection changes after this call, so the button has to get its state from the rows while
    // the window is being connected, not from a later change.
    connectSession(next, startup.userData(), startup.session(), *dictionaries, prompts, system);
    EXPECT_TRUE(next.stage3->BtnTestPreview->isEnabled());
}

TEST_F(RetitleFlowTest, CancelLeavesFilesAndSelectionAsTheyWere) {
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnCancel->click(); });

    EXPECT_EQ(folderFiles(), QStringList({"p1.jpg", "p2.jpg", "p2.wav", "p3.jpg"}));
    EXPECT_EQ(marks(), ">>i >>i >>i");
    // A cancelled test must not leave a log behind, since nothing was renamed.
    EXPECT_TRUE(QDir(data + "/Logs").entryList(QDir::Files).isEmpty());
}

TEST_F(RetitleFlowTest, UndoLastPutsFilesAndRowsBackAndIsOfferedOnce) {
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnRetitle->click(); });
    MainMenu& menu = *window.mainMenu;
    // The undo entries are brought up to date when their menu is about to open. The menu is not
    // really opened here, so the signal is emitted by hand, and again after the undo before the
    // entries are checked anew.
    emit menu.Retitle->aboutToShow();
    ASSERT_TRUE(menu.UndoLast->isEnabled());
    EXPECT_TRUE(menu.UndoEarlier->isEnabled());

    menu.UndoLast->trigger();

    EXPECT_EQ(folderFiles(), QStringList({"p1.jpg", "p2.jpg", "p2.wav", "p3.jpg"}));
    EXPECT_EQ(gridText(1, TitleGridModel::CurrentTitle), "p2.jpg");
    // The free text that the run had used up comes back too, so the same titles can be tested
    // again without typing.
    EXPECT_EQ(gridText(1, TitleGridModel::FreeText), "Dunes");
    EXPECT_EQ(marks(), ">>i >>i >>i");
    EXPECT_TRUE(window.stage3->BtnTestPreview->isEnabled());
    // Three pictures and one voice file.
    EXPECT_EQ(prompts.statuses().last().text, "4 file(s) moved back");
    emit menu.Retitle->aboutToShow();
    EXPECT_FALSE(menu.UndoLast->isEnabled());
    EXPECT_FALSE(menu.UndoEarlier->isEnabled());
}

// A phone's and a camera's folder: HEIC, HEIF and WebP pictures, raw files alone and beside
// their JPEG, videos, and a Live Photo (a HEIC with its movie).
class PhoneFolderFlowTest : public RetitleFlowTest {
protected:
    void SetUp() override {
        openSession({"IMG_1.HEIC", "IMG_2.HEIF", "IMG_3.WEBP", "DSC_4.NEF", "DSC_5.JPG",
                     "DSC_5.NEF", "clip.mp4", "MVI_6.MOV", "IMG_7.HEIC", "IMG_7.MOV"});
    }
    QMap<QString, QString> contents() const { return test::contentsByName(pictures); }
};

TEST_F(PhoneFolderFlowTest, EveryRowIsRetitledWithItsCompanionsAndPutBackByUndo) {
    QStringList listed;
    for (const PictureRow& row : rows().list().rows())
        listed.append(row.currentName);
    EXPECT_EQ(listed, QStringList({"clip.mp4", "DSC_4.NEF", "DSC_5.JPG", "IMG_1.HEIC", "IMG_2.HEIF",
                                   "IMG_3.WEBP", "IMG_7.HEIC", "MVI_6.MOV"}));
    const QMap<QString, QString> before = contents();
    prepare({"Film", "Raw", "Pair", "Phone", "Still", "Web", "Live", "Movie"});

    testAndPreview([](TestPreviewWindow& shown) {
        const QString report = shown.REPreview->toPlainText();
        EXPECT_TRUE(report.contains("No errors to report.")) << report.toStdString();
        EXPECT_TRUE(report.contains("Current title: DSC_5.JPG, synchronized: DSC_5.NEF"))
            << report.toStdString();
        EXPECT_TRUE(report.contains("Current title: IMG_7.HEIC, synchronized: IMG_7.MOV"))
            << report.toStdString();
        EXPECT_TRUE(report.contains("Current title: DSC_4.NEF\n")) << report.toStdString();
        (shown.BtnRetitle->isEnabled() ? shown.BtnRetitle : shown.BtnCancel)->click();
    });

    EXPECT_EQ(contents().keys(),
              QStringList({"Film.mp4", "Live.HEIC", "Live.mov", "Movie.MOV", "Pair.JPG", "Pair.nef",
                           "Phone.HEIC", "Raw.NEF", "Still.HEIF", "Web.WEBP"}));
    EXPECT_EQ(contents().value("Pair.nef"), before.value("DSC_5.NEF"));
    EXPECT_EQ(contents().value("Live.mov"), before.value("IMG_7.MOV"));
    EXPECT_EQ(prompts.statuses().last().text,
              "8 picture(s) successfully retitled, 2 file(s) synchronized");

    emit window.mainMenu->Retitle->aboutToShow();
    window.mainMenu->UndoLast->trigger();

    EXPECT_EQ(contents(), before);
    EXPECT_EQ(prompts.statuses().last().text, "10 file(s) moved back");
    EXPECT_EQ(gridText(2, TitleGridModel::CurrentTitle), "DSC_5.JPG");
}

TEST_F(RetitleFlowTest, AnEarlierRunIsChosenInTheListOfRuns) {
    prepare({"Beach", "Dunes", "Sea"});
    testAndPreview([](TestPreviewWindow& shown) { shown.BtnRetitle->click(); });
    QStringList listed;
    // Queued before the entry is triggered, so that it runs inside the event loop of the modal
    // window. The assertion leaves only this function, not the test. No row is picked: OK acts on
    // the run the window offers.
    QTimer::singleShot(0, [&listed] {
        auto* shown = qobject_cast<RetitleRunsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        for (int row = 0; row < shown->TVRuns->topLevelItemCount(); ++row)
            listed.append(shown->TVRuns->topLevelItem(row)->text(1));
        shown->BtnOK->click();
    });

    window.mainMenu->UndoEarlier->trigger();

    EXPECT_EQ(listed, QStringList({"4"})) << "one run of four files";
    EXPECT_EQ(folderFiles(), QStringList({"p1.jpg", "p2.jpg", "p2.wav", "p3.jpg"}));
}

// Files the pictures by the day they were taken into a storage tree that has no folder yet; each
// test then meets the description window first and acts in it.
class NewFolderFlowTest : public RetitleFlowTest {
protected:
    // The base fixture goes first, because the settings changed here belong to the session it
    // opens. The free texts share the word "beach" in both cases, which the proposal of frequent
    // words is checked against.
    void SetUp() override {
        RetitleFlowTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(storage));
        UserData& user = startup.userData();
        user.mainFolder().setFolder(storage);
        UserSettingsRec& settings = user.settings().record();
        settings.storageDateLevels = 1;
        settings.subjectPosition = 0;
        settings.promptNewFolderDescription = true;
        startup.session().settings().session().usePSM = true;
        prepare({"Beach party", "beach walk", "Beach"});
    }

    // Acts in the description window as soon as it shows.
    void whenDescribing(const std::function<void(NewFolderDescriptionWindow&)>& act) {
        m_describe = std::make_unique<QTimer>();
        m_describe->setInterval(10);
        QObject::connect(m_describe.get(), &QTimer::timeout, [this, act] {
            auto* shown =
                qobject_cast<NewFolderDescriptionWindow*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            m_describe->stop();
            ++described;
            act(*shown);
        });
        m_describe->start();
    }

    // Takes the day from the modification time of p1.jpg, so it can be used only while that file
    // still has its old name. The result is a single folder directly under storage, without a
    // description.
    QString day() const {
        const QDate taken = QFileInfo(pictures + "/p1.jpg").lastModified().date();
        return storage + '/' + taken.toString(QStringLiteral("yyyy-MM-dd"));
    }

    // Built from the temporary folder of the base class, which exists before this member is set;
    // the folder itself is made in SetUp.
    QString storage = dir.filePath("Storage");
    int described = 0;

private:
    std::unique_ptr<QTimer> m_describe;
};

TEST_F(NewFolderFlowTest, TheDescriptionNamesTheNewFolderAndIsOfferedByTheNextTest) {
    whenDescribing([](NewFolderDescriptionWindow& shown) {
        // "beach" occurs three times when case is ignored and comes first; "party" and "walk"
        // occur once each.
        EXPECT_EQ(shown.LETop5->text(), "Beach, party, walk");
        QTest::keyClicks(shown.LEDesc, "Holiday");
        QTest::keyClick(shown.LEDesc, Qt::Key_Return);
        shown.BtnDone->click();
    });
    testAndPreview([&](TestPreviewWindow& shown) {
        EXPECT_EQ(shown.testResult().newFolders, QStringList{day() + " Holiday"});
        for (const Rtitle& title : shown.testResult().titles)
            EXPECT_EQ(title.Folder, day() + " Holiday");
        shown.BtnCancel->click();
    });
    EXPECT_EQ(described, 1);

    whenDescribing([](NewFolderDescriptionWindow& shown) {
        EXPECT_EQ(shown.LEDesc->text(), "Holiday");
        shown.BtnCancel->click();
    });
    // Clicked directly, since testAndPreview would fail for want of a preview window.
    window.stage3->BtnTestPreview->click();
    EXPECT_EQ(described, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "cancelling stops the test";
    // The folder was only planned: neither cancelled test may create it on disk.
    EXPECT_FALSE(QFileInfo::exists(day() + " Holiday"));
}

} // namespace
