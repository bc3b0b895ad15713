/*
 * Finds and changes the session's pictures by subject number, never by subject text. Renaming and
 * clearing both hand a small change function to changeRowsOf, which applies it through
 * SessionRows::update.
 */
#include "core/editing/subjectrows.h"

#include "core/startup/sessionrows.h"

#include <algorithm>

namespace tessaro {
namespace {

// Applies the change to every picture of subject number, in one batch.
void changeRowsOf(SessionRows& rows, qint32 number, const SessionRows::Change& change) {
    // Lives until the function returns, so all updates of the loop fall within it.
    const SessionRows::Batch batch(rows);
    for (int row = 0; row < rows.count(); ++row) {
        if (rows.row(row).subjectNumber == number)
            rows.update(row, change);
    }
}

} // namespace

bool SubjectInUse(const SessionRows& rows, qint32 number) {
    const QList<PictureRow>& all = rows.list().rows();
    return std::any_of(all.cbegin(), all.cend(),
                       [number](const PictureRow& row) { return row.subjectNumber == number; });
}

void RenameSubjectInRows(SessionRows& rows, qint32 number, const QString& text) {
    changeRowsOf(rows, number, [&text](PictureRow& row) { row.subject = text; });
}

void ClearSubjectInRows(SessionRows& rows, qint32 number) {
    // Text and number are reset together; with the number at -1, SubjectInUse no longer finds the
    // row under its old subject.
    changeRowsOf(rows, number, [](PictureRow& row) {
        row.subject.clear();
        row.subjectNumber = -1;
    });
}

} // namespace tessaro
