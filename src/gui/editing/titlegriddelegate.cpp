#include "gui/editing/titlegriddelegate.h"

#include "gui/editing/markericons.h"
#include "gui/editing/titlegridlook.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/contrast.h"
#include "gui/viewing/thumbnailstore.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tessaro {
namespace {

// Gives -1 when the view has no current cell or the widget is no item view; no valid index has
// that row, so nothing is then drawn as current.
int currentRowOf(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->currentIndex().row() : -1;
}

} // namespace

TitleGridDelegate::TitleGridDelegate(const TitleGridLook& look, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_look(look) {}

void TitleGridDelegate::setThumbnails(ThumbnailStore* store) {
    m_thumbnails = store;
}

// A text 50 pixels wide needs 56, which leaves exactly 50 once paintText takes off both margins,
// so nothing is elided.
int TitleGridDelegate::cellWidthFor(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 2 * kTextMargin;
}

QColor TitleGridDelegate::background(const TitleGridLook& look, bool currentRow, int row,
                                     int column) {
    if (column == TitleGridModel::Number)
        return look.theme.fixedCells;
    if (currentRow)
        return look.theme.currentRow;
    // Picture numbers count from 1: row 0 shows the odd picture number 1.
    const ThemeSurfaces& surfaces = look.theme.surfaces;
    return row % 2 == 0 ? surfaces.oddRow : surfaces.evenRow;
}

// While Stage 1 is locked the texts are greyed, except on the current row, and still readable.
QColor TitleGridDelegate::textColour(const TitleGridLook& look, bool currentRow, int column) {
    const ThemeSurfaces& surfaces = look.theme.surfaces;
    if (column == TitleGridModel::Number) {
        // The numbers stay readable on the dark fixed-cell colours of some themes.
        const QColor ink = plainInkOn(look.theme.fixedCells);
        return look.stage1Enabled ? ink : greyedOn(ink, {look.theme.fixedCells});
    }
    if (currentRow)
        return surfaces.highlightedText;
    return look.stage1Enabled ? surfaces.rowText
                              : greyedOn(surfaces.rowText, {surfaces.oddRow, surfaces.evenRow});
}

void TitleGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool current = index.row() == currentRowOf(option);
    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, background(m_look, current, index.row(), index.column()));
    if (index.column() == TitleGridModel::Selection) {
        const auto mark = static_cast<SelectionMark>(index.data(TitleGridModel::MarkRole).toInt());
        drawMarkerIcon(
            *painter, cell,
            markerIcon(mark, m_look.editing, m_look.correctionMode, m_look.stage1Enabled));
    } else if (index.column() == TitleGridModel::Thumbnail) {
        paintThumbnail(*painter, cell, index);
    } else {
        paintText(*painter, option, index, current);
    }
    painter->setPen(m_look.theme.surfaces.gridLine);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

// Only a thumbnail already made is drawn, centred in its cell; painting never waits for one.
void TitleGridDelegate::paintThumbnail(QPainter& painter, const QRect& cell,
                                       const QModelIndex& index) const {
    if (!m_thumbnails)
        return;
    QImage image = m_thumbnails->find(index.data(TitleGridModel::PathRole).toString());
    if (image.isNull())
        return;
    // The store makes thumbnails in device pixels of the screen the grid is on.
    image.setDevicePixelRatio(painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    const QSizeF shown = image.deviceIndependentSize();
    const QPointF at(cell.x() + (cell.width() - shown.width()) / 2,
                     cell.y() + (cell.height() - shown.height()) / 2);
    painter.drawImage(at, image);
}

void TitleGridDelegate::paintText(QPainter& painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, bool currentRow) const {
    QFont font = option.font;
    font.setItalic(index.column() == TitleGridModel::FreeText &&
                   index.data(TitleGridModel::MarkedForDeletionRole).toBool());
    painter.setFont(font);
    painter.setPen(textColour(m_look, currentRow, index.column()));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const int flags =
        alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect area = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // Measured with the font set above, since italics can change the width.
    const QString shown =
        QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, area.width());
    painter.drawText(area, flags, shown);
}

} // namespace tessaro
