#pragma once

#include "core/places/placeindex.h"

#include <QByteArray>

#include <memory>

namespace tessaro {

// The index of the system's list of cities (about 24,000 places of at least 15,000 people),
// named in the language of the desktop's locale where the list has names in it (Dutch on a
// Dutch desktop), else in the list's own English. The locale and the environment are left as
// they are: other threads may read them at any moment. Building
// it reads the positions; a place's names and time zone are read when it is first found.
std::shared_ptr<const PlaceIndex> KnownPlaceIndex();

// The index of the known places, built on first use and kept for the rest of the run.
std::shared_ptr<const PlaceIndex> KnownPlaces();

} // namespace tessaro
