#pragma once

#include "core/places/placeindex.h"

#include <QByteArray>

#include <memory>

namespace tessaro {

// Every place of the system's list of cities (about 24,000 places of at least 15,000 people),
// named in the given language ("nl"; empty for the list's own names) where the list has names
// in it.
QList<KnownPlace> ReadKnownPlaces(const QByteArray& language);

// The index of the known places in the language of this run, built on first use and kept for
// the rest of the run.
std::shared_ptr<const PlaceIndex> KnownPlaces();

} // namespace tessaro
