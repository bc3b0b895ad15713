#include "core/titles/exiffixtures.h"
#include "core/titles/takentime.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaro;

namespace {

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

QDateTime utc(int year, int month, int day, int hour, int minute) {
    return QDateTime({year, month, day}, {hour, minute}, Qt::UTC);
}

// A few places whose time zones show the conversions that go wrong most easily.
std::shared_ptr<const PlaceIndex> places() {
    const auto at = [](const char* name, const char* zone, double latitude, double longitude) {
        return KnownPlace{.name = name,
                          .province = {},
                          .country = {},
                          .timeZone = zone,
                          .position = {latitude, longitude}};
    };
    return std::make_shared<const PlaceIndex>(QList<KnownPlace>{
        at("Amsterdam", "Europe/Amsterdam", 52.37, 4.89),
        at("Kolkata", "Asia/Kolkata", 22.57, 88.36),
        at("Kathmandu", "Asia/Kathmandu", 27.70, 85.32),
        at("Apia", "Pacific/Apia", -13.83, -171.76),
        at("Pago Pago", "Pacific/Pago_Pago", -14.28, -170.70),
        at("New York", "America/New_York", 40.71, -74.01),
    });
}

TakenFacts facts(const char* taken, const char* make, const char* model,
                 std::optional<GeoPoint> position = {}, QDateTime gpsUtc = {}) {
    return {.dateTaken = taken,
            .subSecond = {},
            .make = make,
            .model = model,
            .position = position,
            .gpsUtc = gpsUtc};
}

} // namespace

