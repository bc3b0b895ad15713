#include "gui/editing/markericons.h"
#include "gui/editing/titlegrid.h"
#include "gui/editing/titlegriddelegate.h"
#include "gui/editing/titlegridheader.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/contrast.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

class TitleGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.attach(session.selection);
        // Twelve row heights leave room for the header and all six rows, so every cell a test
        // clicks is in sight.
        grid.resize(760, 12 * TitleGrid::kRowHeight);
        grid.show();
        grid.activateWindow();
        // A fatal failure in SetUp() keeps the test body from running, so no test works with an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // visualRect() counts from the viewport's corner, which is why click() sends its events to the
    // viewport and not to the grid.
    QPoint cellCentre(int row, int column) const {
        return grid.visualRect(grid.gridModel()->index(row, column)).center();
    }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }
    void clickSel(int row, Qt::KeyboardModifiers modifiers = {}) {
        click(row, TitleGridModel::Selection, modifiers);
    }

    // Declared before the grid, so the selection the grid is attached to is still there when the
    // grid is destroyed.
    PictureSession session{PictureSession::numbered(6)};
    TitleGrid grid;
};

} // namespace

TEST_F(TitleGridTest, AClickInSelTogglesTheRowAndWritesItThrough) {
    QSignalSpy thumbnails(&grid, &TitleGrid::pictureClicked);
    clickSel(2);
    EXPECT_EQ(grid.currentPictureRow(), 2);
    EXPECT_EQ(session.marks(), QStringLiteral("--S---"));
    EXPECT_EQ(session.storedMarks(), QStringLiteral("--S---"));

    clickSel(2);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("------"));
    // Neither of the two clicks in Sel may count as a click on the picture; only the click in the
    // title column further down emits pictureClicked, with the row as its argument.
    EXPECT_EQ(thumbnails.count(), 0);

    click(4, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 4);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("------"));
    ASSERT_EQ(thumbnails.count(), 1);
    EXPECT_EQ(thumbnails.first().first().toInt(), 4);
}

TEST_F(TitleGridTest, ShiftClickOnTheLastRowWrapsToTheSelectedRowAbove) {
    clickSel(1);
    // Row 1 is the only selected row, so the Shift-click on row 5 fills rows 2 to 5 and leaves row
    // 0 alone.
    clickSel(5, Qt::ShiftModifier);
    EXPECT_EQ(session.marks(), QStringLiteral("-SSSSS"));
    EXPECT_EQ(session.storedMarks(), QStringLiteral("-SSSSS"));
}

TEST_F(TitleGridTest, CtrlSActsAsAClickInSel) {
    grid.setFocus();
    // The key acts on the current row, which is set here without a click so that no mark changes
    // beforehand.
    grid.setCurrentPictureRow(3);
    QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("---S--"));
    QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("------"));
}

TEST_F(TitleGridTest, WhileEditingOnlySelectedPicturesBecomeCurrent) {
    // Rows 0 and 2 are selected and row 0 is current when editing starts; rows 1 and 3 are
    // unselected neighbours that the clicks and keys below run into.
    session.setMarks(QStringLiteral("S-S---"));
    grid.setCurrentPictureRow(0);
    grid.setEditing(true);
    QSignalSpy editRows(&grid, &TitleGrid::editRowRequested);
    QSignalSpy pictureWindows(&grid, &TitleGrid::pictureWindowRequested);

    // Row 1 is not selected, so the click is refused with a red message and a sound, and row 0
    // stays current.
    click(1, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 0);
    ASSERT_EQ(session.prompts.statuses().size(), 1);
    EXPECT_EQ(session.prompts.statuses().first().text,
              QStringLiteral("You can not edit free text for a picture that is not selected"));
    EXPECT_EQ(session.prompts.statuses().first().colour, StatusColour::Red);
    EXPECT_EQ(session.prompts.statuses().first().seconds, 5);
    EXPECT_EQ(session.prompts.errorSounds(), 1);

    // While editing, a click in Sel asks for the picture window of that row instead of toggling
    // its mark, so row 4 is shown but stays unselected.
    clickSel(4);
    EXPECT_EQ(grid.currentPictureRow(), 0) << "Sel never moves the current row while editing";
    EXPECT_EQ(grid.pictureWindowRow(), 4);
    ASSERT_EQ(pictureWindows.count(), 1);
    EXPECT_EQ(session.marks(), QStringLiteral("S-S---"));

    // Row 2 is selected, so it may become current, and the grid asks for its free text to be
    // edited.
    click(2, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 2);
    ASSERT_EQ(editRows.count(), 1);
    EXPECT_EQ(editRows.first().first().toInt(), 2);

    grid.setFocus();
    // Row 3 below is not selected, so the key is refused with a second message.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentPictureRow(), 2);
    EXPECT_EQ(session.prompts.statuses().size(), 2);
    // Row 1 lies in between and is not selected. Up is refused both times and does not skip on to
    // the selected row 0.
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.currentPictureRow(), 2);
}

