#pragma once

#include "core/places/placeindex.h"

#include <memory>

namespace tessaro {

// Which known place names a position: the nearest within the distance the user set.
struct PlaceNaming {
    std::shared_ptr<const PlaceIndex> places; // none: positions are not named
    double maxKm = 30;

    const KnownPlace* placeAt(GeoPoint at) const {
        return places ? places->nearest(at, maxKm) : nullptr;
    }
};

// "Arezzo, Tuscany, Italy": the parts the place has, joined by commas.
QString PlaceText(const KnownPlace& place);

} // namespace tessaro
