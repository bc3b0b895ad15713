#pragma once

#include <QAbstractTableModel>

namespace tessaro {

class PictureList;

// The title grid's view of the picture list: ten text columns, the last three hidden. The
// columns keep their numbers; the grid moves the subject and free-text columns on screen.
class TitleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Number,
        Selection,
        CurrentTitle,
        Subject,
        FreeText,
        Prefix,
        Suffix,
        ErrorCode,
        SubjectNumber,
        DeletionMark,
        ColumnCount
    };
    // What the grid draws besides the texts.
    enum Role {
        MarkRole = Qt::UserRole, // the SelectionMark of the row, as int
        MarkedForDeletionRole,   // bool
    };

    explicit TitleGridModel(const PictureList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The list was refilled.
    void reload();
    // One row changed.
    void rowChanged(int row);
    // Rows first to last changed.
    void rowsChanged(int first, int last);

    // The design width of a column; hidden columns are 0 wide.
    static int designWidth(int column, bool subjectsShown);

private:
    QString cellText(int row, int column) const;
    const PictureList& m_list;
};

} // namespace tessaro