TEST_F(TitleGridTest, TheEditOneButtonFollowsTheCurrentRow) {
    QSignalSpy changes(&grid, &TitleGrid::editOneChanged);
    session.setMarks(QStringLiteral("-S----"));
    // The caption counts from 1, so row 1 reads "# 2", and row -1, meaning no current row, drops
    // the number. The button is enabled only for a selected current row outside editing: row 1
    // qualifies in the first case but not in the third.
    const struct {
        int row;
        bool editing;
        const char* caption;
        bool enabled;
    } cases[] = {
        {1, false, "Ed&it free text # 2", true},
        {2, false, "Ed&it free text # 3", false},
        {1, true, "Ed&it free text # 2", false},
        {-1, false, "Ed&it free text", false},
    };
    for (const auto& c : cases) {
        grid.setEditing(c.editing);
        grid.setCurrentPictureRow(c.row);
        EXPECT_EQ(grid.editOneCaption(), QString::fromLatin1(c.caption)) << c.row;
        EXPECT_EQ(grid.editOneEnabled(), c.enabled) << c.row;
    }
    ASSERT_FALSE(changes.isEmpty());
    // The signal carries the new caption, so a listener can follow the button without asking the
    // grid; the last one belongs to the case without a current row.
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("Ed&it free text"));

    grid.setEditing(false);
    grid.setCurrentPictureRow(3);
    // The current row stays 3 and only its mark changes, so the button must react to marks as well
    // as to moves.
    clickSel(3);
    EXPECT_TRUE(grid.editOneEnabled()) << "selecting the current row enables the button";
    grid.setEnabled(false);
    EXPECT_FALSE(grid.editOneEnabled());
}

TEST_F(TitleGridTest, TheSubjectColumnTradesPlacesWithTheFreeText) {
    // At its normal width the grid has no extra room to share out, so the columns show their
    // design widths.
    grid.resize(TitleGrid::kNormalWidth, grid.height());
    const QHeaderView* header = grid.horizontalHeader();
    // visualIndex() is the place on screen. The column numbers used elsewhere stay the same when a
    // column is moved.
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 3);
    EXPECT_TRUE(grid.isColumnHidden(TitleGridModel::Subject));
    EXPECT_EQ(grid.columnWidth(TitleGridModel::FreeText), 350);

    grid.setSubjectColumnShown(true);
    EXPECT_EQ(header->visualIndex(TitleGridModel::Subject), 3);
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 4);
    EXPECT_FALSE(grid.isColumnHidden(TitleGridModel::Subject));
    EXPECT_EQ(grid.columnWidth(TitleGridModel::Subject), 80);
    // The 80 pixels for the subject come out of the free text, 350 - 80 = 270, so the total width
    // does not change.
    EXPECT_EQ(grid.columnWidth(TitleGridModel::FreeText), 270);

    grid.setSubjectColumnShown(false);
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 3);
    EXPECT_TRUE(grid.isColumnHidden(TitleGridModel::Subject));

    EXPECT_EQ(grid.columnWidth(TitleGridModel::Number), 30);
    EXPECT_EQ(grid.columnWidth(TitleGridModel::CurrentTitle), 116);
    for (int column :
         {TitleGridModel::ErrorCode, TitleGridModel::SubjectNumber, TitleGridModel::DeletionMark})
        EXPECT_TRUE(grid.isColumnHidden(column)) << column;
    EXPECT_EQ(grid.rowHeight(0), 17);
    EXPECT_EQ(grid.horizontalHeader()->height(), 17);
}

TEST_F(TitleGridTest, TheMouseOverTheGridFocusesItUnlessEditing) {
    const auto enter = [this] {
        // The event is sent directly to the grid, so the test does not depend on where the real
        // pointer is.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), grid.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&grid, &event);
    };
    grid.setEditing(true);
    // Focus is taken away first, so that having it later can only be the work of the enter event.
    grid.clearFocus();
    enter();
    EXPECT_FALSE(grid.hasFocus());
    grid.setEditing(false);
    enter();
    EXPECT_TRUE(grid.hasFocus());
}

