#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

// The mark in a row's selection column.
enum class SelectionMark {
    None,     // ""    not selected
    Selected, // ">>i" selected
    Failed,   // ">"   selected, its new title failed the last test
    Passed,   // ">>"  passed the last test while failed titles are corrected; not selected
};

// The mark as the grid shows it and the title file stores it.
QString selectionMarkText(SelectionMark mark);
// The mark a text stands for; any other text is no mark.
SelectionMark selectionMarkFromText(QStringView text);

// What the free-text column shows for a picture marked for deletion.
QString markedForDeletionText();

// One picture of the session. Its number in the grid is its index + 1.
struct PictureRow {
    SelectionMark selection = SelectionMark::None;
    QString currentName; // file name with extension
    QString subject;     // subject text, empty for none
    QString freeText;    // the marker text while marked for deletion
    QString prefix;      // the picture's own prefix
    QString suffix;      // the picture's own suffix
    int errorCode = 0;   // of the last title test, 0 to 6
    qint32 subjectNumber = -1;
    bool markedForDeletion = false;

    // Marked ">>i" or ">".
    bool isSelected() const;

    bool operator==(const PictureRow&) const = default;
};

// How Stage 2 was being used when a row's record was last written.
enum class EditMode { None, All, Single };

// The picture list of a session: one row per picture, in the order of the folder scan, and the
// values kept with it. Rows are counted from 0: row i is record i of the title file and is shown
// as picture number i + 1 (the grid's title row is not part of the list).
class PictureList {
public:
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const PictureRow& row(int index) const { return m_rows.at(index); }
    PictureRow& row(int index) { return m_rows[index]; }
    const QList<PictureRow>& rows() const { return m_rows; }

    void clearRows() { m_rows.clear(); }
    void reserve(int rows) { m_rows.reserve(rows); }
    void append(PictureRow row) { m_rows.append(std::move(row)); }

    // The free text of every row, in row order (empty ones included).
    QStringList freeTexts() const;
    // Rows marked ">>i" or ">".
    int selectedCount() const;
    // Some row is marked ">": its title failed the last test.
    bool errorRowsMarked() const;

    // The title file existed when the session was opened (or was just converted).
    bool resumed() const { return m_resumed; }
    void setResumed(bool resumed) { m_resumed = resumed; }
    // Stored rows whose picture was gone when the session was resumed.
    int missingCount() const { return m_missingCount; }
    void setMissingCount(int count) { m_missingCount = count; }
    // The row being edited in Stage 2 when its record was last written, -1 for none.
    int editRow() const { return m_editRow; }
    EditMode editMode() const { return m_editMode; }
    void setEdit(int row, EditMode mode);
    // Some stored row was marked ">".
    bool errorRows() const { return m_errorRows; }
    void setErrorRows(bool found) { m_errorRows = found; }
    // Some stored row named a subject number beyond the end of the subject file.
    bool lostSubjects() const { return m_lostSubjects; }
    void setLostSubjects(bool lost) { m_lostSubjects = lost; }
    // Pictures of the folder left out of the list because their names are not valid UTF-8.
    int undecodableCount() const { return m_undecodableCount; }
    void setUndecodableCount(int count) { m_undecodableCount = count; }

private:
    QList<PictureRow> m_rows;
    bool m_resumed = false;
    int m_missingCount = 0;
    int m_editRow = -1;
    EditMode m_editMode = EditMode::None;
    bool m_errorRows = false;
    bool m_lostSubjects = false;
    int m_undecodableCount = 0;
};

} // namespace tessaro
