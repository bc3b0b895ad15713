#include "core/places/knownplaces.h"
#include "core/places/placeindex.h"
#include "core/places/placenaming.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <clocale>
#include <string>

using namespace tessaro;

namespace {

KnownPlace place(const char* name, double latitude, double longitude) {
    return {.name = name,
            .province = {},
            .country = {},
            .timeZone = {},
            .position = {latitude, longitude}};
}

QString nameOf(const KnownPlace* found) {
    return found ? found->name : QStringLiteral("(none)");
}

} // namespace

TEST(PlaceIndex, TheNearestPlaceWithinTheDistanceIsFoundAcrossCellsPolesAndTheDateLine) {
    const PlaceIndex index({place("Suva", -18.14, 178.44), place("Apia", -13.83, -171.76),
                            place("Taveuni", -16.85, -179.97), place("Alert", 82.50, -62.35),
                            place("Nord", 81.60, -16.67), place("Ushuaia", -54.80, -68.30),
                            place("Edge west", 52.0, 4.999), place("Edge east", 52.0, 5.02)});
    const struct {
        const char* name;
        GeoPoint at;
        double maxKm;
        const char* expected;
    } cases[] = {
        {"beside a place", {-18.15, 178.45}, 30, "Suva"},
        {"across the date line, west of it", {-16.85, 179.99}, 30, "Taveuni"},
        {"across the date line, east of it", {-16.85, -179.90}, 30, "Taveuni"},
        {"the nearer of two in neighbouring cells", {52.0, 5.001}, 30, "Edge west"},
        {"over the pole, where the cells are narrow", {84.0, 100.0}, 2000, "Nord"},
        {"at sea, beyond the distance", {-40.0, -140.0}, 30, "(none)"},
        {"just beyond the distance", {-18.14, 178.75}, 30, "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameOf(index.nearest(c.at, c.maxKm)), c.expected) << c.name;
    EXPECT_EQ(nameOf(index.nearest({-40.0, -140.0})), "Apia") << "without a limit";
    EXPECT_EQ(PlaceIndex({}).nearest({0, 0}), nullptr);
}

TEST(PlaceIndex, DistancesAreAlongTheEarthsSurface) {
    // Amsterdam to Paris is about 430 km; a degree of longitude at the equator 111 km.
    EXPECT_NEAR(DistanceKm({52.37, 4.89}, {48.86, 2.35}), 430, 5);
    EXPECT_NEAR(DistanceKm({0, 179.5}, {0, -179.5}), 111.2, 0.5);
}

TEST(KnownPlaces, TheSystemsCitiesNameAPositionAndTheirTimeZonesAreKnown) {
    const std::shared_ptr<const PlaceIndex> index = KnownPlaceIndex();
    ASSERT_GT(index->size(), 20000);
    const KnownPlace* arezzo = index->nearest({43.47, 11.87}, 30);
    ASSERT_TRUE(arezzo);
    EXPECT_EQ(PlaceText(*arezzo), "Arezzo, Tuscany, Italy");
    EXPECT_EQ(arezzo->timeZone, "Europe/Rome");
    EXPECT_EQ(index->nearest({30.0, -40.0}, 30), nullptr) << "the middle of the Atlantic";

    QStringList unknownZones;
    for (qsizetype i = 0; i < index->size(); ++i) {
        const QByteArray& zone = index->place(i).timeZone;
        if (!QTimeZone(zone).isValid() && !unknownZones.contains(QString::fromUtf8(zone)))
            unknownZones.append(QString::fromUtf8(zone));
    }
    EXPECT_EQ(unknownZones, QStringList());
}

// On a Dutch desktop the list's translations answer in Dutch; the run's locale and environment
// stay as they are.
TEST(KnownPlaces, NamesComeInTheDesktopsLanguageWhereTheListHasThem) {
    const QByteArray language = qgetenv("LANGUAGE");
    const char* before = std::setlocale(LC_MESSAGES, nullptr);
    const std::string messages = before ? before : "C";
    qputenv("LANGUAGE", "nl");
    std::setlocale(LC_MESSAGES, "C.UTF-8");

    const std::shared_ptr<const PlaceIndex> index = KnownPlaceIndex();
    const KnownPlace* dutch = index->nearest({43.47, 11.87}, 30);
    ASSERT_TRUE(dutch);
    EXPECT_EQ(dutch->country, "Italië");
    EXPECT_EQ(dutch->province, "Toscane");
    EXPECT_EQ(dutch->name, "Arezzo") << "the list's own name where it has no Dutch one";
    EXPECT_EQ(qgetenv("LANGUAGE"), "nl");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C.UTF-8");

    std::setlocale(LC_MESSAGES, messages.c_str());
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
}