// The largest picture number shows whole, after every refill of the list, and the bold "Sel"
// title keeps a margin before "Current title".
TEST_F(TitleGridTest, TheNumberAndSelColumnsShowTheirTextsWhole) {
    const QFontMetrics cells(grid.font());
    // elidedText() returns a text unchanged if it fits, so equality means that nothing was cut
    // off. The margin is taken off on both sides of the cell.
    const auto numberShown = [&] {
        const QString largest = QString::number(grid.gridModel()->rowCount());
        const int room =
            grid.columnWidth(TitleGridModel::Number) - 2 * TitleGridDelegate::kTextMargin;
        return cells.elidedText(largest, Qt::ElideRight, room) == largest;
    };
    EXPECT_TRUE(numberShown());

    // Files 7 to 10000 are 9994 more beside the six pictures already there, which makes 10000 rows
    // and a largest number of five digits.
    for (int number = 7; number <= 10000; ++number)
        test::writeBytes(QDir(session.folder).filePath(QStringLiteral("q%1.jpg").arg(number)), {});
    // The list is refilled while the grid is attached, so the column has to widen without a new
    // attach().
    ASSERT_TRUE(session.rows.fill(false));
    ASSERT_EQ(grid.gridModel()->rowCount(), 10000);
    EXPECT_TRUE(numberShown()) << grid.columnWidth(TitleGridModel::Number);

    // Measured in bold, which is wider than the header's regular font.
    QFont bold = grid.horizontalHeader()->font();
    bold.setBold(true);
    const int sel = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Sel"));
    EXPECT_GE(grid.columnWidth(TitleGridModel::Selection),
              sel + 2 * TitleGridHeader::kTextMargin + 1);
}

// Beyond its normal width the grid gives the room to the current title and the free text.
TEST_F(TitleGridTest, TheTextColumnsWidenWithTheGrid) {
    const auto widths = [this] {
        std::array<int, TitleGridModel::ColumnCount> all{};
        for (int column = 0; column < TitleGridModel::ColumnCount; ++column)
            all[column] = grid.columnWidth(column);
        return all;
    };
    grid.resize(TitleGrid::kNormalWidth, grid.height());
    const auto normal = widths();
    EXPECT_EQ(normal[TitleGridModel::CurrentTitle], 116);
    EXPECT_EQ(normal[TitleGridModel::FreeText], 350);

    // 466 is 116 + 350, the design widths of the two text columns together, so this much extra
    // room doubles both and leaves the other columns alone.
    grid.resize(TitleGrid::kNormalWidth + 466, grid.height());
    const auto wide = widths();
    EXPECT_EQ(wide[TitleGridModel::CurrentTitle], 116 + 116);
    EXPECT_EQ(wide[TitleGridModel::FreeText], 350 + 350);
    for (int column : {TitleGridModel::Number, TitleGridModel::Selection, TitleGridModel::Prefix,
                       TitleGridModel::Suffix})
        EXPECT_EQ(wide[column], normal[column]) << column;
}

