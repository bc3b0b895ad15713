#include "core/io/daycount.h"
#include "core/titles/exiffixtures.h"
#include "core/titles/titlecomposer.h"
#include "core/titles/titleprinters.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

// A fixed locale keeps day names such as Fri independent of the machine that runs the tests.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QDateTime kFileStamp(QDate(2023, 5, 6), QTime(7, 8, 9));

struct Picture {
    QString name;
    QString freeText = {};
    QString prefix = {};
    QString suffix = {};
    QString exif = {};
};

struct TitleCase {
    const char* name;
    std::function<void(SessionSettingsRec&)> set;
    Picture picture;
    const char* title;
    int warning;
};

// Source 2 uses the picked date itself. In the rows below, format 0 gives 20240315, 3 gives
// 2024-03-15 and 7 gives 150324.
void pickDate(SessionSettingsRec& s, int format) {
    s.useDate = true;
    s.dateSource = 2;
    s.dateFormat = format;
    s.pickedDate = daycount::fromDateTime(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
}

// Format 0 gives 143005 and 2 drops the seconds, 1430. The day, 1 January, only fills the
// date-time and does not reach the title.
void pickTime(SessionSettingsRec& s, int format) {
    s.useTime = true;
    s.timeSource = 2;
    s.timeFormat = format;
    s.pickedTime = daycount::fromDateTime(QDateTime(QDate(2024, 1, 1), QTime(14, 30, 5)));
}

class TitleComposerTest : public ::testing::Test {
protected:
    // Every picture of a case lies in the folder with the same file time stamp; pictures named
    // "taken*" carry a date taken.
    void place(const QString& name, const char* taken = nullptr) {
        const QString path = dir.filePath(name);
        if (taken)
            test::writeJpegWithExif(path, {{"Exif.Photo.DateTimeOriginal", taken}});
        else
            test::writeBytes(path, test::plainJpeg());
        // Set last, because writing the file would stamp it with the current time.
        test::setModified(path, kFileStamp);
    }

    RMakeTitle make(const Picture& p) {
        return composer.MakeTitle(p.name, p.freeText, p.prefix, p.suffix, p.exif);
    }

    QTemporaryDir dir;
    SessionSettingsRec settings;
    // Declared after dir and settings, which its construction uses; members are initialised in
    // this order.
    TitleComposer composer{settings, dir.path(), kEnglish};
};

} // namespace

