#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The order of the six title elements. The order string holds one code per slot: P prefix,
// D date/time, N number, F free text, S suffix, E Exif tags.
namespace tessaro {

inline constexpr QStringView kElementCodes = u"PDNFES";
inline constexpr int kElementCount = 6;

// The element's name as the order grid shows it; empty for a character that is no code.
QString ElementDisplayName(QChar code);

// One element of the order grid: its code, its name and the slot (1 to 6) it occupies now.
struct ColRec {
    QString ColFirstChar;
    QString ColEl;
    int ColCol = 0;

    bool operator==(const ColRec&) const = default;
};

// The six elements, in the order of the order string the grid was filled from.
using ElementOrderTable = std::array<ColRec, kElementCount>;

// The report for an order string holding something else than the six codes.
QString ElementIndexError();

// The code at a position (1 to 6) of the order string and its name; the name is empty when
// the character there is no element code.
ColRec GetElementIndex(QStringView order, int position);

// The table for an order string: element i takes slot i.
ElementOrderTable FillSGElementOrder(QStringView order);
// Every slot holds a known element (else ElementIndexError is reported).
bool IsCompleteElementOrder(const ElementOrderTable& table);

// Moves the element in slot source to slot destination (both 1 to 6); the elements between
// shift one slot towards the place it left.
void RearrangeElOrTable(ElementOrderTable& table, int source, int destination);

// The order string of the table: the code in slot 1 to 6.
QString ElementOrderString(const ElementOrderTable& table);
// The names in slot order, as the six cells of the grid show them.
QStringList ElementSlotNames(const ElementOrderTable& table);

} // namespace tessaro
