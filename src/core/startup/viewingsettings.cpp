/*
 * Keeps the chosen map service in an INI file and in memory, with one check, isMapService,
 * guarding both reading and storing.
 */
#include "core/startup/viewingsettings.h"

#include <QSettings>
#include <QUrl>

namespace tessaro {
namespace {

const QString kMapServiceKey = QStringLiteral("Viewing/MapService");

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
    QSettings file(m_file, QSettings::IniFormat);
    file.setValue(kMapServiceKey, address.trimmed());
    // Writes now rather than at some later time, so that status() can tell whether it worked; the
    // value in memory changes only after that.
    file.sync();
    if (file.status() != QSettings::NoError)
        return false;
    m_mapService = address.trimmed();
    return true;
}

} // namespace tessaro
