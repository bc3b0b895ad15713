#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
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
// lookup reads only the cells a circle around the position touches. A place may be given by its
// position alone, with describe filling in the rest the first time it is found, so that building
// the index reads no more than the positions.
class PlaceIndex {
public:
    using Describe = std::function<void(qsizetype index, KnownPlace& place)>;
    explicit PlaceIndex(QList<KnownPlace> places, Describe describe = {});

    // The nearest place no farther than maxKm; nullptr when none is that near.
    const KnownPlace* nearest(GeoPoint at, double maxKm) const;
    // The nearest place however far it lies; nullptr only for an empty index.
    const KnownPlace* nearest(GeoPoint at) const;

    qsizetype size() const { return m_places.size(); }
    // The place at an index, described.
    const KnownPlace& place(qsizetype index) const;

private:
    static int cellOf(GeoPoint at);
    void searchBand(int row, int firstColumn, int lastColumn, GeoPoint at, double& bestKm,
                    int& best) const;

    // Filled in once, under the lock, on the first lookup that finds the place.
    mutable QList<KnownPlace> m_places;
    Describe m_describe;
    mutable std::vector<bool> m_described;
    mutable QMutex m_describing;
    std::vector<int> m_cellStart; // per cell, the first entry of m_inCell; one more at the end
    std::vector<int> m_inCell;    // place indexes grouped by cell
};

} // namespace tessaro
