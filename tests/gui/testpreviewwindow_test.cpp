#include "core/startup/sessionsettingsrec.h"
#include "gui/retitle/reportview.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/retitle/testprogresspanel.h"
#include "support/fakeprompts.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

using Phase = TestPreviewPhase;

TEST(TestProgressPanelTest, RowsFollowTheRunsSettingsAndTheSecondSortTakesOverItsRow) {
    struct Case {
        TestProgressPanel::Rows rows;
        bool checkFolders, storage, unique;
    };
    for (const Case& c : {Case{{false, false, false}, false, false, false},
                          Case{{true, false, false}, true, false, false},
                          Case{{false, true, true}, false, true, true}}) {
        const TestProgressPanel panel(c.rows);
        EXPECT_EQ(panel.rowEnabled(Phase::CheckFolders), c.checkFolders);
        EXPECT_EQ(panel.rowEnabled(Phase::StorageFolders), c.storage);
        // StorageFolders and FolderNames hang on the same setting and appear together, whereas
        // Titles is enabled in all three cases.
        EXPECT_EQ(panel.rowEnabled(Phase::FolderNames), c.storage);
        EXPECT_EQ(panel.rowEnabled(Phase::MakingUnique), c.unique);
        EXPECT_TRUE(panel.rowEnabled(Phase::Titles));
    }

    TestProgressPanel panel({});
    // For Titles the number is a percentage and feeds both bar and text; for CheckFolders, below,
    // it is a count, and the percentage text stays empty.
    panel.showProgress({Phase::Titles, 42});
    EXPECT_EQ(panel.barValue(Phase::Titles), 42);
    EXPECT_EQ(panel.percentText(Phase::Titles), "42 %");
    panel.showProgress({Phase::CheckFolders, 7});
    EXPECT_EQ(panel.percentText(Phase::CheckFolders), QString()); // a count shows no percentage

    EXPECT_EQ(panel.labelText(Phase::Sorting), "Sorting picture titles:");
    // SortingPhase2 reports into the row of Sorting and changes its label, which is why the value
    // 30 is read back under Phase::Sorting.
    panel.showProgress({Phase::SortingPhase2, 30});
    EXPECT_EQ(panel.labelText(Phase::Sorting),
              "Sorting picture titles phase 2 - (Only in case of Absolute Unique)");
    EXPECT_EQ(panel.barValue(Phase::Sorting), 30);
}

// Builds a line without tab stops or indent. Title lines need both and are written out in the
// tests in the order text, style, tab stops, indent.
ReportLine line(const QString& text, ReportStyle style) {
    return {.text = text, .style = style, .tabStops = {}, .firstLineIndent = 0};
}

TEST(ReportViewTest, LinesKeepTheirStyleTabStopsAndIndent) {
    ReportView view;
    view.showReport({line("Results", ReportStyle::Heading),
                     line("2 error(s) reported.", ReportStyle::Alert),
                     line("Section", ReportStyle::Section),
                     line("No warnings issued.", ReportStyle::GoodNews),
                     {"a.jpg\t Current title: b.jpg", ReportStyle::TitleLine, {10, 350}, 10},
                     line("* deleted", ReportStyle::DeletionNote)});
    struct Look {
        QColor colour;
        bool bold, italic;
    };
    const QColor plain; // the view's own text colour
    const QList<Look> looks = {{plain, true, false},    {Qt::red, true, false},
                               {Qt::blue, true, false}, {QColor(0, 128, 0), true, false},
                               {plain, false, false},   {Qt::red, false, true}};
    const QAbstractItemModel& model = *view.model();
    ASSERT_EQ(model.rowCount(), looks.size());
    for (int row = 0; row < looks.size(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), looks[row].colour) << row;
        EXPECT_EQ(font.bold(), looks[row].bold) << row;
        EXPECT_EQ(font.italic(), looks[row].italic) << row;
        EXPECT_EQ(font.pointSize(), 8) << row;
    }

    const QModelIndex title = model.index(4, 0);
    const qreal pixelsPerPoint = view.logicalDpiX() / 72.0;
    const auto stops = title.data(ReportView::TabStopsRole).value<QList<qreal>>();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_DOUBLE_EQ(stops.at(1), 350 * pixelsPerPoint);
    EXPECT_DOUBLE_EQ(title.data(ReportView::IndentRole).toReal(), 10 * pixelsPerPoint);
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_EQ(view.toPlainText().split('\n').at(4), "a.jpg\t Current title: b.jpg");
}

