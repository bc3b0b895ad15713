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
        qputenv("LANGUAGE", language);
        switchLocale("C.UTF-8");
    }
    ~CatalogueLanguage() {
        if (!m_active)
            return;
        if (m_hadLanguage)
            qputenv("LANGUAGE", m_language);
        else
            qunsetenv("LANGUAGE");
        switchLocale(m_locale.constData());
    }
    CatalogueLanguage(const CatalogueLanguage&) = delete;
    CatalogueLanguage& operator=(const CatalogueLanguage&) = delete;

private:
    // The catalogues forget what they found only when the locale changes: passing through "C"
    // makes them read LANGUAGE again even when the locale stays the same.
    static void switchLocale(const char* locale) {
        std::setlocale(LC_MESSAGES, "C");
        std::setlocale(LC_MESSAGES, locale);
    }

    bool m_active;
    bool m_hadLanguage = false;
    QByteArray m_language;
    QByteArray m_locale;
};

QString fromList(const char* text) {
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

} // namespace

std::shared_ptr<const PlaceIndex> KnownPlaceIndex(const QByteArray& language) {
    QList<KnownPlace> places;
    const int count = geonames_get_n_cities();
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        KnownPlace& place = places.emplace_back();
        if (GeonamesCity* city = geonames_get_city(i)) {
            place.position = {geonames_city_get_latitude(city), geonames_city_get_longitude(city)};
            geonames_city_free(city);
        }
    }
    return std::make_shared<const PlaceIndex>(
        std::move(places), [language](qsizetype index, KnownPlace& place) {
            const CatalogueLanguage catalogue(language);
            GeonamesCity* city = geonames_get_city(int(index));
            if (!city)
                return;
            place.name = fromList(geonames_city_get_name(city));
            place.province = fromList(geonames_city_get_state(city));
            place.country = fromList(geonames_city_get_country(city));
            place.timeZone = QByteArray(geonames_city_get_timezone(city));
            geonames_city_free(city);
        });
}

std::shared_ptr<const PlaceIndex> KnownPlaces() {
    static QMutex mutex;
    static std::map<int, std::shared_ptr<const PlaceIndex>> built;
    const Language& language = currentLanguage();
    const QMutexLocker lock(&mutex);
    std::shared_ptr<const PlaceIndex>& index = built[language.index()];
    if (!index)
        // English asks for English names too: the user's locale may prefer another language.
        index = KnownPlaceIndex(language.index() == Language::kDutch ? "nl" : "en");
    return index;
}

} // namespace tessaro
