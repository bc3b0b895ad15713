// The list's C interface comes first, before any Qt header defines words ("signals") that its
// headers use as names.
#include <geonames/geonames.h>

#include "core/places/knownplaces.h"

namespace tessaro {
namespace {

QString fromList(const char* text) {
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

} // namespace

std::shared_ptr<const PlaceIndex> KnownPlaceIndex() {
    QList<KnownPlace> places;
    const int count = geonames_get_n_cities();
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        KnownPlace& place = places.emplace_back();
        if (GeonamesCity* city = geonames_get_city(i)) {
            place.position = {geonames_city_get_latitude(city), geonames_city_get_longitude(city)};
            geonames_city_free(city);
        }
    }
    return std::make_shared<const PlaceIndex>(
        std::move(places), [](qsizetype index, KnownPlace& place) {
            GeonamesCity* city = geonames_get_city(int(index));
            if (!city)
                return;
            place.name = fromList(geonames_city_get_name(city));
            place.province = fromList(geonames_city_get_state(city));
            place.country = fromList(geonames_city_get_country(city));
            place.timeZone = QByteArray(geonames_city_get_timezone(city));
            geonames_city_free(city);
        });
}

std::shared_ptr<const PlaceIndex> KnownPlaces() {
    static const std::shared_ptr<const PlaceIndex> index = KnownPlaceIndex();
    return index;
}

} // namespace tessaro
