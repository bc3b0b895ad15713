#include "core/places/placenaming.h"

#include <QStringList>

namespace tessaro {

QString PlaceText(const KnownPlace& place) {
    QStringList parts;
    for (const QString* part : {&place.name, &place.province, &place.country}) {
        if (!part->isEmpty() && !parts.contains(*part))
            parts.append(*part);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace tessaro
