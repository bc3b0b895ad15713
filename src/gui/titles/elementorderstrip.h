#pragma once

#include "core/titles/elementorder.h"

#include <QList>
#include <QObject>
#include <QPoint>

class QFont;
class QTableWidget;

namespace tessaro {

// Drives the one-row element order grid: shows the six elements in slot order, each cell wide
// enough for its caption, and lets the user drag one onto another cell of the same grid, which
// moves it to that slot.
class ElementOrderStrip : public QObject {
    Q_OBJECT
public:
    // A press becomes a drag once the pointer has moved this far.
    static constexpr int kDragThreshold = 4;
    // Captions too long for the strip are shown smaller in these steps, down to this size.
    static constexpr qreal kFontStep = 0.5;
    static constexpr qreal kSmallestPoints = 6.5;

    explicit ElementOrderStrip(QTableWidget& grid);

    // Fills the slots from an order string; false when it holds something else than the six
    // element codes (the unknown slots then show no name).
    bool setOrder(QStringView order);
    QString order() const { return ElementOrderString(m_table); }

    // Column widths over the room that show every caption whole: each column as wide as its
    // caption, the rest shared out evenly; short of room, each gives up its share of the lack.
    static QList<int> columnWidths(const QList<int>& captionWidths, int room);

signals:
    // An element was dropped on another slot.
    void orderChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSlots();
    void fitColumns();
    // The width each caption needs in the given font.
    QList<int> captionWidths(const QFont& font) const;
    void drop(QPoint position);
    void endDrag();

    QTableWidget& m_grid;
    QObject* m_viewport;
    ElementOrderTable m_table{};
    int m_sourceColumn = -1;
    QPoint m_pressPosition;
    bool m_dragging = false;
};

} // namespace tessaro