TEST_F(TitleComposerTest, ComposesTheElementsInTheirOrder) {
    const auto none = [](SessionSettingsRec&) {
    };
    const TitleCase cases[] = {
        {"free text only, extension keeps its case",
         none,
         {"IMG_0001.JPG", "Beach"},
         "Beach.JPG",
         0},
        {"all elements, underscore",
         [](SessionSettingsRec& s) {
             s.usePrefix = true;
             s.prefix = "Trip";
             pickDate(s, 3);
             s.useCounter = true;
             s.elementsSeparator = 2;
         },
         {"IMG_0001.jpg", "Beach"},
         "Trip_2024-03-15_007_Beach.jpg",
         0},
        {"picture prefix without free text", none, {"a.jpg", "", "Zoo"}, "Zoo.jpg", 0},
        {"picture prefix and suffix frame the free text",
         [](SessionSettingsRec& s) { s.elementsSeparator = 1; },
         {"a.jpg", "Beach", "Zoo", "Day"},
         "Zoo-Beach-Day.jpg",
         0},
        {"picture prefix and suffix without free text",
         none,
         {"a.jpg", "", "Zoo", "Day"},
         "ZooDay.jpg",
         0},
        {"order puts the suffix first",
         [](SessionSettingsRec& s) {
             s.usePrefix = s.useSuffix = true;
             s.prefix = "P";
             s.suffix = "S";
             // The letters give the slots: S before P before F, hence S P Beach. Slots of elements
             // that are off add no separator.
             s.elementOrder = "SPDNFE";
         },
         {"a.jpg", "Beach"},
         "S P Beach.jpg",
         0},
        {"default order: Exif tags before the suffix",
         [](SessionSettingsRec& s) {
             s.usePrefix = s.useSuffix = true;
             s.prefix = "P";
             s.suffix = "S";
             s.useCounter = true;
         },
         {"a.jpg", "Beach", "", "", "Model-X"},
         "P 007 Beach Model-X S.jpg",
         0},
        {"a switched-off prefix or suffix stays out",
         [](SessionSettingsRec& s) {
             s.prefix = "P";
             s.suffix = "S";
         },
         {"a.jpg", "Beach"},
         "Beach.jpg",
         0},
        {"Exif element in its slot",
         [](SessionSettingsRec& s) { s.elementOrder = "EPDNFS"; },
         {"a.jpg", "Beach", "", "", "Model-X"},
         "Model-X Beach.jpg",
         0},
        {"an element named twice takes its first slot",
         [](SessionSettingsRec& s) { s.elementOrder = "FFFFFF"; },
         {"a.jpg", "Beach", "", "", "Model-X"},
         "Beach.jpg",
         0},
        {"no extension", none, {"README", "Beach"}, "Beach", 0},
        {"extension after the last dot", none, {"a.b.tar", "Beach"}, "Beach.tar", 0},
        {"day name left, hyphen",
         [](SessionSettingsRec& s) {
             // 15 March 2024 is a Friday. Placement 1 puts its name in front, and separator 1
             // joins name, date and time with hyphens.
             pickDate(s, 7);
             pickTime(s, 2);
             s.addDayName = s.abbreviateDayName = true;
             s.dayNamePlacement = 1;
             s.dateTimeSeparator = 1;
         },
         {"a.jpg"},
         "Fri-150324-1430.jpg",
         0},
        {"day name needs the date",
         [](SessionSettingsRec& s) {
             pickTime(s, 0);
             s.addDayName = true;
         },
         {"a.jpg"},
         "143005.jpg",
         0},
        {"extraction of zeros only",
         [](SessionSettingsRec& s) { s.extractNumber = true; },
         {"0000.jpg", "Beach"},
         "Beach.jpg",
         kNumberNotExtracted},
        {"extraction right to left",
         [](SessionSettingsRec& s) {
             s.extractNumber = true;
             s.inspectDirection = 1;
             // Index 0 means one digit; with the default of three the 2 would be padded to 002.
             s.digitsIndex = 0;
         },
         {"cr2_shot.cr2", "Beach"},
         "2 Beach.cr2",
         0},
        {"extracted number too long",
         [](SessionSettingsRec& s) { s.extractNumber = true; },
         {"IMG_12345.jpg", "Beach"},
         "345 Beach.jpg",
         kExtractedTooLong},
        {"file date and time",
         [](SessionSettingsRec& s) {
             s.useDate = s.useTime = true;
             // Source 1 reads the file's time stamp; the row after this one keeps the defaults,
             // which read the date taken.
             s.dateSource = s.timeSource = 1;
         },
         {"a.jpg"},
         "20230506 070809.jpg",
         0},
        {"date and time taken",
         [](SessionSettingsRec& s) { s.useDate = s.useTime = true; },
         {"taken2024.jpg"},
         "20240315 143005.jpg",
         0},
        {"date taken of 1975 counts as missing",
         [](SessionSettingsRec& s) {
             // The 1975 date is passed over, so the file's time stamp stands in and the warning
             // tells of it.
             s.useDate = true;
             s.dateFormat = 3;
         },
         {"taken1975.jpg"},
         "2023-05-06.jpg",
         kDateTakenMissing},
        {"time taken missing, date picked",
         [](SessionSettingsRec& s) {
             // Only the time needs the picture here; it holds none, so the file's 070809 is used,
             // with a warning, beside the picked date.
             pickDate(s, 0);
             s.useTime = true;
         },
         {"a.jpg"},
         "20240315 070809.jpg",
         kDateTakenMissing},
        {"the number's warning comes first",
         [](SessionSettingsRec& s) {
             // Both the number and the date taken are missing from a.jpg, but a title carries one
             // warning.
             s.extractNumber = true;
             s.useDate = true;
         },
         {"a.jpg"},
         "20230506.jpg",
         kNumberNotExtracted},
    };
    for (const TitleCase& c : cases) {
        // Settings and counter are restored for each row, as the whole table shares one fixture.
        settings = SessionSettingsRec();
        c.set(settings);
        composer.startCounter(7);
        // The row's own picture goes first: it is written as a plain JPEG without a date, which
        // would otherwise overwrite taken2024.jpg or taken1975.jpg when the row uses one of those.
        place(c.picture.name);
        place("taken2024.jpg", "2024:03:15 14:30:05");
        place("taken1975.jpg", "1975:03:15 14:30:05");
        EXPECT_EQ(make(c.picture), (RMakeTitle{c.title, c.warning})) << c.name;
    }
}

