#include "gui/titles/elementorderstrip.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>

#include <numeric>

namespace tessaro {

ElementOrderStrip::ElementOrderStrip(QTableWidget& grid)
    : QObject(&grid)
    , m_grid(grid)
    , m_viewport(grid.viewport()) {
    m_grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid.setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid.setDragEnabled(false);
    m_grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_viewport->installEventFilter(this);
}

// The slots are shown even when the order is incomplete; the result only tells the caller so.
bool ElementOrderStrip::setOrder(QStringView order) {
    m_table = FillSGElementOrder(order);
    showSlots();
    return IsCompleteElementOrder(m_table);
}

void ElementOrderStrip::showSlots() {
    const QStringList names = ElementSlotNames(m_table);
    for (int column = 0; column < names.size(); ++column) {
        auto* cell = new QTableWidgetItem(names.at(column));
        cell->setTextAlignment(Qt::AlignCenter);
        // The whole name, for a caption that the strip's room cuts short.
        cell->setToolTip(names.at(column));
        // The table takes ownership of the new item and deletes the one it replaces.
        m_grid.setItem(0, column, cell);
    }
    fitColumns();
}

// With captions 30, 50 and 20 and room 130, the spare 30 is shared out: the columns end at 40, 100
// and 130, giving widths 40, 60 and 30. With room 50 they end at 15, 40 and 50, giving 15, 25 and
// 10. If the captions need nothing, the list is empty, which also avoids a division by zero.
QList<int> ElementOrderStrip::columnWidths(const QList<int>& captionWidths, int room) {
    const qint64 needed = std::accumulate(captionWidths.cbegin(), captionWidths.cend(), qint64(0));
    const qsizetype count = captionWidths.size();
    QList<int> widths;
    qint64 reached = 0;
    int given = 0;
    for (qsizetype column = 0; column < count && needed > 0; ++column) {
        // Each column ends where its share of the whole ends, so rounding never leaves the last
        // column short or long.
        reached += captionWidths.at(column);
        const qint64 end = needed <= room ? reached + (room - needed) * (column + 1) / count
                                          : room * reached / needed;
        // A column's width is the distance between two rounded ends, so captions 10, 10, 10 in
        // room 32 give 10, 11 and 11.
        widths.append(int(end) - given);
        given = int(end);
    }
    return widths;
}

// A caption needs its text, the item margins on both sides and the grid line. Captions that do
// not fit at the grid's font get a smaller one, down to the smallest that is still read easily.
void ElementOrderStrip::fitColumns() {
    const int room = m_grid.viewport()->width();
    // Each fit starts again from the grid's own font, so captions grow back when the strip gets
    // wider. From 8 points the steps are 7.5, 7 and 6.5, where shrinking stops even if the
    // captions are still too wide.
    QFont font = m_grid.font();
    QList<int> captions = captionWidths(font);
    while (std::accumulate(captions.cbegin(), captions.cend(), 0) > room &&
           font.pointSizeF() - kFontStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kFontStep);
        captions = captionWidths(font);
    }
    for (int column = 0; column < m_grid.columnCount(); ++column) {
        if (QTableWidgetItem* cell = m_grid.item(0, column))
            cell->setFont(font);
    }
    const QList<int> widths = columnWidths(captions, room);
    for (qsizetype column = 0; column < widths.size(); ++column)
        m_grid.setColumnWidth(int(column), widths.at(column));
}

QList<int> ElementOrderStrip::captionWidths(const QFont& font) const {
    const int margin =
        m_grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_grid) + 1;
    const QFontMetrics metrics(font);
    QList<int> captions;
    for (int column = 0; column < m_grid.columnCount(); ++column) {
        // A column without an item counts as an empty caption and still gets its margins.
        const QTableWidgetItem* cell = m_grid.item(0, column);
        const QString caption = cell ? cell->text() : QString();
        captions.append(metrics.horizontalAdvance(caption) + 2 * margin + 1);
    }
    return captions;
}

// Presses, moves and releases on the grid's cells make the drag; a release anywhere but on
// another cell of this grid leaves the order alone. The viewport is known by its address alone:
// it is destroyed before the strip, after the rest of the grid, and sends events meanwhile.
bool ElementOrderStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        fitColumns();
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_sourceColumn = m_grid.columnAt(mouse->position().toPoint().x());
        m_pressPosition = mouse->position().toPoint();
        m_dragging = false;
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_sourceColumn < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if (!m_dragging &&
            (mouse->position().toPoint() - m_pressPosition).manhattanLength() >= kDragThreshold) {
            m_dragging = true;
            m_grid.viewport()->setCursor(Qt::DragMoveCursor);
        }
        return m_dragging;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool wasDragging = m_dragging;
        if (wasDragging)
            drop(mouse->position().toPoint());
        endDrag();
        return wasDragging;
    }
    default:
        return false;
    }
}

void ElementOrderStrip::drop(QPoint position) {
    // columnAt() looks at x only, so a release above or below the strip must be ruled out here.
    if (!m_grid.viewport()->rect().contains(position))
        return;
    const int destination = m_grid.columnAt(position.x());
    if (destination < 0 || destination == m_sourceColumn)
        return;
    // Columns count from 0 but the table's slots from 1: dragging the first element onto the third
    // cell passes 1 and 3.
    RearrangeElOrTable(m_table, m_sourceColumn + 1, destination + 1);
    showSlots();
    m_grid.setCurrentCell(0, destination);
    emit orderChanged();
}

void ElementOrderStrip::endDrag() {
    m_sourceColumn = -1;
    m_dragging = false;
    m_grid.viewport()->unsetCursor();
}

} // namespace tessaro
