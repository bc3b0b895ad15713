#include "gui/editing/markericons.h"
#include "gui/editing/titlegrid.h"
#include "gui/editing/titlegriddelegate.h"
#include "gui/editing/titlegridmodel.h"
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
        grid.resize(760, 12 * TitleGrid::kRowHeight);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    QPoint cellCentre(int row, int column) const {
        return grid.visualRect(grid.gridModel()->index(row, column)).center();
    }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }
    void clickSel(int row, Qt::KeyboardModifiers modifiers = {}) {
        click(row, TitleGridModel::Selection, modifiers);
    }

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
    EXPECT_EQ(thumbnails.count(), 0);

    click(4, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 4);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("------"));
    ASSERT_EQ(thumbnails.count(), 1);
    EXPECT_EQ(thumbnails.first().first().toInt(), 4);
}

TEST_F(TitleGridTest, ShiftClickOnTheLastRowWrapsToTheSelectedRowAbove) {
    clickSel(1);
    clickSel(5, Qt::ShiftModifier);
    EXPECT_EQ(session.marks(), QStringLiteral("-SSSSS"));
    EXPECT_EQ(session.storedMarks(), QStringLiteral("-SSSSS"));
}

TEST_F(TitleGridTest, CtrlSActsAsAClickInSel) {
    grid.setFocus();
    grid.setCurrentPictureRow(3);
    QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("---S--"));
    QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(session.storedMarks(), QStringLiteral("------"));
}

TEST_F(TitleGridTest, WhileEditingOnlySelectedPicturesBecomeCurrent) {
    session.setMarks(QStringLiteral("S-S---"));
    grid.setCurrentPictureRow(0);
    grid.setEditing(true);
    QSignalSpy editRows(&grid, &TitleGrid::editRowRequested);
    QSignalSpy pictureWindows(&grid, &TitleGrid::pictureWindowRequested);

    click(1, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 0);
    ASSERT_EQ(session.prompts.statuses().size(), 1);
    EXPECT_EQ(session.prompts.statuses().first().text,
              QStringLiteral("You can not edit free text for a picture that is not selected"));
    EXPECT_EQ(session.prompts.statuses().first().colour, StatusColour::Red);
    EXPECT_EQ(session.prompts.statuses().first().seconds, 5);
    EXPECT_EQ(session.prompts.errorSounds(), 1);

    clickSel(4);
    EXPECT_EQ(grid.currentPictureRow(), 0) << "Sel never moves the current row while editing";
    EXPECT_EQ(grid.pictureWindowRow(), 4);
    ASSERT_EQ(pictureWindows.count(), 1);
    EXPECT_EQ(session.marks(), QStringLiteral("S-S---"));

    click(2, TitleGridModel::CurrentTitle);
    EXPECT_EQ(grid.currentPictureRow(), 2);
    ASSERT_EQ(editRows.count(), 1);
    EXPECT_EQ(editRows.first().first().toInt(), 2);

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentPictureRow(), 2);
    EXPECT_EQ(session.prompts.statuses().size(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.currentPictureRow(), 2);
}

TEST_F(TitleGridTest, TheEditOneButtonFollowsTheCurrentRow) {
    QSignalSpy changes(&grid, &TitleGrid::editOneChanged);
    session.setMarks(QStringLiteral("-S----"));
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
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("Ed&it free text"));

    grid.setEditing(false);
    grid.setCurrentPictureRow(3);
    clickSel(3);
    EXPECT_TRUE(grid.editOneEnabled()) << "selecting the current row enables the button";
    grid.setEnabled(false);
    EXPECT_FALSE(grid.editOneEnabled());
}

