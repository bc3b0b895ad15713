#include "core/viewing/placename.h"

#include "core/shell/language.h"
#include "core/titles/exifreader.h"

namespace tessaro {

QString NearPlaceText(const QString& picturePath, const PlaceNaming& naming) {
    const std::optional<GeoPoint> position = ReadTakenFacts(picturePath).position;
    const KnownPlace* place = position ? naming.placeAt(*position) : nullptr;
    return place ? text(731, "Near ") + PlaceText(*place) : QString();
}

} // namespace tessaro
