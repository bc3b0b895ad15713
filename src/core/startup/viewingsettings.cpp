#include "core/startup/viewingsettings.h"

#include "core/io/durablefile.h"

#include <QSettings>
#include <QUrl>

namespace tessaro {
namespace {

const QString kGroup = QStringLiteral("Viewing");
const QString kMapService = QStringLiteral("MapService");
const QString kMapServiceKey = kGroup + u'/' + kMapService;

// The file as the INI reader reads it: the value quoted, so that a comma or semicolon in an
// address stays part of it (a usable address holds neither quotes nor backslashes).
QByteArray iniText(const QString& address) {
    return (u'[' + kGroup + QLatin1String("]\n") + kMapService + QLatin1String("=\"") + address +
            QLatin1String("\"\n"))
        .toUtf8();
}

} // namespace

bool ViewingSettings::isMapService(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

ViewingSettings::ViewingSettings(QString file)
    : m_file(std::move(file)) {
    // A missing key gives an empty text, which has no scheme and fails the check, so it ends at
    // the default just as an unusable entry does.
    const QString stored = QSettings(m_file, QSettings::IniFormat).value(kMapServiceKey).toString();
    m_mapService = isMapService(stored) ? stored.trimmed() : QLatin1String(kDefaultMapService);
}

bool ViewingSettings::setMapService(const QString& address) {
    if (!isMapService(address))
        return false;
    m_error.clear();
    if (!writeFileDurably(m_file, iniText(address.trimmed()), m_error))
        return false;
    m_mapService = address.trimmed();
    return true;
}

} // namespace tessaro
