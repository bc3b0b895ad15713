#pragma once

#include "core/editing/bulkselection.h"

#include <QStringList>

namespace tessaro {

class PictureList;
class SessionRows;
class UserPrompts;

enum class Direction { Previous = -1, Next = 1 };

// The result of a walk over the selected rows: the row found (-1 for none) and how many
// selected rows with a free text were passed over on the way.
struct CheckedRowSearch {
    int row = -1;
    int filledPassed = 0;
};

// Which pictures of the session are to be retitled. Every change of a mark goes through the
// session's rows, which write it through and announce it. Rows count from 0 (picture number - 1),
// as in PictureList.
class PictureSelection {
public:
    PictureSelection(SessionRows& rows, UserPrompts& prompts);

    const PictureList& list() const;
    SessionRows& rows() const { return m_rows; }
    UserPrompts& prompts() const { return m_prompts; }

    // Rows marked ">>i" or ">".
    int selectedCount() const;

    // Marks the row selected (">>i") or not selected and writes it through.
    void SetSelected(int row, bool on);
    // A click in the selection column: toggles the row. With extend (Shift), when some picture
    // is still selected, every row from the clicked row to the next selected row below it
    // (searching on from the top past the last row) is selected as well.
    void ToggleSelected(int row, bool extend);
    // One of the four bulk selections over all rows, reported in the status bar. With the
    // subject box shown, a subject counts as much as a free text.
    void BulkSelect(BulkSelection kind, bool subjectsShown);
    // Selects every unselected row whose current title starts with (or contains) one of the
    // strings, compared in lower case, and reports the result as selecting all does.
    void SelectByStrings(const QStringList& strings, bool startsWith);

    // Walks from the row after (or before) current: with emptyOnly to the first selected row
    // without free text, with withTextOnly to the first selected row with free text, else to
    // the first selected row. current may be -1 to start at the top.
    CheckedRowSearch FindNextCheckedRow(int current, Direction direction, bool emptyOnly,
                                        bool withTextOnly) const;
    // The number of selected rows from the top up to and including row.
    int CountSelectedToPicture(int row) const;
    // Some selected row has a free text.
    bool SelectedWithFreeTextFound() const;
    // False when a picture outside the selection (no mark at all) that is not marked for
    // deletion has a free text, or, when subjects are checked while storage management is on
    // and places the subject folder (subject position above 0), a subject.
    bool AllSelectedWithFreeText(bool checkSubject, bool storageOn, int subjectPosition) const;

private:
    // Marks one row selected (">>i") or not.
    void mark(int row, bool on);
    void bulkMark(int row, BulkSelection kind, bool subjectsShown);
    void ReportSelection(int was, BulkSelection kind);

    SessionRows& m_rows;
    UserPrompts& m_prompts;
};

} // namespace tessaro