TEST(ReportViewTest, ScrollsToItsWidestLineAndCopiesTheChosenLines) {
    ReportView view;
    view.resize(300, 200);
    // 200 characters in one line are far wider than the 300 pixel view, which forces a horizontal
    // scroll range.
    const QString wide = QString(200, QChar(0xAF));
    view.showReport({line("Results", ReportStyle::Heading),
                     line(wide, ReportStyle::Section),
                     {"a.jpg\t Current title: b.jpg", ReportStyle::TitleLine, {10, 350}, 10}});
    view.show();
    // Measured in the font the model gives for this row, because section lines are bold and a
    // regular font would yield another width.
    const int separator = QFontMetrics(view.model()->index(1, 0).data(Qt::FontRole).value<QFont>())
                              .horizontalAdvance(wide);
    // The scroll maximum plus the visible width is the full width that can be brought into sight;
    // it must reach the end of the longest line.
    EXPECT_GE(view.horizontalScrollBar()->maximum() + view.viewport()->width(), separator);

    view.selectionModel()->select(
        QItemSelection(view.model()->index(0, 0), view.model()->index(2, 0)),
        QItemSelectionModel::Select);
    // Emptied first, so a text left from before cannot pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::keySequence(&view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Results\n" + wide + "\na.jpg\t Current title: b.jpg");
}

// The window over a session of pictures that all get one free text.
class TestPreviewWindowTest : public ::testing::Test {
protected:
    // One mark per picture: both are selected, which picturesToRetitle = 2 in inputs() has to
    // match.
    void SetUp() override { session.setMarks("SS"); }

    // Takes session and settings as they stand at the call, so a test changes free texts and
    // settings first and calls this afterwards.
    TestPreviewInputs inputs() const {
        TestPreviewSetup setup;
        setup.picturesToRetitle = 2;
        return {.sessionFolder = session.folder,
                .pictures = session.list(),
                .settings = settings,
                .setup = setup,
                .exifElement = {},
                .storageFolders = {}};
    }
    // Runs the window and waits until its report is shown.
    static void runUntilReport(TestPreviewWindow& window) {
        window.show();
        // Cancel is disabled during the run, so its becoming enabled marks the end. qWaitFor()
        // keeps events flowing meanwhile, and the EXPECT reports a run that does not finish within
        // its time limit.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window.BtnCancel->isEnabled(); }));
    }

    test::PictureSession session{{"p1.jpg", "p2.jpg"}};
    SessionSettingsRec settings;
    test::FakePrompts prompts;
};

TEST_F(TestPreviewWindowTest, ButtonsWaitForTheRunThenFollowTheErrors) {
    session.setFreeText(0, "Beach");
    session.setFreeText(1, "Dunes");
    TestPreviewWindow clean(inputs(), {}, prompts);
    EXPECT_FALSE(clean.BtnRetitle->isEnabled());
    EXPECT_FALSE(clean.BtnCancel->isEnabled());
    runUntilReport(clean);
    EXPECT_TRUE(clean.BtnRetitle->isEnabled());
    EXPECT_FALSE(clean.BtnEditErrors->isEnabled());
    EXPECT_TRUE(clean.BtnHelp->isEnabled());
    EXPECT_TRUE(clean.REPreview->isVisible());
    EXPECT_TRUE(clean.REPreview->toPlainText().startsWith("Test & preview results"));

    session.setFreeText(1, "Beach"); // two equal titles
    TestPreviewWindow duplicates(inputs(), {}, prompts);
    runUntilReport(duplicates);
    EXPECT_FALSE(duplicates.BtnRetitle->isEnabled());
    EXPECT_TRUE(duplicates.BtnEditErrors->isEnabled());
    // Each picture of a clashing pair counts as an error, so one pair of equal titles gives 2.
    EXPECT_EQ(duplicates.testResult().errorCount, 2);
    duplicates.BtnEditErrors->click();
    // The click closes the window with a result of its own, and the caller can still read the
    // tested titles from it afterwards.
    EXPECT_EQ(duplicates.result(), TestPreviewWindow::EditErrors);
    EXPECT_EQ(duplicates.testResult().titles.size(), 2);
}

TEST_F(TestPreviewWindowTest, RetitleNowStaysOpenWhenAStorageFolderCannotBeMade) {
    session.setFreeText(0, "Beach");
    session.setFreeText(1, "Dunes");
    // Has to be set before inputs() is called below, since the settings are handed over there.
    settings.usePSM = true;
    // A storage folder below a plain file can never be made, not even by an administrator.
    const QString file = session.dir.filePath("plain");
    test::writeBytes(file, "x");
    TestPreviewInputs storage = inputs();
    // Takes the place of the step that works out storage folders: it puts both titles in one
    // folder and reports that folder as new. It refers to `file`, which outlives the window
    // declared further down.
    storage.storageFolders = [&](RtitleList& titles, QStringList& newFolders,
                                 const TestPreviewProgressFn&) {
        for (Rtitle& title : titles) {
            title.Folder = file + "/2024";
            // Folder_low is the lower case form of Folder, so the two are set together.
            title.Folder_low = title.Folder.toLower();
        }
        newFolders = {file + "/2024"};
        return true;
    };
    storage.storageTop = session.dir.path();
    TestPreviewWindow window(storage, {.on = true}, prompts);
    runUntilReport(window);
    // The run itself does not notice the impossible folder; the failure comes up only when the
    // click tries to create it.
    ASSERT_TRUE(window.BtnRetitle->isEnabled());
    window.BtnRetitle->click();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(prompts.questions().size(), 1);
    // The temporary path differs from run to run, so only the fixed beginning is compared.
    EXPECT_TRUE(prompts.questions().first().text.startsWith("Could not create folder "));
}

} // namespace
