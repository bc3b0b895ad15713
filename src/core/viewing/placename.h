#pragma once

#include "core/places/placenaming.h"

#include <QString>

namespace tessaro {

// The place a picture was taken as its views show it, "Near Arezzo, Tuscany, Italy"; empty when
// it holds no GPS position or no known place lies near enough.
QString NearPlaceText(const QString& picturePath, const PlaceNaming& naming);

} // namespace tessaro
