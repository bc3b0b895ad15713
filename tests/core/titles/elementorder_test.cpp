/*
 * Checks the table that holds the order of the title elements, one slot for each code letter. It
 * is filled from a string, changed by moving elements, and turned back into a string or a list of
 * names.
 */
#include "core/titles/elementorder.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

struct MoveCase {
    const char* order;
    int source;
    int destination;
    const char* expected;
};

} // namespace

TEST(ElementOrder, FillingNamesEachSlotAfterItsCode) {
    const ElementOrderTable table = FillSGElementOrder(u"PDNFES");
    EXPECT_TRUE(IsCompleteElementOrder(table));
    EXPECT_EQ(ElementSlotNames(table),
              QStringList({"Prefix", "Date/Time", "Number", "Free text", "Exif tags", "Suffix"}));
    // The index into the table counts from 0, but the slot number kept in the record counts from
    // 1.
    EXPECT_EQ(table[3], (ColRec{"F", "Free text", 4}));
    EXPECT_EQ(ElementOrderString(table), "PDNFES");
}

TEST(ElementOrder, UnknownCodesLeaveTheirSlotWithoutAName) {
    // An unknown code, too few codes and no codes at all each leave the table incomplete.
    for (const char* order : {"PDNXES", "PDN", ""}) {
        const ElementOrderTable table = FillSGElementOrder(QString::fromLatin1(order));
        EXPECT_FALSE(IsCompleteElementOrder(table)) << order;
    }
    const ElementOrderTable table = FillSGElementOrder(u"PDNXES");
    // The unknown code itself is kept, so the table still gives back the string it was filled
    // from.
    EXPECT_EQ(table[3], (ColRec{"X", "", 4}));
    EXPECT_EQ(ElementOrderString(table), "PDNXES");
    EXPECT_EQ(ElementIndexError(), "Error in GetElementIndex");
}

TEST(ElementOrder, DraggingAnElementShiftsTheOnesBetween) {
    // Slots count from 1 to 6, and a move with either end outside them does nothing. Moving 2 to 4
    // takes out D, shifts N and F one slot to the left and puts D in the fourth: PNFDES.
    const MoveCase cases[] = {
        {"PDNFES", 6, 1, "SPDNFE"}, // the last onto the first slot
        {"PDNFES", 1, 6, "DNFESP"}, {"PDNFES", 2, 4, "PNFDES"},
        {"PDNFES", 5, 3, "PDENFS"}, {"PDNFES", 3, 3, "PDNFES"}, // dropped where it came from
        {"PDNFES", 0, 3, "PDNFES"}, {"PDNFES", 3, 7, "PDNFES"},
    };
    for (const MoveCase& c : cases) {
        ElementOrderTable table = FillSGElementOrder(QString::fromLatin1(c.order));
        RearrangeElOrTable(table, c.source, c.destination);
        EXPECT_EQ(ElementOrderString(table), QString(c.expected))
            << c.source << " -> " << c.destination;
    }
}

TEST(ElementOrder, MovesFollowEachOtherFromTheTableNotTheString) {
    ElementOrderTable table = FillSGElementOrder(u"PDNFES");
    RearrangeElOrTable(table, 6, 1); // SPDNFE
    // Slot 2 now holds P, where the first string had D, so the second move depends on the first.
    RearrangeElOrTable(table, 2, 5); // SDNFPE
    EXPECT_EQ(ElementOrderString(table), "SDNFPE");
    EXPECT_EQ(ElementSlotNames(table).first(), "Suffix");
}
