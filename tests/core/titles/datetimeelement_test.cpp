/*
 * Checks how a date, a time and a day name become the date/time part of a title, and where a
 * file's own date and time come from. The formats are picked by index, so the position of each
 * expected text matters. The date, time, locale and clock are all passed in, which keeps the
 * results independent of the machine and the day.
 */
#include "core/titles/datetimeelement.h"
#include "core/titles/elementchoices.h"
#include "core/titles/exiffixtures.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

const QDate kDate(2024, 3, 15); // a Friday
const QTime kTime(14, 30, 5);
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

// One row for FormatDateTimeElement: the switches, the separator's index and the text they must
// give.
struct ElementCase {
    const char* name;
    bool useDate;
    bool useTime;
    DayNameChoice dayName;
    bool includeTime;
    int separator;
    const char* expected;
};

} // namespace

TEST(FormatDate, EveryFormatIsZeroPadded) {
    const char* expected[] = {"20240315",   "15032024",   "03152024", "2024-03-15",
                              "15-03-2024", "03-15-2024", "240315",   "150324",
                              "031524",     "24-03-15",   "15-03-24", "03-15-24"};
    // Has to stop the test on a mismatch, because the loop below reads a caption for each index.
    ASSERT_EQ(DateFormatCaptions().size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(FormatDate(kDate, i), QString(expected[i]))
            << DateFormatCaptions()[i].toStdString();
    // Format 9 is yy-mm-dd, and the year, month and day each get their leading zero.
    EXPECT_EQ(FormatDate(QDate(2005, 1, 2), 9), "05-01-02");
}

TEST(FormatTime, TwelveHourFormsEndInCapitalAmOrPm) {
    // Odd indexes are the twelve-hour forms of the even ones before them.
    const char* expected[] = {"143005",   "023005 PM",   "1430",  "0230 PM",
                              "14.30.05", "02.30.05 PM", "14.30", "02.30 PM"};
    ASSERT_EQ(TimeFormatCaptions().size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(FormatTime(kTime, i), QString(expected[i]))
            << TimeFormatCaptions()[i].toStdString();
    // The hours after midnight and after noon are written as 12, not 00, and only AM or PM tells
    // them apart.
    EXPECT_EQ(FormatTime(QTime(0, 5, 0), 3), "1205 AM");
    EXPECT_EQ(FormatTime(QTime(12, 0, 0), 3), "1200 PM");
    EXPECT_EQ(FormatTime(QTime(13, 0, 0), 2), "1300");
}

TEST(DayName, ComesFromTheLocaleWithACapital) {
    EXPECT_EQ(DayName(kDate, false, kEnglish), "Friday");
    EXPECT_EQ(DayName(kDate, true, kEnglish), "Fri");
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    // Dutch writes day names in lower case, so the capital is added after the locale has given the
    // name.
    EXPECT_EQ(DayName(kDate, false, dutch), "Vrijdag");
    // Only the start is compared, so a dot ending the locale's short name does not matter.
    EXPECT_TRUE(DayName(kDate, true, dutch).startsWith("Vr"));
}

TEST(FormatDateTimeElement, PlacesTheDayNameAndTimeWithTheSeparator) {
    constexpr auto kLeft = DayNamePlacement::LeftOfDate;
    constexpr auto kRight = DayNamePlacement::RightOfDate;
    // The day name stands directly left or right of the date and the time comes last. The
    // separator goes only between parts that are present, so "time only" gives a bare "1430". The
    // time needs both useTime and includeTime.
    const ElementCase cases[] = {
        {"date only", true, false, {}, true, 0, "150324"},
        {"day left, hyphen", true, true, {true, true, kLeft}, true, 1, "Fri-150324-1430"},
        {"day right, space", true, true, {true, false, kRight}, true, 0, "150324 Friday 1430"},
        {"no separator", true, true, {true, true, kRight}, true, 3, "150324Fri1430"},
        {"time left out", true, true, {true, true, kLeft}, false, 2, "Fri_150324"},
        {"time only", false, true, {}, true, 0, "1430"},
        {"time not used", true, false, {}, true, 0, "150324"},
        {"nothing used", false, false, {}, true, 0, ""},
    };
    for (const ElementCase& c : cases) {
        SessionSettingsRec settings;
        settings.useDate = c.useDate;
        settings.useTime = c.useTime;
        settings.dateFormat = 7; // ddmmyy
        settings.timeFormat = 2; // hhmm
        settings.dateTimeSeparator = c.separator;
        EXPECT_EQ(FormatDateTimeElement(settings, c.dayName, c.includeTime, kTime, kDate, kEnglish),
                  QString(c.expected))
            << c.name;
    }
}

TEST(GetFileDateTime, IsTheLastWriteTimeOrNowForNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.jpg");
    test::writeBytes(path, "x");
    // A whole second, which also survives a file system that keeps no fractions.
    const QDateTime stamp(QDate(2023, 5, 6), QTime(7, 8, 9));
    test::setModified(path, stamp);
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    // A fixed time far from the stamp shows which of the two sources gave the answer.
    const Clock clock = [now] {
        return now;
    };
    EXPECT_EQ(GetFileDateTime(path, clock), stamp);
    EXPECT_EQ(GetFileDateTime(dir.filePath("missing.jpg"), clock), now);
    // A directory has a write time too, but counts as no file.
    EXPECT_EQ(GetFileDateTime(dir.path(), clock), now);
}
