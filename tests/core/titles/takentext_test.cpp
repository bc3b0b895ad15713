#include "core/titles/takentext.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

struct TakenCase {
    const char* taken;
    QDate date; // invalid: none
    QTime time; // invalid: none
};

TEST(TakenTextTest, DateAndTimeAreReadByTheirDigitPositions) {
    const TakenCase cases[] = {
        {"2024-03-15 14:30:05", QDate(2024, 3, 15), QTime(14, 30, 5)},
        {"1980-01-01 00:00:00", QDate(1980, 1, 1), QTime(0, 0, 0)},
        {"2024-02-30 23:59:59", QDate(), QTime(23, 59, 59)},
        {"2024-03-15 24:00:00", QDate(2024, 3, 15), QTime()},
        {"abcd-03-15 14:3x:05", QDate(), QTime()},
        {"2024/03/15 14.30.05", QDate(), QTime()},
        {"+024-03-15 -1:30:05", QDate(), QTime()},
        {"2024-03", QDate(), QTime()},
        {"", QDate(), QTime()},
    };
    for (const TakenCase& c : cases) {
        SCOPED_TRACE(c.taken);
        const std::optional<QDate> date = TakenDate(QString::fromLatin1(c.taken));
        const std::optional<QTime> time = TakenTime(QString::fromLatin1(c.taken));
        EXPECT_EQ(date.value_or(QDate()), c.date);
        EXPECT_EQ(date.has_value(), c.date.isValid());
        EXPECT_EQ(time.value_or(QTime()), c.time);
        EXPECT_EQ(time.has_value(), c.time.isValid());
    }
}

} // namespace
