#pragma once

#include <QString>

namespace tessaro {

// The user's choices for seeing pictures that the fixed-layout settings record has no room for,
// kept in a small INI file in the per-user data folder: the web map service that a picture's
// location opens in.
class ViewingSettings {
public:
    static constexpr const char* kDefaultMapService = "https://www.google.com";

    // Only a web address (http or https) with a host can be a map service.
    static bool isMapService(const QString& address);

    explicit ViewingSettings(QString file);

    // The stored service; the default when none is stored or the file holds no usable one.
    QString mapService() const { return m_mapService; }
    // Stores a usable address and gives true; anything else changes nothing and gives false,
    // as does a file that cannot be written (the old file then stays, the reason in
    // errorString()).
    bool setMapService(const QString& address);

    const QString& path() const { return m_file; }
    const QString& errorString() const { return m_error; }

private:
    QString m_file;
    QString m_mapService;
    QString m_error;
};

} // namespace tessaro
