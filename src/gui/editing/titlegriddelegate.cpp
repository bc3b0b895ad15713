/*
 * Paints the body cells of the title grid itself, without the style's selection highlight or focus
 * frame. For a cell, paint fills the background, then draws either the marker icon or the text,
 * and finishes with two grid lines. Colours and workflow flags are read from a shared look at each
 * paint, so the look must outlive the delegate, and a change to it shows only after a repaint.
 */
#include "gui/editing/titlegriddelegate.h"

#include "gui/editing/markericons.h"
#include "gui/editing/titlegridlook.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/contrast.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tessaro {
namespace {

const QColor kGridLine{0xC0, 0xC0, 0xC0};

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

// A text 50 pixels wide needs 56, which leaves exactly 50 once paintText takes off both margins,
// so nothing is elided.
int TitleGridDelegate::cellWidthFor(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 2 * kTextMargin;
}

QColor TitleGridDelegate::background(const TitleGridLook& look, bool currentRow, int row,
                                     int column) {
    // Tested before the current row, so the number column keeps its colour there too.
    if (column == TitleGridModel::Number)
        return look.theme.fixedCells;
    if (currentRow)
        return look.theme.currentRow;
    // Picture numbers count from 1: row 0 shows the odd picture number 1.
    return row % 2 == 0 ? ThemeColours::oddRow : ThemeColours::evenRow;
}

QColor TitleGridDelegate::textColour(const TitleGridLook& look, bool currentRow, int column) {
    // The numbers stay readable on the dark fixed-cell colours of some themes.
    if (column == TitleGridModel::Number && plainInkOn(look.theme.fixedCells) == Qt::white)
        return look.stage1Enabled ? Qt::white : Qt::lightGray;
    // With Stage 1 disabled, the current row's texts stay black, but its number is dimmed like
    // those of the other rows.
    if ((currentRow && column != TitleGridModel::Number) || look.stage1Enabled)
        return Qt::black;
    return Qt::gray;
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
    } else {
        paintText(*painter, option, index, current);
    }
    // Drawn last, because the fill covers the whole cell including its right and bottom edges.
    painter->setPen(kGridLine);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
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
