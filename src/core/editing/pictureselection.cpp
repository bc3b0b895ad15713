#include "core/editing/pictureselection.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"
#include "core/text/textcase.h"

#include <algorithm>

namespace tessaro {
namespace {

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
        if (!string.isEmpty())
            result.append(lowerCase(string));
    }
    return result;
}

} // namespace

PictureSelection::PictureSelection(PictureList& list, SessionTitleFile& titleFile,
                                   UserPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_titleFile(titleFile)
    , m_prompts(prompts) {}

int PictureSelection::selectedCount() const {
    return m_list.selectedCount();
}

void PictureSelection::Refilled() {
    emit listRefilled();
    emit selectedCountChanged(selectedCount());
}

void PictureSelection::mark(int row, bool on, bool& writing) {
    m_list.row(row).selection = on ? SelectionMark::Selected : SelectionMark::None;
    if (writing)
        writing = m_titleFile.UpdateFSGTitleRec(row, false, false);
}

void PictureSelection::announce(int first, int last) {
    if (first <= last)
        emit rowsChanged(first, last);
    emit selectedCountChanged(selectedCount());
}

void PictureSelection::SetSelected(int row, bool on) {
    bool writing = true;
    mark(row, on, writing);
    announce(row, row);
}

void PictureSelection::ToggleSelected(int row, bool extend) {
    bool writing = true;
    mark(row, !m_list.row(row).isSelected(), writing);
    if (!extend || selectedCount() == 0) {
        announce(row, row);
        return;
    }
    // The next selected row below, going on from the top after the last row; the clicked row
    // itself when it is the only one.
    const int rows = m_list.count();
    int found = row;
    for (int step = 1; step < rows; ++step) {
        const int candidate = (row + step) % rows;
        if (m_list.row(candidate).isSelected()) {
            found = candidate;
            break;
        }
    }
    const int first = std::min(row, found);
    const int last = std::max(row, found);
    for (int r = first; r <= last; ++r) {
        if (!m_list.row(r).isSelected())
            mark(r, true, writing);
    }
    announce(first, last);
}

void PictureSelection::BulkSelect(BulkSelection kind, bool subjectsShown) {
    const int was = selectedCount();
    bool writing = true;
    for (int r = 0; r < m_list.count(); ++r) {
        const PictureRow& row = m_list.row(r);
        const bool unmarked = row.selection == SelectionMark::None;
        switch (kind) {
        case BulkSelection::All:
            if (unmarked)
                mark(r, true, writing);
            break;
        case BulkSelection::Invert:
            mark(r, !row.isSelected(), writing);
            break;
        case BulkSelection::WithFreeText:
            if (unmarked && (!row.freeText.isEmpty() || (subjectsShown && !row.subject.isEmpty())))
                mark(r, true, writing);
            break;
        case BulkSelection::None:
            if (row.isSelected())
                mark(r, false, writing);
            break;
        }
    }
    announce(0, m_list.count() - 1);
    ReportSelection(was, kind);
}

void PictureSelection::SelectByStrings(const QStringList& strings, bool startsWith) {
    const int was = selectedCount();
    const QStringList lower = lowerStrings(strings);
    bool writing = true;
    for (int r = 0; r < m_list.count(); ++r) {
        const PictureRow& row = m_list.row(r);
        if (row.selection == SelectionMark::None && matchesAny(row.currentName, lower, startsWith))
            mark(r, true, writing);
    }
    announce(0, m_list.count() - 1);
    ReportSelection(was, BulkSelection::All);
}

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
    for (int r = current + step; r >= 0 && r < m_list.count(); r += step) {
        const PictureRow& row = m_list.row(r);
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
    for (int r = 0; r <= row && r < m_list.count(); ++r)
        count += m_list.row(r).isSelected() ? 1 : 0;
    return count;
}

bool PictureSelection::SelectedWithFreeTextFound() const {
    const QList<PictureRow>& rows = m_list.rows();
    return std::any_of(rows.cbegin(), rows.cend(), [](const PictureRow& row) {
        return row.isSelected() && !row.freeText.isEmpty();
    });
}

bool PictureSelection::AllSelectedWithFreeText(bool checkSubject, bool storageOn,
                                               int subjectPosition) const {
    const bool subjects = checkSubject && storageOn && subjectPosition > 0;
    const QList<PictureRow>& rows = m_list.rows();
    return std::none_of(rows.cbegin(), rows.cend(), [subjects](const PictureRow& row) {
        return row.selection == SelectionMark::None && !row.markedForDeletion &&
               (!row.freeText.isEmpty() || (subjects && !row.subject.isEmpty()));
    });
}

} // namespace tessaro