TEST(TakenTime, AnOffsetMovesTheClockAcrossDaysMonthsYearsAndDaylightSavingChanges) {
    const struct {
        const char* name;
        const char* taken;
        qint64 offset;
        const char* expected;
    } cases[] = {
        {"an hour later", "2024-03-15 08:00:00", kHour, "2024-03-15 09:00:00"},
        {"past midnight", "2024-03-15 23:30:00", kHour, "2024-03-16 00:30:00"},
        {"back before midnight", "2024-03-16 00:10:00", -kHour, "2024-03-15 23:10:00"},
        {"into a leap day", "2024-02-28 23:00:00", kHour, "2024-02-29 00:00:00"},
        {"past a month's end", "2023-04-30 22:00:00", 3 * kHour, "2023-05-01 01:00:00"},
        {"past the year's end", "2023-12-31 23:59:59", 1, "2024-01-01 00:00:00"},
        {"back into the old year", "2024-01-01 00:00:30", -60, "2023-12-31 23:59:30"},
        {"days, hours, minutes and seconds", "2024-03-15 08:00:00",
         -(2 * kDay + 3 * kHour + 4 * 60 + 5), "2024-03-13 04:55:55"},
        // Wall-clock readings: the hour the European spring change skips is still an hour.
        {"into the hour clocks skip in spring", "2024-03-31 01:30:00", kHour,
         "2024-03-31 02:30:00"},
        {"through the hour clocks repeat in autumn", "2024-10-27 02:30:00", kHour,
         "2024-10-27 03:30:00"},
        {"out of the years a date taken may have", "1980-01-01 00:30:00", -kHour, ""},
        {"no date taken", "", kHour, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftTakenText(c.taken, c.offset), c.expected) << c.name;
}

TEST(TakenTime, EachCameraGetsItsOwnCorrection) {
    TakenTimeRule rule;
    rule.offsets.set({"Maker", "Late"}, kHour);
    const struct {
        const char* name;
        TakenFacts facts;
        TakenAsUsed::Source source;
        const char* expected;
    } cases[] = {
        {"the corrected camera", facts("2024-03-15 08:00:00", "Maker", "Late"),
         TakenAsUsed::Source::Corrected, "2024-03-15 09:00:00"},
        {"another camera of the same maker", facts("2024-03-15 08:00:00", "Maker", "Right"),
         TakenAsUsed::Source::Camera, "2024-03-15 08:00:00"},
        {"no date taken", facts("", "Maker", "Late"), TakenAsUsed::Source::None, ""},
    };
    for (const auto& c : cases) {
        const TakenAsUsed used = DateTakenAsUsed(c.facts, rule);
        EXPECT_EQ(used.text, c.expected) << c.name;
        EXPECT_EQ(used.source, c.source) << c.name;
        EXPECT_FALSE(used.withoutGps) << c.name;
    }
}

TEST(TakenTime, TheGpsMomentBecomesTheLocalTimeOfTheNearestPlace) {
    const TakenTimeRule rule{.offsets = {}, .localTimeAtPosition = true, .places = places()};
    const struct {
        const char* name;
        GeoPoint at;
        QDateTime moment;
        const char* expected;
    } cases[] = {
        {"summer time in Amsterdam", {52.30, 4.80}, utc(2024, 7, 1, 22, 30), "2024-07-02 00:30:00"},
        {"winter time in Amsterdam", {52.30, 4.80}, utc(2024, 1, 1, 22, 30), "2024-01-01 23:30:00"},
        {"the first moment of summer time",
         {52.30, 4.80},
         utc(2024, 3, 31, 1, 0),
         "2024-03-31 03:00:00"},
        {"half an hour zone", {22.50, 88.30}, utc(2024, 3, 15, 18, 45), "2024-03-16 00:15:00"},
        {"a quarter hour zone", {27.70, 85.30}, utc(2024, 3, 15, 18, 0), "2024-03-15 23:45:00"},
        {"west of the date line",
         {-13.80, -171.70},
         utc(2024, 3, 15, 12, 0),
         "2024-03-16 01:00:00"},
        {"east of the date line, a day apart",
         {-14.30, -170.70},
         utc(2024, 3, 15, 12, 0),
         "2024-03-15 01:00:00"},
        {"far out at sea, the nearest place still gives the zone",
         {36.0, -50.0},
         utc(2024, 1, 1, 3, 0),
         "2023-12-31 22:00:00"},
    };
    for (const auto& c : cases) {
        const TakenAsUsed used =
            DateTakenAsUsed(facts("2000-01-01 00:00:00", "", "", c.at, c.moment), rule);
        EXPECT_EQ(used.text, c.expected) << c.name;
        EXPECT_EQ(used.source, TakenAsUsed::Source::Position) << c.name;
    }
}

TEST(TakenTime, WithoutAGpsMomentTheCorrectedCameraClockStandsInAndIsCounted) {
    TakenTimeRule rule{.offsets = {}, .localTimeAtPosition = true, .places = places()};
    rule.offsets.set({"Maker", "Late"}, -kHour);
    const TakenFacts noMoment = facts("2024-03-15 08:00:00", "Maker", "Late", GeoPoint{52.3, 4.8});
    const TakenFacts noPosition =
        facts("2024-03-15 08:00:00", "Maker", "Late", std::nullopt, utc(2024, 3, 15, 7, 0));
    for (const TakenFacts& picture : {noMoment, noPosition}) {
        const TakenAsUsed used = DateTakenAsUsed(picture, rule);
        EXPECT_EQ(used.text, "2024-03-15 07:00:00");
        EXPECT_EQ(used.source, TakenAsUsed::Source::Corrected);
        EXPECT_TRUE(used.withoutGps);
    }
}

TEST(TakenTime, APicturesMetadataGivesItsCameraSubSecondsPositionAndGpsMoment) {
    QTemporaryDir dir;
    const QString path = dir.filePath("burst.jpg");
    test::writeJpegWithExif(path, {{"Exif.Image.Make", "Maker"},
                                   {"Exif.Image.Model", "Late"},
                                   {"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"},
                                   {"Exif.Photo.SubSecTimeOriginal", "07 "},
                                   {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                   {"Exif.GPSInfo.GPSLatitude", "13/1 48/1 0/1"},
                                   {"Exif.GPSInfo.GPSLongitudeRef", "W"},
                                   {"Exif.GPSInfo.GPSLongitude", "171/1 45/1 36/1"},
                                   {"Exif.GPSInfo.GPSDateStamp", "2024:03:15"},
                                   {"Exif.GPSInfo.GPSTimeStamp", "19/1 5/1 30/1"}});
    const TakenFacts read = ReadTakenFacts(path);
    EXPECT_EQ(read.dateTaken, "2024-03-15 08:00:00");
    EXPECT_EQ(read.subSecond, "07");
    EXPECT_EQ(read.make, "Maker");
    EXPECT_EQ(read.model, "Late");
    ASSERT_TRUE(read.position);
    EXPECT_NEAR(read.position->latitude, -13.8, 1e-9);
    EXPECT_NEAR(read.position->longitude, -171.76, 1e-9);
    EXPECT_EQ(read.gpsUtc, utc(2024, 3, 15, 19, 5).addSecs(30));

    const TakenTimeRule rule{.offsets = {}, .localTimeAtPosition = true, .places = places()};
    EXPECT_EQ(ReadDateTakenAsUsed(path, rule).text, "2024-03-16 08:05:30") << "Apia, UTC+13";
    EXPECT_EQ(ReadTakenFacts(dir.filePath("missing.jpg")), TakenFacts());
}
