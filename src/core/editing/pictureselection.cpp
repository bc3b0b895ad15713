/*
 * Sets and clears the selection marks of the session's pictures and answers questions about the
 * marked ones. Marks change through mark(), which updates one row by way of SessionRows, and
 * operations that may touch many rows hold a SessionRows::Batch while they loop. The bulk and
 * string selections take selectedCount() before their loop and hand it to ReportSelection
 * afterwards, which words the status message from the counts before and after. The remaining
 * methods only read the rows.
 */
#include "core/editing/pictureselection.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/text/textcase.h"

#include <algorithm>

namespace tessaro {
namespace {

// Expects strings that are already lower case and not empty, as lowerStrings() delivers them; an
// empty list matches no title. For startsWith only as much of the title as the string is long gets
// compared, so "Holiday" against "hol" is cut to "Hol", lowered and found equal.
bool matchesAny(const QString& title, const QStringList& lowerStrings, bool startsWith) {
    const QString lowerTitle = startsWith ? QString() : lowerCase(title);
    for (const QString& string : lowerStrings) {
        const bool match = startsWith ? lowerCase(title.left(string.size())) == string
                                      : lowerTitle.contains(string);
        if (match)
            return true;
    }
    return false;
}

// The strings as they are compared: lower case, the empty ones left out.
QStringList lowerStrings(const QStringList& strings) {
    QStringList result;
    for (const QString& string : strings) {
        // An empty string is contained in every title and starts every title, so letting one
        // through would select all rows.
        if (!string.isEmpty())
            result.append(lowerCase(string));
    }
    return result;
}

} // namespace

PictureSelection::PictureSelection(SessionRows& rows, UserPrompts& prompts)
    : m_rows(rows)
    , m_prompts(prompts) {}

const PictureList& PictureSelection::list() const {
    return m_rows.list();
}

int PictureSelection::selectedCount() const {
    return m_rows.selectedCount();
}

void PictureSelection::mark(int row, bool on) {
    m_rows.update(row, [on](PictureRow& picture) {
        picture.selection = on ? SelectionMark::Selected : SelectionMark::None;
    });
}

void PictureSelection::SetSelected(int row, bool on) {
    mark(row, on);
}

void PictureSelection::ToggleSelected(int row, bool extend) {
    // A row outside the session is dropped here, before any row is read.
    if (!m_rows.contains(row))
        return;
    const SessionRows::Batch batch(m_rows);
    mark(row, !m_rows.row(row).isSelected());
    // When the click has just cleared the last mark, there is no other selected row to extend to.
    if (!extend || selectedCount() == 0)
        return;
    // The next selected row below, going on from the top after the last row; the clicked row
    // itself when it is the only one.
    const int rows = m_rows.count();
    int found = row;
    // Starting at 1 and stopping before rows visits each other row once and never the clicked one.
    // With 10 rows, a click on row 7 and row 2 selected, steps 1 to 5 try rows 8, 9, 0, 1 and 2.
    for (int step = 1; step < rows; ++step) {
        const int candidate = (row + step) % rows;
        if (m_rows.row(candidate).isSelected()) {
            found = candidate;
            break;
        }
    }
    // The range runs between the two row numbers even when the search wrapped: for rows 7 and 2 it
    // is 2 to 7, and rows 8, 9, 0 and 1 stay as they are. Both ends belong to it.
    for (int r = std::min(row, found); r <= std::max(row, found); ++r) {
        if (!m_rows.row(r).isSelected())
            mark(r, true);
    }
}

void PictureSelection::BulkSelect(BulkSelection kind, bool subjectsShown) {
    const int was = selectedCount();
    {
        // The inner block ends the batch before the result is reported.
        const SessionRows::Batch batch(m_rows);
        for (int r = 0; r < m_rows.count(); ++r)
            bulkMark(r, kind, subjectsShown);
    }
    ReportSelection(was, kind);
}

void PictureSelection::bulkMark(int r, BulkSelection kind, bool subjectsShown) {
    const PictureRow& row = m_rows.row(r);
    // Tested against None itself, so All and WithFreeText leave a row that carries any mark
    // untouched.
    const bool unmarked = row.selection == SelectionMark::None;
    switch (kind) {
    case BulkSelection::All:
        if (unmarked)
            mark(r, true);
        break;
    case BulkSelection::Invert:
        mark(r, !row.isSelected());
        break;
    // Only adds to the selection: rows marked earlier stay marked even when they have no text.
    case BulkSelection::WithFreeText:
        if (unmarked && (!row.freeText.isEmpty() || (subjectsShown && !row.subject.isEmpty())))
            mark(r, true);
        break;
    case BulkSelection::None:
        if (row.isSelected())
            mark(r, false);
        break;
    }
}

void PictureSelection::SelectByStrings(const QStringList& strings, bool startsWith) {
    const int was = selectedCount();
    // Lowered once for all rows. If only empty strings were given, nothing matches and the report
    // says that no pictures were found.
    const QStringList lower = lowerStrings(strings);
    {
        const SessionRows::Batch batch(m_rows);
        for (int r = 0; r < m_rows.count(); ++r) {
            const PictureRow& row = m_rows.row(r);
            if (row.selection == SelectionMark::None &&
                matchesAny(row.currentName, lower, startsWith))
                mark(r, true);
        }
    }
    ReportSelection(was, BulkSelection::All);
}

// Invert is reported without looking at the counts, and None depends only on whether something was
// selected before. The other kinds compare both counts: 3 then 5 gives "2 pictures added to
// current selection", 0 then 2 gives "2 pictures selected", and 3 then 3 is refused in red with
// the error sound.
void PictureSelection::ReportSelection(int was, BulkSelection kind) {
    const int now = selectedCount();
    const auto inform = [this](const QString& message) {
        m_prompts.status(message, 0, 5, StatusColour::Black);
    };
    const auto refuse = [this](const QString& message) {
        m_prompts.status(message, 0, 5, StatusColour::Red);
        m_prompts.errorSound();
    };
    if (kind == BulkSelection::Invert)
        inform(text(305, "Selection has been turned around"));
    else if (kind == BulkSelection::None && was > 0)
        inform(text(307, "Selection is cleared, make a new selection"));
    else if (kind == BulkSelection::None)
        refuse(text(306, "No pictures selected, make a new selection"));
    else if (now == was && was > 0)
        refuse(text(309, "No pictures found to add to current selection"));
    else if (now == was)
        refuse(text(308, "No pictures found to select"));
    else if (was > 0)
        inform(QString::number(now - was) + text(311, " pictures added to current selection"));
    else
        inform(QString::number(now - was) + text(310, " pictures selected"));
}

CheckedRowSearch PictureSelection::FindNextCheckedRow(int current, Direction direction,
                                                      bool emptyOnly, bool withTextOnly) const {
    CheckedRowSearch search;
    const int step = static_cast<int>(direction);
    // The enum value is the step, -1 or 1, and the walk starts beside current, so current itself
    // is not examined. With current -1, Next begins at row 0 while Previous ends at once with row
    // -1.
    for (int r = current + step; r >= 0 && r < list().count(); r += step) {
        const PictureRow& row = list().row(r);
        if (!row.isSelected())
            continue;
        const bool hasText = !row.freeText.isEmpty();
        if (emptyOnly && hasText) {
            ++search.filledPassed;
            continue;
        }
        if (withTextOnly && !hasText)
            continue;
        search.row = r;
        break;
    }
    return search;
}

int PictureSelection::CountSelectedToPicture(int row) const {
    int count = 0;
    // Both bounds are needed: a negative row gives 0, and a row past the end counts the whole
    // list.
    for (int r = 0; r <= row && r < list().count(); ++r)
        count += list().row(r).isSelected() ? 1 : 0;
    return count;
}

bool PictureSelection::SelectedWithFreeTextFound() const {
    const QList<PictureRow>& rows = list().rows();
    return std::any_of(rows.cbegin(), rows.cend(), [](const PictureRow& row) {
        return row.isSelected() && !row.freeText.isEmpty();
    });
}

bool PictureSelection::AllSelectedWithFreeText(bool checkSubject, bool storageOn,
                                               int subjectPosition) const {
    const bool subjects = checkSubject && storageOn && subjectPosition > 0;
    const QList<PictureRow>& rows = list().rows();
    // Searches for one unmarked picture that would be left out despite its text, so the result is
    // also true for an empty list.
    return std::none_of(rows.cbegin(), rows.cend(), [subjects](const PictureRow& row) {
        return row.selection == SelectionMark::None && !row.markedForDeletion &&
               (!row.freeText.isEmpty() || (subjects && !row.subject.isEmpty()));
    });
}

} // namespace tessaro
