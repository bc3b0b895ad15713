#include "core/places/placeindex.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tessaro {
namespace {

constexpr int kRows = 180;    // one-degree bands of latitude, from the south pole
constexpr int kColumns = 360; // one-degree bands of longitude, from the date line eastwards
constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kKmPerDegree = kEarthRadiusKm * std::numbers::pi / 180;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

int rowOf(double latitude) {
    return std::clamp(int(std::floor(latitude + 90)), 0, kRows - 1);
}

int columnOf(double longitude) {
    const double east = std::fmod(longitude + 180, 360.0);
    return std::clamp(int(std::floor(east < 0 ? east + 360 : east)), 0, kColumns - 1);
}

} // namespace

double DistanceKm(GeoPoint a, GeoPoint b) {
    const double dLat = radians(b.latitude - a.latitude);
    const double dLon = radians(b.longitude - a.longitude);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(radians(a.latitude)) * std::cos(radians(b.latitude)) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

int PlaceIndex::cellOf(GeoPoint at) {
    return rowOf(at.latitude) * kColumns + columnOf(at.longitude);
}

PlaceIndex::PlaceIndex(QList<KnownPlace> places, Describe describe)
    : m_places(std::move(places))
    , m_describe(std::move(describe))
    , m_described(size_t(m_places.size()), !m_describe)
    , m_cellStart(kRows * kColumns + 1, 0)
    , m_inCell(size_t(m_places.size())) {
    for (const KnownPlace& place : std::as_const(m_places))
        ++m_cellStart[size_t(cellOf(place.position)) + 1];
    std::partial_sum(m_cellStart.begin(), m_cellStart.end(), m_cellStart.begin());
    std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (int i = 0; i < m_places.size(); ++i)
        m_inCell[size_t(next[size_t(cellOf(m_places[i].position))]++)] = i;
}

const KnownPlace& PlaceIndex::place(qsizetype index) const {
    const QMutexLocker lock(&m_describing);
    KnownPlace& found = m_places[index];
    if (!m_described[size_t(index)]) {
        m_describe(index, found);
        m_described[size_t(index)] = true;
    }
    return found;
}

void PlaceIndex::searchBand(int row, int firstColumn, int lastColumn, GeoPoint at, double& bestKm,
                            int& best) const {
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const size_t cell = size_t(row * kColumns + (column % kColumns + kColumns) % kColumns);
        for (int i = m_cellStart[cell]; i < m_cellStart[cell + 1]; ++i) {
            const int index = m_inCell[size_t(i)];
            const double km = DistanceKm(at, m_places[index].position);
            if (km <= bestKm) {
                bestKm = km;
                best = index;
            }
        }
    }
}

const KnownPlace* PlaceIndex::nearest(GeoPoint at, double maxKm) const {
    if (m_places.isEmpty() || !(maxKm >= 0))
        return nullptr;
    const double latSpan = maxKm / kKmPerDegree;
    const int firstRow = rowOf(at.latitude - latSpan);
    const int lastRow = rowOf(at.latitude + latSpan);
    // The widest the circle gets in longitude is at the band's edge nearest a pole; past a pole
    // it wraps all the way round.
    const double poleward = std::min(90.0, std::abs(at.latitude) + latSpan);
    const double shrink = std::cos(radians(poleward));
    const bool allAround = poleward >= 90 || latSpan / shrink >= 180;
    const int centre = columnOf(at.longitude);
    const int reach = allAround ? 0 : int(std::ceil(latSpan / shrink)) + 1;
    const int firstColumn = allAround ? 0 : centre - reach;
    const int lastColumn =
        allAround ? kColumns - 1 : std::min(centre + reach, centre - reach + kColumns - 1);
    double bestKm = maxKm;
    int best = -1;
    for (int row = firstRow; row <= lastRow; ++row)
        searchBand(row, firstColumn, lastColumn, at, bestKm, best);
    return best < 0 ? nullptr : &place(best);
}

const KnownPlace* PlaceIndex::nearest(GeoPoint at) const {
    // Each circle holds every place within its radius, so the first one to hold a place gives
    // the nearest; the last reaches round the whole earth.
    for (const double km : {50.0, 250.0, 1000.0, 4000.0, 21000.0}) {
        if (const KnownPlace* place = nearest(at, km))
            return place;
    }
    return nullptr;
}

} // namespace tessaro