// A column is as wide as its design width or its needed width, whichever is larger, and a hidden
// column gets 0 whatever it needs. Extra room is split in the ratio of the design widths: of 7
// pixels the current title gets 7 * 116 / 466 = 1.7, cut to 1, and the free text gets the other 6,
// giving 117 and 356. With subjects shown the two add up to 116 + 270 = 386. A negative extra
// counts as none, so columns never shrink below their design.
TEST(TitleGridColumns, DesignWidthsGrowForWhatTheyShowAndShareTheExtraRoom) {
    using M = TitleGridModel;
    // All zeros: no column needs more than its design width.
    const M::Widths none{};
    M::Widths wider{};
    wider[M::Number] = 41;    // "10000" in a larger font
    wider[M::Selection] = 24; // bold "Sel" with margins
    wider[M::FreeText] = 200; // less than its design width
    wider[M::Subject] = 60;   // hidden unless subjects are shown
    const struct {
        M::Widths needed;
        int extra;
        bool subjects;
        M::Widths widths;
    } cases[] = {
        {none, 0, false, {30, 22, 116, 0, 350, 100, 100, 0, 0, 0}},
        {none, 0, true, {30, 22, 116, 80, 270, 100, 100, 0, 0, 0}},
        {wider, 0, false, {41, 24, 116, 0, 350, 100, 100, 0, 0, 0}},
        {wider, 0, true, {41, 24, 116, 80, 270, 100, 100, 0, 0, 0}},
        {none, 466, false, {30, 22, 232, 0, 700, 100, 100, 0, 0, 0}},
        {none, 386, true, {30, 22, 232, 80, 540, 100, 100, 0, 0, 0}},
        {none, 7, false, {30, 22, 117, 0, 356, 100, 100, 0, 0, 0}},
        {none, -50, false, {30, 22, 116, 0, 350, 100, 100, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M::columnWidths(c.needed, c.extra, c.subjects), c.widths)
            << c.extra << " " << c.subjects;
}

TEST_F(TitleGridTest, DrawsTheThemeColoursTheRowsAndTheCurrentRowFrame) {
    for (int index : {0, 5, Theme::kSystem}) {
        const Theme theme = Theme::at(index);
        grid.setTheme(theme);
        grid.setCurrentPictureRow(2);
        const QImage image = grid.viewport()->grab().toImage();
        const auto pixel = [&](int row, int column, int dx = 0) {
            const QRect cell = grid.visualRect(grid.gridModel()->index(row, column));
            return image.pixelColor(cell.right() - 4 + dx, cell.center().y());
        };
        const auto topOfRow = [&](int row) {
            const QRect cell =
                grid.visualRect(grid.gridModel()->index(row, TitleGridModel::CurrentTitle));
            return image.pixelColor(cell.center().x(), cell.top());
        };
        EXPECT_EQ(pixel(0, TitleGridModel::Number, -20), theme.fixedCells) << index;
        EXPECT_EQ(pixel(0, TitleGridModel::CurrentTitle), theme.surfaces.oddRow) << index;
        EXPECT_EQ(pixel(1, TitleGridModel::CurrentTitle), theme.surfaces.evenRow) << index;
        EXPECT_EQ(pixel(2, TitleGridModel::CurrentTitle), theme.currentRow) << index;
        EXPECT_EQ(pixel(2, TitleGridModel::Number, -20), theme.fixedCells) << index;
        EXPECT_EQ(topOfRow(2), theme.frame) << index;
        EXPECT_NE(topOfRow(3), theme.frame) << index;
    }
}

// While Stage 1 is locked the texts are greyed, still readable, except on the current row.
TEST(TitleGridDrawing, TextColoursFollowStageOneAndTheCurrentRow) {
    const auto colour = [](const TitleGridLook& look, bool current, int column) {
        return TitleGridDelegate::textColour(look, current, column);
    };
    const int title = TitleGridModel::CurrentTitle;
    const int number = TitleGridModel::Number;
    for (int index : {0, 5}) { // light and dark fixed cells
        TitleGridLook look{.theme = Theme::at(index)};
        const QColor rowText = look.theme.surfaces.rowText;
        const QColor numberText = plainInkOn(look.theme.fixedCells);
        EXPECT_EQ(colour(look, false, title), rowText) << index;
        EXPECT_EQ(colour(look, false, number), numberText) << index;
        EXPECT_EQ(colour(look, true, title), look.theme.surfaces.highlightedText) << index;

        look.stage1Enabled = false;
        const QColor greyed = colour(look, false, title);
        EXPECT_NE(greyed, rowText) << index;
        EXPECT_GE(contrastRatio(greyed, look.theme.surfaces.oddRow), kReadableContrast) << index;
        const QColor greyedNumber = colour(look, true, number);
        EXPECT_NE(greyedNumber, numberText) << index;
        EXPECT_GE(contrastRatio(greyedNumber, look.theme.fixedCells), kReadableContrast) << index;
        EXPECT_EQ(colour(look, true, TitleGridModel::FreeText), look.theme.surfaces.highlightedText)
            << index;
    }
}

TEST(TitleGridDrawing, MarkerIconsByMarkAndState) {
    using M = SelectionMark;
    using I = MarkerIcon;
    // While editing without correction only two icons appear: Failed is shown like Selected, and
    // Passed like an unselected picture. With correction both keep their own icons. Outside
    // editing the mark decides, but with correction on and stage one enabled, as in the last case,
    // even Failed shows no icon.
    const struct {
        M mark;
        bool editing, correction, stage1;
        I icon;
    } cases[] = {
        {M::None, false, false, true, I::None},
        {M::Selected, false, false, true, I::Selected},
        {M::Failed, false, false, true, I::Failed},
        {M::Passed, false, false, true, I::Passed},
        {M::Selected, true, false, false, I::SelectedEditing},
        {M::Failed, true, false, false, I::SelectedEditing},
        {M::None, true, false, false, I::NotSelectedEditing},
        {M::Passed, true, false, false, I::NotSelectedEditing},
        {M::Failed, true, true, false, I::Failed},
        {M::Passed, true, true, false, I::Passed},
        {M::Failed, false, true, true, I::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markerIcon(c.mark, c.editing, c.correction, c.stage1), c.icon)
            << selectionMarkText(c.mark).toStdString() << c.editing << c.correction << c.stage1;
    }
}
