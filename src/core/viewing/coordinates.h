#pragma once

#include <QString>
#include <QUrl>

namespace tessaro {

// The picture's position as the metadata reader gives it: latitude and longitude joined by "~",
// each as degrees "," minutes "," seconds (seconds may be a fraction n/d) followed by the
// direction letter; empty when the picture has none.
QString GetLatLong(const QString& picturePath);

// One coordinate in compact form, "52 22 10.5 N"; empty unless degrees and minutes are whole
// numbers, minutes at most 60 and seconds a whole number of at most 60 or a fraction below 60
// (written with one decimal).
QString FormatCoordinate(const QString& coordinate);

// Both halves of "latitude~longitude" in compact form joined by ","; empty when neither half
// gives a coordinate.
QString FormatLatLong(const QString& latLong);

// The web map's page for a position: the service's /maps with the query q set to the text.
QUrl mapAddress(const QString& service, const QString& position);

} // namespace tessaro
