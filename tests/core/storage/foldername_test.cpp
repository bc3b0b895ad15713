/*
 * Pins down how a scheme string, a subject and a date become a folder path, and how the subject is
 * read back out of such a path. CreateFolderName gets its input as a request struct plus a locale
 * for the day names. StorageMoment moves a picture's time before its date is taken, and
 * SubjectPartOf works in the opposite direction to CreateFolderName.
 */
#include "core/storage/foldername.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The day name expectations below rely on this date really being a Friday.
const QDate kFriday(2007, 8, 31);

// The semicolon in the default subject separates two folder levels. Start and end date are equal,
// and day names and date range keep their defaults.
QString folderFor(const QString& scheme, const QString& subject = "My cars;Bentleys",
                  const QString& main = "/pics") {
    return CreateFolderName({.mainFolder = main,
                             .subject = subject,
                             .scheme = scheme,
                             .date = kFriday,
                             .endDate = kFriday},
                            QLocale(QLocale::English));
}

} // namespace

TEST(CreateFolderName, EverySchemeGivesItsLevels) {
    const std::pair<const char*, const char*> cases[] = {
        {"S", "/pics/My cars/Bentleys"},
        {"D", "/pics/2007-08-31"},
        {"SD", "/pics/My cars/Bentleys/2007-08-31"},
        {"YD", "/pics/2007/2007-08-31"},
        {"SYD", "/pics/My cars/Bentleys/2007/2007-08-31"},
        {"YSD", "/pics/2007/My cars/Bentleys/2007-08-31"},
        {"YMD", "/pics/2007/2007-08/2007-08-31"},
        {"SYMD", "/pics/My cars/Bentleys/2007/2007-08/2007-08-31"},
        {"YSMD", "/pics/2007/My cars/Bentleys/2007-08/2007-08-31"},
        {"YMSD", "/pics/2007/2007-08/My cars/Bentleys/2007-08-31"},
    };
    for (const auto& [scheme, folder] : cases)
        EXPECT_EQ(folderFor(scheme), QString(folder)) << scheme;
    EXPECT_EQ(folderFor(""), QString()) << "no scheme, no folder";
}

TEST(CreateFolderName, RootsSubjectsDayNamesAndGroups) {
    EXPECT_EQ(folderFor("YD", {}, "/"), "/2007/2007-08-31") << "never a doubled separator";
    EXPECT_EQ(folderFor("YD", {}, "/pics/"), "/pics/2007/2007-08-31");
    EXPECT_EQ(folderFor("YSD", {}), "/pics/2007/2007-08-31") << "an empty subject adds no level";
    EXPECT_EQ(folderFor("SD", "A;B;C"), "/pics/A/B/C/2007-08-31");

    const QLocale english(QLocale::English);
    FolderNameRequest day{.mainFolder = "/pics",
                          .scheme = "D",
                          .date = kFriday,
                          .endDate = kFriday,
                          .addDayName = true};
    EXPECT_EQ(CreateFolderName(day, english), "/pics/2007-08-31 Friday");
    day.abbreviateDayName = true;
    EXPECT_EQ(CreateFolderName(day, english), "/pics/2007-08-31 Fri");
    day.addDayName = false;
    EXPECT_EQ(CreateFolderName(day, english), "/pics/2007-08-31") << "abbreviating alone adds none";

    // With dateRange set, both dates come first, then both day names, then the description,
    // separated by spaces.
    const FolderNameRequest group{.mainFolder = "/pics",
                                  .scheme = "D",
                                  .description = "Party",
                                  .date = QDate(2007, 8, 29),
                                  .endDate = kFriday,
                                  .addDayName = true,
                                  .dateRange = true};
    EXPECT_EQ(CreateFolderName(group, english),
              "/pics/2007-08-29 2007-08-31 Wednesday Friday Party");
}

TEST(StorageMoment, TheMidnightShiftMovesLateNightsToTheirEvening) {
    const QDateTime night(QDate(2007, 9, 1), QTime(1, 30));
    // The shift is subtracted in hours: 01:30 less 2 is 23:30 on 31 August, while less 1 it is
    // 00:30 and stays on 1 September. A shift of -2 takes 23:00 forward to 01:00 the next day.
    EXPECT_EQ(StorageMoment(night, 2).date(), QDate(2007, 8, 31));
    EXPECT_EQ(StorageMoment(night, 1).date(), QDate(2007, 9, 1));
    EXPECT_EQ(StorageMoment(QDateTime(kFriday, QTime(23, 0)), -2).date(), QDate(2007, 9, 1));
}

TEST(SubjectPartOf, TheLevelsTheSchemeGivesTheSubject) {
    // YSMD has one level before the subject and two after it, so taking those off the five levels
    // leaves Holiday/Spain.
    EXPECT_EQ(SubjectPartOf("/pics", "/pics/2007/Holiday/Spain/2007-05/2007-05-01", "YSMD"),
              "Holiday/Spain");
    EXPECT_EQ(SubjectPartOf("/pics", "/pics/Cars/2007-05-01", "SD"), "Cars");
    EXPECT_EQ(SubjectPartOf("/pics", "/pics/2007/2007-05-01", "YSD"), "") << "no subject level";
    EXPECT_EQ(SubjectPartOf("/pics", "/pics/2007/2007-05-01", "YD"), "");
    EXPECT_EQ(SubjectPartOf("/", "/Cars/Old/2007-05-01", "SD"), "Cars/Old");
}
