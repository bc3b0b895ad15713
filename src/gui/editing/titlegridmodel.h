#pragma once

#include <QAbstractTableModel>

#include <array>

namespace tessaro {

class PictureList;
class SessionRows;

// The title grid's view of the session's rows: ten text columns, the last three hidden, and the
// thumbnail column, shown only with thumbnails. The columns keep their numbers; the grid moves the
// subject and free-text columns, and the thumbnails before the current title, on screen. It
// follows every change the rows announce.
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
        Thumbnail, // drawn from the picture, no text
        ColumnCount
    };
    // What the grid draws besides the texts.
    enum Role {
        MarkRole = Qt::UserRole, // the SelectionMark of the row, as int
        MarkedForDeletionRole,   // bool
        PathRole,                // the picture's path in the session folder
    };

    explicit TitleGridModel(const SessionRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    using Widths = std::array<int, ColumnCount>;

    // The design width of a column; hidden columns are 0 wide.
    static int designWidth(int column, bool subjectsShown);
    // The widths of the columns: the design width, or what a shown column needs to show its
    // title or its texts whole when that is more. The current title and the free text share the
    // room the grid has beyond its normal width in proportion to their design widths.
    static Widths columnWidths(const Widths& needed, int extraRoom, bool subjectsShown);

private:
    void reload();
    void rowsChanged(int first, int last);
    QString cellText(int row, int column) const;
    const PictureList& m_list;
    const SessionRows& m_rows;
};

} // namespace tessaro
