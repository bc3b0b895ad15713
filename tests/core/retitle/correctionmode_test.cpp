#include "core/retitle/correctionmode.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

Rtitle titleOf(int row, int error) {
    Rtitle title;
    title.FinalTitle_Row = row;
    title.ErrorCode = error;
    return title;
}

// One digit per row, so a position in the text is a row number as long as the codes stay below 10.
QString errorColumn(const PictureList& list) {
    QString codes;
    for (const PictureRow& row : list.rows())
        codes += QString::number(row.errorCode);
    return codes;
}

// Five pictures: p1 to p4 were tested, p5 is marked for deletion.
class CorrectionModeTest : public ::testing::Test {
protected:
    CorrectionModeTest() {
        session.setMarks("SSSSS");
        session.edit(4, [&](PictureRow& r) { r.markedForDeletion = true; });
        // A leftover code on a row without a title; entering correction mode has to clear it to 0.
        session.edit(4, [&](PictureRow& r) { r.errorCode = 3; });
    }

    PictureSession session{PictureSession::numbered(5)};
    RtitleList titles = {titleOf(0, 0), titleOf(1, 4), titleOf(2, 0), titleOf(3, 6)};
};

TEST_F(CorrectionModeTest, OnlyErroneousPicturesStaySelected) {
    // Rows 1 and 3 carry codes 4 and 6 and become F. The other three, including p5, become P, so
    // the count is 2.
    EXPECT_EQ(DisplayCorrectionGrid(session.rows, titles), 2);

    EXPECT_EQ(session.marks(), "PFPFP");
    EXPECT_EQ(session.storedMarks(), "PFPFP");
    EXPECT_EQ(errorColumn(session.list()), "04060");
    EXPECT_EQ(session.rows.selectedCount(), 2);
    EXPECT_EQ(CorrectionStatusText(session.list().row(1)),
              "Path name exceeds maximum allowed length of 255 characters");
    EXPECT_EQ(CorrectionStatusText(session.list().row(0)), "");
}

TEST_F(CorrectionModeTest, LeavingSelectsTheTestedPicturesAgain) {
    DisplayCorrectionGrid(session.rows, titles);
    session.edit(
        2, [&](PictureRow& r) { r.selection = SelectionMark::None; }); // taken out while correcting

    // The third row lost its mark but is still named by a title, and p5 has no title; both come
    // back, which makes 5.
    EXPECT_EQ(ResetSGTitle(session.rows, &titles), 5);
    EXPECT_EQ(session.marks(), "SSSSS");
    EXPECT_EQ(session.storedMarks(), "SSSSS");
    EXPECT_EQ(errorColumn(session.list()), "00000");
}

TEST_F(CorrectionModeTest, ACopyLeftWhereItIsIsSetAsideAndSelectedAgain) {
    titles.removeAt(2); // p3 was left out of the title list as a copy of another file

    EXPECT_EQ(DisplayCorrectionGrid(session.rows, titles), 2);
    EXPECT_EQ(session.marks(), "PFPFP");
    EXPECT_EQ(session.rows.selectedCount(), 2);

    EXPECT_EQ(ResetSGTitle(session.rows, &titles), 5);
    EXPECT_EQ(session.storedMarks(), "SSSSS");
}

TEST_F(CorrectionModeTest, WithoutATitleListEveryMarkedRowIsSelected) {
    session.setMarks("P-FPP");

    // A null title list is allowed. The unmarked second row then stays out, leaving 4.
    EXPECT_EQ(ResetSGTitle(session.rows, nullptr), 4);
    EXPECT_EQ(session.marks(), "S-SSS");
    EXPECT_EQ(session.storedMarks(), "S-SSS");
}

} // namespace
