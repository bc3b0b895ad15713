/*
 * Converts between the order string and the table behind the order grid. FillSGElementOrder gives
 * each code a row, RearrangeElOrTable moves elements by changing slot numbers only, and
 * ElementOrderString reads the rows back by slot. Rows never change places in the array, so after
 * a move a row's index no longer tells its slot; readers go through inSlot.
 */
#include "core/titles/elementorder.h"

#include "core/shell/language.h"

#include <algorithm>

namespace tessaro {
namespace {

// The pointer leads into the caller's table and is valid only as long as that table; it is null
// when no row holds the slot.
const ColRec* inSlot(const ElementOrderTable& table, int slot) {
    const auto it = std::find_if(table.cbegin(), table.cend(),
                                 [slot](const ColRec& col) { return col.ColCol == slot; });
    return it == table.cend() ? nullptr : &*it;
}

} // namespace

QString ElementDisplayName(QChar code) {
    switch (code.unicode()) {
    case u'P':
        return text(183, "Prefix");
    case u'D':
        return text(184, "Date/Time");
    case u'N':
        return text(185, "Number");
    case u'F':
        return text(186, "Free text");
    case u'S':
        return text(187, "Suffix");
    case u'E':
        return text(229, "Exif tags");
    default:
        return {};
    }
}

QString ElementIndexError() {
    return QStringLiteral("Error in GetElementIndex");
}

// The slot is recorded even when the position lies outside the string. Code and name then stay
// empty, which is how IsCompleteElementOrder notices an order string that is too short.
ColRec GetElementIndex(QStringView order, int position) {
    ColRec col;
    col.ColCol = position;
    if (position >= 1 && position <= order.size()) {
        const QChar code = order[position - 1];
        col.ColFirstChar = code;
        col.ColEl = ElementDisplayName(code);
    }
    return col;
}

ElementOrderTable FillSGElementOrder(QStringView order) {
    ElementOrderTable table;
    for (int position = 1; position <= kElementCount; ++position)
        table[position - 1] = GetElementIndex(order, position);
    return table;
}

bool IsCompleteElementOrder(const ElementOrderTable& table) {
    return std::none_of(table.cbegin(), table.cend(),
                        [](const ColRec& col) { return col.ColEl.isEmpty(); });
}

// Equal or out-of-range slots leave the table untouched. Moving slot 5 to 2 in "PDNFES" pushes
// slots 2, 3 and 4 up by one and gives "PEDNFS"; the slots remain a permutation of 1 to 6.
void RearrangeElOrTable(ElementOrderTable& table, int source, int destination) {
    if (source == destination || source < 1 || source > kElementCount || destination < 1 ||
        destination > kElementCount)
        return;
    const auto dragged = std::find_if(table.begin(), table.end(),
                                      [source](const ColRec& col) { return col.ColCol == source; });
    if (dragged == table.end())
        return;
    const int low = std::min(source, destination);
    const int high = std::max(source, destination);
    const int shift = destination < source ? 1 : -1;
    for (ColRec& col : table) {
        // The dragged row is told apart by address, since its own slot is an end of the range and
        // would be shifted as well.
        if (&col != &*dragged && col.ColCol >= low && col.ColCol <= high)
            col.ColCol += shift;
    }
    dragged->ColCol = destination;
}

QString ElementOrderString(const ElementOrderTable& table) {
    QString order;
    for (int slot = 1; slot <= kElementCount; ++slot) {
        if (const ColRec* col = inSlot(table, slot))
            order += col->ColFirstChar;
    }
    return order;
}

QStringList ElementSlotNames(const ElementOrderTable& table) {
    QStringList names;
    for (int slot = 1; slot <= kElementCount; ++slot) {
        const ColRec* col = inSlot(table, slot);
        // An unoccupied slot still adds an empty name, so the list keeps six entries and its index
        // matches the grid cell; ElementOrderString skips such a slot instead.
        names.append(col ? col->ColEl : QString());
    }
    return names;
}

} // namespace tessaro
