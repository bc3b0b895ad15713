#pragma once

#include "core/places/placeindex.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The program's only door to picture metadata. Nothing of the metadata library shows here: a
// picture that cannot be read (missing, damaged, of an unsupported kind) gives empty results.
namespace tessaro {

// The directories of the Exif data whose tags have names; every other directory (maker notes,
// the sub-images of raw files) is Other.
enum class ExifSection {
    Other = 0,
    Image = 1,
    Details = 2,
    Interoperability = 3,
    Gps = 4,
    Thumbnail = 5,
};

// One tag of a picture.
struct ExifTagValue {
    ExifSection section = ExifSection::Other;
    int number = 0;
    QString value; // one line of text without control characters

    bool operator==(const ExifTagValue&) const = default;
};

// The single item ReadExifInfo gives.
enum class ExifInfo {
    DateTaken,   // "yyyy-mm-dd hh:mm:ss"; empty when missing or outside 1980 to 2107
    GpsPosition, // latitude + "~" + longitude, each as d,m,s + direction (s may be n/d)
    Orientation, // one digit "0" to "8"; "0" when the picture stores none
};

// The requested item of the picture's metadata; empty when the picture cannot be read. A JPEG
// is read only up to its Exif block, a HEIF or AVIF file only up to its Exif item. A video (by
// its extension) answers from its container: its recording time (see RecordingTime) is its date
// taken.
QString ReadExifInfo(const QString& path, ExifInfo item);

// What the moment and place of taking are made of, read in one pass over the metadata.
struct TakenFacts {
    QString dateTaken; // as ReadExifInfo gives it
    QString subSecond; // the digits of the sub-second time taken; empty for none
    QString make;      // the camera's maker and model, empty when not named
    QString model;
    std::optional<GeoPoint> position; // where the picture was taken
    QDateTime gpsUtc;                 // the moment of the GPS fix in UTC; invalid for none

    bool operator==(const TakenFacts&) const = default;
};

// The facts of the picture that its date taken as used and its place depend on; empty when it
// cannot be read. A video gives its recording time and the make and model its container names.
TakenFacts ReadTakenFacts(const QString& path);

// The date taken as ExifInfo::DateTaken gives it, with the fraction of its second the picture
// stores beside it (SubSecTimeOriginal, as one line of text; empty when none is stored).
struct DateTaken {
    QString dateTaken;
    QString subSeconds;

    bool operator==(const DateTaken&) const = default;
};
DateTaken ReadDateTaken(const QString& path);
// The same when the program's own readers tell it without the metadata library (a JPEG as
// cameras and phones write it, or one without Exif data); nothing else. Safe on any thread.
std::optional<DateTaken> ReadDateTakenDirectly(const QString& path);

// Every tag of every directory of the picture in the order of its Exif data, with its value as
// a short text (an f-number as "F5.6", an exposure time as "1/200 s", a focal length as
// "50 mm"); empty when the picture cannot be read. A video gives the make and model its
// container names, as the Image directory's Make and Model tags. With position given, the
// picture's GPS position goes there in the same pass (nothing when it holds none).
QList<ExifTagValue> ReadExifTags(const QString& path, std::optional<GeoPoint>* position = nullptr);

} // namespace tessaro
