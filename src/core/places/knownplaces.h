#pragma once

#include "core/places/placeindex.h"

#include <QByteArray>

#include <memory>

namespace tessaro {

// The index of the system's list of cities (about 24,000 places of at least 15,000 people),
// named in the given language ("nl", "en"; empty for whatever the locale asks) where the list
// has names in it. Building it reads the positions; a place's names and time zone are read when
// it is first found.
std::shared_ptr<const PlaceIndex> KnownPlaceIndex(const QByteArray& language);

// The index of the known places in the language of this run, built on first use and kept for
// the rest of the run.
std::shared_ptr<const PlaceIndex> KnownPlaces();

} // namespace tessaro
