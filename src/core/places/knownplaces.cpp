// The list's C interface comes first, before any Qt header defines words ("signals") that its
// headers use as names.
#include <geonames/geonames.h>

#include "core/places/knownplaces.h"

#include "core/shell/language.h"

#include <QMutex>

#include <clocale>
#include <map>

namespace tessaro {
namespace {

// While the list is read, its translations answer in the language asked for, whatever the
// user's locale: the message catalogues are consulted under a locale that honours LANGUAGE,
// and both are put back afterwards.
class CatalogueLanguage {
public:
    explicit CatalogueLanguage(const QByteArray& language)
        : m_active(!language.isEmpty()) {
        if (!m_active)
            return;
        const char* locale = std::setlocale(LC_MESSAGES, nullptr);
        m_locale = locale ? locale : "C";
        m_hadLanguage = qEnvironmentVariableIsSet("LANGUAGE");
        m_language = qgetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        qputenv("LANGUAGE", language);
    }
    ~CatalogueLanguage() {
        if (!m_active)
            return;
        if (m_hadLanguage)
            qputenv("LANGUAGE", m_language);
        else
            qunsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, m_locale.constData());
    }
    CatalogueLanguage(const CatalogueLanguage&) = delete;
    CatalogueLanguage& operator=(const CatalogueLanguage&) = delete;

private:
    bool m_active;
    bool m_hadLanguage = false;
    QByteArray m_language;
    QByteArray m_locale;
};

QString fromList(const char* text) {
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

} // namespace

QList<KnownPlace> ReadKnownPlaces(const QByteArray& language) {
    const CatalogueLanguage catalogue(language);
    QList<KnownPlace> places;
    const int count = geonames_get_n_cities();
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city)
            continue;
        places.append(
            {.name = fromList(geonames_city_get_name(city)),
             .province = fromList(geonames_city_get_state(city)),
             .country = fromList(geonames_city_get_country(city)),
             .timeZone = QByteArray(geonames_city_get_timezone(city)),
             .position = {geonames_city_get_latitude(city), geonames_city_get_longitude(city)}});
        geonames_city_free(city);
    }
    return places;
}

std::shared_ptr<const PlaceIndex> KnownPlaces() {
    static QMutex mutex;
    static std::map<int, std::shared_ptr<const PlaceIndex>> built;
    const Language& language = currentLanguage();
    const QMutexLocker lock(&mutex);
    std::shared_ptr<const PlaceIndex>& index = built[language.index()];
    if (!index) {
        const QByteArray code = language.index() == Language::kDutch ? "nl" : "";
        index = std::make_shared<const PlaceIndex>(ReadKnownPlaces(code));
    }
    return index;
}

} // namespace tessaro
