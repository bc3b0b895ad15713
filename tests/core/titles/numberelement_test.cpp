/*
 * Runs two tables of inputs through ExtractNumberFromTitle and FitNumber and compares the results
 * as text, so that leading zeros and overlong numbers are seen exactly.
 */
#include "core/titles/numberelement.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

constexpr auto kLeft = InspectDirection::LeftToRight;
constexpr auto kRight = InspectDirection::RightToLeft;

struct ExtractCase {
    const char* name;
    InspectDirection direction;
    const char* expected;
};

struct FitCase {
    const char* number;
    int digits;
    const char* expected;
    bool cut;
};

} // namespace

TEST(ExtractNumberFromTitle, TakesTheFirstRunOfDigitsInTheDirection) {
    // Leading zeros fall away: IMG_0012 gives 12, and a run of zeros gives the same empty text as
    // a name without digits. The twenty-digit row exceeds a signed 64-bit integer, so converting
    // it to one would lose the number.
    const ExtractCase cases[] = {
        {"IMG_0012.jpg", kLeft, "12"},
        {"Trip_2021_07.jpg", kRight, "7"},
        {"Trip_2021_07.jpg", kLeft, "2021"},
        {"holiday.jpg", kLeft, ""},
        {"0000.jpg", kLeft, ""},       // zeros only
        {"cr2_shot.cr2", kRight, "2"}, // the extension is inspected first
        {"cr2_shot.cr2", kLeft, "2"},
        {"DSC01230", kRight, "1230"},
        {"a1b22c333", kRight, "333"},
        {"", kLeft, ""},
        {"12345678901234567890.jpg", kLeft, "12345678901234567890"},
        {"photo\u0663\u0664.jpg", kLeft, ""}, // only the digits 0 to 9 count
    };
    for (const ExtractCase& c : cases)
        EXPECT_EQ(ExtractNumberFromTitle(QString::fromUtf8(c.name), c.direction),
                  QString(c.expected))
            << c.name;
}

TEST(FitNumber, PadsShortNumbersAndKeepsTheLastDigitsOfLongOnes) {
    // cut tells that digits were lost: 123 in two digits becomes 23 with cut set. An empty number
    // stays empty instead of turning into zeros.
    const FitCase cases[] = {
        {"7", 3, "007", false},   {"123", 2, "23", true}, {"10", 1, "0", true},
        {"123", 3, "123", false}, {"", 3, "", false},     {"5", 9, "000000005", false},
    };
    for (const FitCase& c : cases) {
        const FittedNumber fitted = FitNumber(QString(c.number), c.digits);
        EXPECT_EQ(fitted.number, QString(c.expected)) << c.number << " in " << c.digits;
        EXPECT_EQ(fitted.cut, c.cut) << c.number << " in " << c.digits;
    }
}