TEST_F(TitleComposerTest, ADateTakenReadBeforeStandsForWhatThePictureHolds) {
    settings.useDate = settings.useTime = true;
    place("a.jpg");
    place("taken2024.jpg", "2024:03:15 14:30:05");
    const struct {
        const char* name;
        const char* picture;
        std::optional<QString> dateTaken;
        RMakeTitle title;
    } cases[] = {
        {"read before", "a.jpg", "2021-07-08 09:10:11", {"20210708 091011.jpg", 0}},
        {"read before and none found: the file's time stamp",
         "taken2024.jpg",
         QString(),
         {"20230506 070809.jpg", kDateTakenMissing}},
        {"not read before: the picture is read",
         "taken2024.jpg",
         std::nullopt,
         {"20240315 143005.jpg", 0}},
    };
    for (const auto& c : cases) {
        std::optional<TakenAsUsed> taken;
        if (c.dateTaken) {
            taken.emplace();
            taken->text = *c.dateTaken;
        }
        EXPECT_EQ(composer.MakeTitle(c.picture, {}, {}, {}, {}, taken), c.title) << c.name;
        ASSERT_TRUE(taken) << c.name << ": what was read is kept";
    }
}

TEST_F(TitleComposerTest, CounterAdvancesForEveryTitleAndWrapsToItsLastDigits) {
    settings.useCounter = true;
    settings.digitsIndex = 0; // one digit
    composer.startCounter(8);
    const Picture pictures[] = {{"a.jpg", "A"}, {"b.jpg", ""}, {"c.jpg", "C"}};
    EXPECT_EQ(make(pictures[0]), (RMakeTitle{"8 A.jpg", 0}));
    EXPECT_EQ(make(pictures[1]), (RMakeTitle{"9.jpg", 0}));
    // The counter stands at 10, which keeps its last digit 0 in one place and raises the warning.
    EXPECT_EQ(make(pictures[2]), (RMakeTitle{"0 C.jpg", kCounterTooLong}));
    EXPECT_EQ(composer.runningCounter(), 11);

    // Even when the order leaves the number out, every title takes a counter value.
    settings.elementOrder = "PDFES";
    // The value taken is 11, too long for one digit, so the warning comes even though no number
    // shows.
    EXPECT_EQ(make(pictures[0]), (RMakeTitle{"A.jpg", kCounterTooLong}));
    EXPECT_EQ(composer.runningCounter(), 12);
}

TEST_F(TitleComposerTest, ExtractedNumberIsPaddedToTheDigits) {
    settings.extractNumber = true;
    // Index 4 means five digits: 0012 is first reduced to 12 and then padded to 00012.
    settings.digitsIndex = 4;
    EXPECT_EQ(make({"IMG_0012.jpg", "Beach"}), (RMakeTitle{"00012 Beach.jpg", 0}));
}
