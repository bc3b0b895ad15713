/*
 * Applies changes to picture rows, writes them to the title file and tells listeners. Each change
 * runs inside a Batch, which keeps the file open, gathers the touched range and emits the signals
 * when the outermost one ends. A refill stands apart: it rebuilds the list and announces it
 * directly.
 */
#include "core/startup/sessionrows.h"

#include <algorithm>

namespace tessaro {

SessionRows::SessionRows(const QString& folder, SubjectStore& subjects, UserPrompts& prompts,
                         QObject* parent)
    : QObject(parent)
    , m_file(folder, m_list, subjects, prompts) {}

bool SessionRows::update(int row, const Change& change, RowWrite how) {
    return contains(row) && updateRows(
                                {row}, [&change](int, PictureRow& target) { change(target); }, how);
}

bool SessionRows::updateRows(QList<int> rows, const RowsChange& change, RowWrite how) {
    // Sorted, unique rows let neighbours share one write and make front and back the touched
    // range: with 8 rows in the list, {5, 3, 9, 3} becomes {3, 5}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return !contains(row); });
    if (rows.isEmpty())
        return true;
    const Batch batch(*this);
    for (int row : std::as_const(rows)) {
        PictureRow& target = m_list.row(row);
        const bool wasSelected = target.isSelected();
        change(row, target);
        m_selectedCount += int(target.isSelected()) - int(wasSelected);
    }
    m_firstTouched = m_firstTouched < 0 ? rows.front() : std::min(m_firstTouched, rows.front());
    m_lastTouched = std::max(m_lastTouched, rows.back());
    // After one failed write the rest of the batch changes rows in memory only, which avoids an
    // error message per row.
    if (m_writing)
        m_writing = m_file.UpdateFSGTitleRecs(rows, how);
    return m_writing;
}

bool SessionRows::fill(bool checkMissing) {
    const bool filled = m_file.FillSGTitle(checkMissing);
    // Counted anew even after a failure, since the list may already have been rebuilt when writing
    // it failed.
    m_selectedCount = m_list.selectedCount();
    emit refilled();
    emit selectedCountChanged(m_selectedCount);
    return filled;
}

void SessionRows::beginBatch() {
    if (m_batchDepth++ > 0)
        return;
    m_file.keepOpen();
    m_writing = true;
    m_firstTouched = m_lastTouched = -1;
    m_countBefore = m_selectedCount;
}

void SessionRows::endBatch() {
    if (--m_batchDepth > 0)
        return;
    m_file.release();
    if (m_firstTouched >= 0)
        emit rowsChanged(m_firstTouched, m_lastTouched);
    if (m_selectedCount != m_countBefore)
        emit selectedCountChanged(m_selectedCount);
}

SessionRows::Batch::Batch(SessionRows& rows)
    : m_rows(rows) {
    m_rows.beginBatch();
}

SessionRows::Batch::~Batch() {
    m_rows.endBatch();
}

} // namespace tessaro
