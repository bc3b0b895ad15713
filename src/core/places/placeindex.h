#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace tessaro {

// A position on the earth in decimal degrees: north and east positive.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

// A known place: its name, province and country as the run's language calls them, and the time
// zone its clocks keep (an IANA id such as "Europe/Rome").
struct KnownPlace {
    QString name;
    QString province;
    QString country;
    QByteArray timeZone;
    GeoPoint position;
};

// The distance along the earth's surface between two positions, in kilometres.
double DistanceKm(GeoPoint a, GeoPoint b);

// The nearest of a fixed set of places, found through a grid of one-degree cells so that a
// lookup reads only the cells a circle around the position touches.
class PlaceIndex {
public:
    explicit PlaceIndex(QList<KnownPlace> places);

    // The nearest place no farther than maxKm; nullptr when none is that near.
    const KnownPlace* nearest(GeoPoint at, double maxKm) const;
    // The nearest place however far it lies; nullptr only for an empty index.
    const KnownPlace* nearest(GeoPoint at) const;

    qsizetype size() const { return m_places.size(); }

private:
    static int cellOf(GeoPoint at);
    void searchBand(int row, int firstColumn, int lastColumn, GeoPoint at, double& bestKm,
                    const KnownPlace*& best) const;

    QList<KnownPlace> m_places;
    std::vector<int> m_cellStart; // per cell, the first entry of m_inCell; one more at the end
    std::vector<int> m_inCell;    // place indexes grouped by cell
};

} // namespace tessaro
