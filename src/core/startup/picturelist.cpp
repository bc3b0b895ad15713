/*
 * Translates selection marks to and from their stored text and answers questions about the rows of
 * a session's picture list. The counts are worked out from the rows on each call, so they follow
 * changes made through the mutable row access.
 */
#include "core/startup/picturelist.h"

#include "core/shell/language.h"

#include <algorithm>

namespace tessaro {

QString selectionMarkText(SelectionMark mark) {
    switch (mark) {
    case SelectionMark::Selected:
        return QStringLiteral(">>i");
    case SelectionMark::Failed:
        return QStringLiteral(">");
    case SelectionMark::Passed:
        return QStringLiteral(">>");
    case SelectionMark::None:
        break;
    }
    return {};
}

SelectionMark selectionMarkFromText(QStringView text) {
    for (SelectionMark mark :
         {SelectionMark::Selected, SelectionMark::Failed, SelectionMark::Passed}) {
        // Compares the whole text, so ">" is not taken for the start of ">>" or ">>i" and the
        // order of the marks does not matter.
        if (text == selectionMarkText(mark))
            return mark;
    }
    return SelectionMark::None;
}

QString markedForDeletionText() {
    return text(776, "[Marked for deletion]");
}

bool PictureRow::isSelected() const {
    return selection == SelectionMark::Selected || selection == SelectionMark::Failed;
}

QStringList PictureList::freeTexts() const {
    QStringList texts;
    texts.reserve(m_rows.size());
    for (const PictureRow& row : m_rows)
        texts.append(row.freeText);
    return texts;
}

int PictureList::selectedCount() const {
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const PictureRow& row) { return row.isSelected(); }));
}

// Looks at the rows as they are now, unlike errorRows(), which returns a flag set from outside.
bool PictureList::errorRowsMarked() const {
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const PictureRow& row) {
        return row.selection == SelectionMark::Failed;
    });
}

void PictureList::setEdit(int row, EditMode mode) {
    // Without an edit mode the row is forced to -1: setEdit(5, EditMode::None) stores -1, not 5.
    m_editRow = mode == EditMode::None ? -1 : row;
    m_editMode = mode;
}

} // namespace tessaro
