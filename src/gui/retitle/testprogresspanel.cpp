/*
 * Shows the steps of a test run as rows of a grid and updates them as progress comes in. The
 * constructor calls addRow for each row, which builds the widgets and files them in m_rows;
 * showProgress and the query methods then find them through row(). The set of rows is fixed after
 * construction: steps that this run does not use are greyed out, not left out.
 */
#include "gui/retitle/testprogresspanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace tessaro {

TestProgressPanel::TestProgressPanel(const Rows& rows, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("PnlProgress"));
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(TestPreviewHeading(), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 3);
    addRow(TestPreviewPhase::CheckFolders, rows.checkFolders);
    addRow(TestPreviewPhase::StorageFolders, rows.storage);
    addRow(TestPreviewPhase::FolderNames, rows.storage);
    addRow(TestPreviewPhase::Titles, true);
    addRow(TestPreviewPhase::Sorting, true);
    addRow(TestPreviewPhase::Checking, true);
    addRow(TestPreviewPhase::MakingUnique, rows.makeUnique);
    grid->setColumnStretch(1, 1);
}

// The grid must already be the panel's layout when this is called. The heading occupies row 0, so
// rowCount() gives 1 for the first step, 2 for the next and so on.
void TestProgressPanel::addRow(TestPreviewPhase phase, bool enabled) {
    auto* grid = static_cast<QGridLayout*>(layout());
    const int at = grid->rowCount();
    Row row{new QLabel(TestPreviewPhaseLabel(phase), this), new QProgressBar(this),
            new QLabel(this)};
    row.bar->setRange(0, 100);
    row.bar->setValue(0);
    row.bar->setTextVisible(false);
    // Reserves the width of the longest text, 100 percent plus a space, so the bars do not shrink
    // as the number gains digits.
    row.percent->setMinimumWidth(
        row.percent->fontMetrics().horizontalAdvance(ProgressPercentText(100) + QLatin1Char(' ')));
    if (TestPreviewPhaseShowsPercent(phase))
        row.percent->setText(ProgressPercentText(0));
    // The three parts are switched together, which is why rowEnabled() can ask the bar alone.
    for (QWidget* part : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.bar),
                          static_cast<QWidget*>(row.percent)})
        part->setEnabled(enabled);
    grid->addWidget(row.label, at, 0);
    grid->addWidget(row.bar, at, 1);
    grid->addWidget(row.percent, at, 2);
    m_rows.insert(phase, row);
}

TestPreviewPhase TestProgressPanel::rowOf(TestPreviewPhase phase) {
    return phase == TestPreviewPhase::SortingPhase2 ? TestPreviewPhase::Sorting : phase;
}

// There is no check for an unknown phase: the phase, once mapped by rowOf, must have been given a
// row in the constructor.
const TestProgressPanel::Row& TestProgressPanel::row(TestPreviewPhase phase) const {
    return *m_rows.constFind(rowOf(phase));
}

// A report of SortingPhase2 with value 40 renames the Sorting row and moves its bar to 40, even if
// the first sort had left it at 100. The bar ignores values outside 0 to 100.
void TestProgressPanel::showProgress(const TestPreviewProgress& progress) {
    const Row& shown = row(progress.phase);
    if (progress.phase == TestPreviewPhase::SortingPhase2)
        shown.label->setText(TestPreviewPhaseLabel(progress.phase));
    shown.bar->setValue(progress.value);
    if (TestPreviewPhaseShowsPercent(progress.phase))
        shown.percent->setText(ProgressPercentText(progress.value));
}

QString TestProgressPanel::labelText(TestPreviewPhase phase) const {
    return row(phase).label->text();
}

int TestProgressPanel::barValue(TestPreviewPhase phase) const {
    return row(phase).bar->value();
}

QString TestProgressPanel::percentText(TestPreviewPhase phase) const {
    return row(phase).percent->text();
}

bool TestProgressPanel::rowEnabled(TestPreviewPhase phase) const {
    return row(phase).bar->isEnabled();
}

} // namespace tessaro