TEST_F(TitleGridTest, TheSubjectColumnTradesPlacesWithTheFreeText) {
    const QHeaderView* header = grid.horizontalHeader();
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 3);
    EXPECT_TRUE(grid.isColumnHidden(TitleGridModel::Subject));
    EXPECT_EQ(grid.columnWidth(TitleGridModel::FreeText), 350);

    grid.setSubjectColumnShown(true);
    EXPECT_EQ(header->visualIndex(TitleGridModel::Subject), 3);
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 4);
    EXPECT_FALSE(grid.isColumnHidden(TitleGridModel::Subject));
    EXPECT_EQ(grid.columnWidth(TitleGridModel::Subject), 80);
    EXPECT_EQ(grid.columnWidth(TitleGridModel::FreeText), 270);

    grid.setSubjectColumnShown(false);
    EXPECT_EQ(header->visualIndex(TitleGridModel::FreeText), 3);
    EXPECT_TRUE(grid.isColumnHidden(TitleGridModel::Subject));

    const int widths[] = {30, 22, 116};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid.columnWidth(column), widths[column]);
    for (int column :
         {TitleGridModel::ErrorCode, TitleGridModel::SubjectNumber, TitleGridModel::DeletionMark})
        EXPECT_TRUE(grid.isColumnHidden(column)) << column;
    EXPECT_EQ(grid.rowHeight(0), 17);
    EXPECT_EQ(grid.horizontalHeader()->height(), 17);
}

TEST_F(TitleGridTest, TheMouseOverTheGridFocusesItUnlessEditing) {
    const auto enter = [this] {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), grid.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&grid, &event);
    };
    grid.setEditing(true);
    grid.clearFocus();
    enter();
    EXPECT_FALSE(grid.hasFocus());
    grid.setEditing(false);
    enter();
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(TitleGridTest, DrawsTheThemeColoursTheRowsAndTheCurrentRowFrame) {
    for (int index : {0, 5}) {
        const Theme& theme = Theme::at(index);
        grid.setTheme(theme);
        grid.setCurrentPictureRow(2);
        const QImage image = grid.viewport()->grab().toImage();
        const auto pixel = [&](int row, int column, int dx = 0) {
            const QRect cell = grid.visualRect(grid.gridModel()->index(row, column));
            return image.pixelColor(cell.right() - 4 + dx, cell.center().y());
        };
        const auto topOfRow = [&](int row) {
            const QRect cell =
                grid.visualRect(grid.gridModel()->index(row, TitleGridModel::Prefix));
            return image.pixelColor(cell.center().x(), cell.top());
        };
        EXPECT_EQ(pixel(0, TitleGridModel::Number, -20), theme.fixedCells) << index;
        EXPECT_EQ(pixel(0, TitleGridModel::Prefix), ThemeColours::oddRow) << index;
        EXPECT_EQ(pixel(1, TitleGridModel::Prefix), ThemeColours::evenRow) << index;
        EXPECT_EQ(pixel(2, TitleGridModel::Prefix), theme.currentRow) << index;
        EXPECT_EQ(pixel(2, TitleGridModel::Number, -20), theme.fixedCells) << index;
        EXPECT_EQ(topOfRow(2), theme.frame) << index;
        EXPECT_NE(topOfRow(3), theme.frame) << index;
    }
}

TEST(TitleGridDrawing, TextColoursFollowStageOneAndTheCurrentRow) {
    TitleGridLook look;
    EXPECT_EQ(TitleGridDelegate::textColour(look, false, TitleGridModel::CurrentTitle),
              QColor(Qt::black));
    look.stage1Enabled = false;
    EXPECT_EQ(TitleGridDelegate::textColour(look, false, TitleGridModel::CurrentTitle),
              QColor(Qt::gray));
    EXPECT_EQ(TitleGridDelegate::textColour(look, true, TitleGridModel::FreeText),
              QColor(Qt::black));
    EXPECT_EQ(TitleGridDelegate::textColour(look, true, TitleGridModel::Number), QColor(Qt::gray));

    look.theme = Theme::at(5); // dark fixed cells
    EXPECT_EQ(TitleGridDelegate::textColour(look, false, TitleGridModel::Number),
              QColor(Qt::lightGray));
    look.stage1Enabled = true;
    EXPECT_EQ(TitleGridDelegate::textColour(look, false, TitleGridModel::Number),
              QColor(Qt::white));
    EXPECT_EQ(TitleGridDelegate::textColour(look, false, TitleGridModel::CurrentTitle),
              QColor(Qt::black));
}

TEST(TitleGridDrawing, MarkerIconsByMarkAndState) {
    using M = SelectionMark;
    using I = MarkerIcon;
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
