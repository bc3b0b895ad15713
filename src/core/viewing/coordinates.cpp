/*
 * Turns the position text of a picture into a compact form and builds the address of a map page.
 * FormatLatLong splits the text that GetLatLong reads at the tilde and passes each half to
 * FormatCoordinate. A half that does not have the expected shape becomes an empty string rather
 * than an error.
 */
#include "core/viewing/coordinates.h"

#include "core/titles/exifreader.h"

#include <QUrlQuery>

#include <cmath>
#include <optional>

namespace tessaro {
namespace {

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Seconds as written in the compact form, empty when they are out of range.
QString formatSeconds(const QString& seconds) {
    const int slash = seconds.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        const auto whole = wholeNumber(seconds);
        return whole && *whole <= 60 ? seconds : QString();
    }
    const auto numerator = wholeNumber(seconds.left(slash));
    const auto denominator = wholeNumber(seconds.mid(slash + 1));
    if (!numerator || !denominator || *denominator <= 0)
        return {};
    // Dividing as double keeps the fraction. 1049/100 is 10.49, which is tested against the limit
    // unrounded and then written as "10.5".
    const double value = double(*numerator) / *denominator;
    if (value >= 60)
        return {};
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

} // namespace

QString GetLatLong(const QString& picturePath) {
    return ReadExifInfo(picturePath, ExifInfo::GpsPosition);
}

QString FormatCoordinate(const QString& coordinate) {
    // An empty half, as left by a text without a tilde, stops here.
    if (coordinate.size() <= 4)
        return {};
    const QString direction = coordinate.right(1);
    // "52,22,21/2N" loses its direction letter and splits into "52", "22" and "21/2", which gives
    // "52 22 10.5 N".
    const QStringList parts = coordinate.chopped(1).split(QLatin1Char(','));
    if (parts.size() != 3)
        return {};
    const auto degrees = wholeNumber(parts[0]);
    const auto minutes = wholeNumber(parts[1]);
    if (!degrees || !minutes || *minutes > 60)
        return {};
    const QString seconds = formatSeconds(parts[2]);
    if (seconds.isEmpty())
        return {};
    // Degrees and minutes go out as they were written, so leading zeros survive.
    return parts[0] + QLatin1Char(' ') + parts[1] + QLatin1Char(' ') + seconds + QLatin1Char(' ') +
           direction;
}

QString FormatLatLong(const QString& latLong) {
    const int tilde = latLong.indexOf(QLatin1Char('~'));
    const QString latitude = tilde < 0 ? latLong : latLong.left(tilde);
    const QString longitude = tilde < 0 ? QString() : latLong.mid(tilde + 1);
    const QString joined =
        FormatCoordinate(latitude) + QLatin1Char(',') + FormatCoordinate(longitude);
    // A lone comma means that both halves were empty. With one half missing the comma stays and
    // shows which one it is.
    return joined == QLatin1String(",") ? QString() : joined;
}

QUrl mapAddress(const QString& service, const QString& position) {
    QUrl address(service);
    // Replaces whatever path the service address already has.
    address.setPath(QStringLiteral("/maps"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), position);
    address.setQuery(query);
    return address;
}

} // namespace tessaro
