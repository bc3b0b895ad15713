#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace tessaro {

class ThumbnailStore;
struct TitleGridLook;

// Draws the cells of the title grid: the number column in the theme's fixed-cell colour, rows in
// alternating greys, the current row in the theme's current-row colour, the selection column as
// an icon and the free text of pictures marked for deletion in italics.
class TitleGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Texts keep this distance from the cell's sides.
    static constexpr int kTextMargin = 3;

    TitleGridDelegate(const TitleGridLook& look, QObject* parent);

    // Where the thumbnails come from; null while the grid shows none.
    void setThumbnails(ThumbnailStore* store);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The width of a cell that shows the text whole between its margins.
    static int cellWidthFor(const QFontMetrics& metrics, const QString& text);
    // The text colour of a cell that is not in the header.
    static QColor textColour(const TitleGridLook& look, bool currentRow, int column);
    // The background of a cell that is not in the header.
    static QColor background(const TitleGridLook& look, bool currentRow, int row, int column);

private:
    void paintText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   bool currentRow) const;

    void paintThumbnail(QPainter& painter, const QRect& cell, const QModelIndex& index) const;

    const TitleGridLook& m_look;
    QPointer<ThumbnailStore> m_thumbnails; // forgotten when the store goes
};

} // namespace tessaro
