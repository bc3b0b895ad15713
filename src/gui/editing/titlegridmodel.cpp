#include "gui/editing/titlegridmodel.h"

#include "core/shell/language.h"
#include "core/startup/sessionrows.h"

#include <QDir>

#include <algorithm>

namespace tessaro {

TitleGridModel::TitleGridModel(const SessionRows& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(rows.list())
    , m_rows(rows) {
    connect(&rows, &SessionRows::rowsChanged, this, &TitleGridModel::rowsChanged);
    connect(&rows, &SessionRows::refilled, this, &TitleGridModel::reload);
}

int TitleGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.count();
}

int TitleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TitleGridModel::cellText(int row, int column) const {
    const PictureRow& r = m_list.row(row);
    switch (column) {
    case Number:
        return QString::number(row + 1);
    case Selection:
        return selectionMarkText(r.selection);
    case CurrentTitle:
        return r.currentName;
    case Subject:
        return r.subject;
    case FreeText:
        return r.freeText;
    case Prefix:
        return r.prefix;
    case Suffix:
        return r.suffix;
    case ErrorCode:
        return QString::number(r.errorCode);
    case SubjectNumber:
        return QString::number(r.subjectNumber);
    case DeletionMark:
        return r.markedForDeletion ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

QVariant TitleGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.count())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == MarkRole)
        return static_cast<int>(m_list.row(index.row()).selection);
    if (role == MarkedForDeletionRole)
        return m_list.row(index.row()).markedForDeletion;
    if (role == PathRole)
        return QDir(m_rows.folder()).filePath(m_list.row(index.row()).currentName);
    if (role == Qt::TextAlignmentRole && index.column() == Number)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TitleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        return QStringLiteral(" #");
    case Selection:
        return QStringLiteral("Sel");
    case CurrentTitle:
        return text(40, "Current title");
    case Subject:
        return text(42, "Subject");
    case FreeText:
        return text(41, "Free text element of new title");
    case Prefix:
        return text(243, "Prefix");
    case Suffix:
        return text(244, "Suffix");
    }
    return {};
}

// The rows live outside the model, so nothing changes between the two calls; they make views drop
// their indexes and read the cells again.
void TitleGridModel::reload() {
    beginResetModel();
    endResetModel();
}

void TitleGridModel::rowsChanged(int first, int last) {
    // An empty range, or one that ends past the last row, is dropped whole. Otherwise the full
    // width of the rows is announced, since the signal does not say which column changed.
    if (first <= last && last < rowCount())
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

TitleGridModel::Widths TitleGridModel::columnWidths(const Widths& needed, int extraRoom,
                                                    bool subjectsShown) {
    Widths widths{};
    for (int column = 0; column < ColumnCount; ++column) {
        const int design = designWidth(column, subjectsShown);
        // A design width of 0 means hidden and wins over the needed width: a hidden subject column
        // that needs 90 still gets 0.
        widths[column] = design > 0 ? std::max(design, needed[column]) : 0;
    }
    const int title = designWidth(CurrentTitle, subjectsShown);
    // With the subject shown and 100 pixels to spare, the title gets 100 * 116 / (116 + 270) = 30,
    // rounded down, and the free text 70. With the subject hidden it is 116 of 466, so 24 and 76.
    // The product comes first because the integer quotient alone would be 0. Negative room counts
    // as 0.
    const int titleShare =
        std::max(0, extraRoom) * title / (title + designWidth(FreeText, subjectsShown));
    widths[CurrentTitle] += titleShare;
    // The free text takes the remainder rather than a rounded share of its own, so no pixel is
    // lost.
    widths[FreeText] += std::max(0, extraRoom) - titleShare;
    return widths;
}

int TitleGridModel::designWidth(int column, bool subjectsShown) {
    switch (column) {
    case Number:
        return 30;
    case Selection:
        return 22;
    case CurrentTitle:
        return 116;
    case Subject:
        return subjectsShown ? 80 : 0;
    case FreeText:
        return subjectsShown ? 270 : 350; // takes over the subject's width while it is hidden
    case Prefix:
    case Suffix:
        return 100;
    }
    return 0;
}

} // namespace tessaro
