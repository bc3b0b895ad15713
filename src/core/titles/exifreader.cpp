#include "core/titles/exifreader.h"

#include "core/titles/exivlibrary.h"
#include "core/titles/heifexif.h"
#include "core/titles/jpegexif.h"
#include "core/titles/takenfields.h"
#include "core/titles/takentext.h"
#include "core/titles/videocontainer.h"
#include "core/titles/videometadata.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QTime>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace tessaro {
namespace {

std::optional<Exiv2::ExifData> decodeTiff(const QByteArray& tiff) {
    Exiv2::ExifData data;
    const auto order = Exiv2::ExifParser::decode(
        data, reinterpret_cast<const Exiv2::byte*>(tiff.constData()), uint32_t(tiff.size()));
    if (order == Exiv2::invalidByteOrder)
        return std::nullopt;
    return data;
}

std::optional<Exiv2::ExifData> readWholeImage(const QString& path) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    if (!image.get())
        return std::nullopt;
    image->readMetadata();
    return image->exifData();
}

// What the program's own readers find of a picture's Exif block: a JPEG is read segment by
// segment up to its Exif block, a HEIF or AVIF file through its item tables up to its Exif item.
struct ExifBlock {
    enum class Kind {
        Unreadable, // the file cannot be opened, or is a damaged JPEG
        Found,      // tiff holds the block
        Missing,    // the file holds none
        Other,      // a kind of file only the library reads
    };
    Kind kind = Kind::Other;
    QByteArray tiff{};
    bool jpeg = false;
};

ExifBlock readExifBlock(const QString& path) {
    using Kind = ExifBlock::Kind;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.kind = Kind::Unreadable};
    JpegExifSegment jpeg = ReadJpegExifSegment(file);
    switch (jpeg.status) {
    case JpegExifSegment::Status::Found:
        return {.kind = Kind::Found, .tiff = std::move(jpeg.tiff), .jpeg = true};
    case JpegExifSegment::Status::Missing:
        return {.kind = Kind::Missing, .jpeg = true};
    case JpegExifSegment::Status::Damaged:
        return {.kind = Kind::Unreadable};
    case JpegExifSegment::Status::NotJpeg:
        break;
    }
    HeifExifItem heif = ReadHeifExifItem(file);
    switch (heif.status) {
    case HeifExifItem::Status::Found:
        return {.kind = Kind::Found, .tiff = std::move(heif.tiff)};
    case HeifExifItem::Status::Missing:
        return {.kind = Kind::Missing};
    case HeifExifItem::Status::Damaged: // the library reads more kinds of item tables
    case HeifExifItem::Status::NotHeif:
        break;
    }
    return {};
}

// The Exif data of a picture, or nothing when it cannot be read; a block the program's readers
// found is decoded alone, every other kind of file goes through the library.
std::optional<Exiv2::ExifData> exifOf(const QString& path, const ExifBlock& block) {
    SetUpExiv2();
    const auto read = [&]() -> std::optional<Exiv2::ExifData> {
        switch (block.kind) {
        case ExifBlock::Kind::Unreadable:
            return std::nullopt;
        case ExifBlock::Kind::Found:
            return decodeTiff(block.tiff);
        case ExifBlock::Kind::Missing:
            return Exiv2::ExifData();
        case ExifBlock::Kind::Other:
            break;
        }
        return readWholeImage(path);
    };
    return ExivGuarded<std::optional<Exiv2::ExifData>>(path, std::nullopt, read);
}

std::optional<Exiv2::ExifData> loadExif(const QString& path) {
    return exifOf(path, readExifBlock(path));
}

// Stored texts are UTF-8 when they are valid UTF-8, else Latin-1 as cameras write.
QString fromStored(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

QString fromLibrary(const std::string& bytes) {
    return fromStored(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// One line of text: control characters (line breaks, the NULs that end camera strings) become
// blanks, and blanks at both ends go.
QString oneLine(QString text) {
    for (QChar& ch : text) {
        if (ch.category() == QChar::Other_Control)
            ch = u' ';
    }
    return text.trimmed();
}

const Exiv2::Exifdatum* find(const Exiv2::ExifData& data, const char* key) {
    const auto it = data.findKey(Exiv2::ExifKey(key));
    return it == data.end() ? nullptr : &*it;
}

// The first component of a rational tag, or nothing when it has none or divides by zero.
std::optional<double> rationalValue(const Exiv2::Exifdatum& datum) {
    if (datum.count() < 1)
        return std::nullopt;
    const Exiv2::Rational r = datum.toRational(0);
    if (r.second == 0)
        return std::nullopt;
    return double(r.first) / r.second;
}

// A number with at most one decimal, without a trailing ".0".
QString oneDecimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

std::optional<QString> exposureTime(const Exiv2::Exifdatum& datum) {
    const auto seconds = rationalValue(datum);
    if (!seconds || *seconds <= 0)
        return std::nullopt;
    if (*seconds >= 1)
        return oneDecimal(*seconds) + QStringLiteral(" s");
    return QStringLiteral("1/%1 s").arg(std::llround(1 / *seconds));
}

std::optional<QString> fNumber(const Exiv2::Exifdatum& datum) {
    const auto value = rationalValue(datum);
    if (!value || *value <= 0)
        return std::nullopt;
    return QStringLiteral("F") + oneDecimal(*value);
}

std::optional<QString> focalLength(const Exiv2::Exifdatum& datum) {
    const auto value = rationalValue(datum);
    if (!value || *value <= 0)
        return std::nullopt;
    return oneDecimal(*value) + QStringLiteral(" mm");
}

std::optional<QString> userComment(const Exiv2::Exifdatum& datum) {
    const auto* comment = dynamic_cast<const Exiv2::CommentValue*>(&datum.value());
    if (!comment)
        return std::nullopt;
    return fromLibrary(comment->comment());
}

ExifSection sectionOf(const std::string& group) {
    static const std::pair<const char*, ExifSection> kGroups[] = {
        {"Image", ExifSection::Image},          {"Photo", ExifSection::Details},
        {"Iop", ExifSection::Interoperability}, {"GPSInfo", ExifSection::Gps},
        {"Thumbnail", ExifSection::Thumbnail},
    };
    for (const auto& [name, section] : kGroups) {
        if (group == name)
            return section;
    }
    return ExifSection::Other;
}

// A latitude or longitude followed by its hemisphere (N, S, E or W), when the picture holds it.
std::optional<QString> coordinateWithHemisphere(const Exiv2::Exifdatum& datum,
                                                const Exiv2::ExifData& all) {
    const char* refKey = datum.tag() == 0x0002   ? "Exif.GPSInfo.GPSLatitudeRef"
                         : datum.tag() == 0x0004 ? "Exif.GPSInfo.GPSLongitudeRef"
                                                 : nullptr;
    if (!refKey)
        return std::nullopt;
    const Exiv2::Exifdatum* ref = find(all, refKey);
    const QString hemisphere =
        ref ? fromLibrary(ref->toString()).trimmed().left(1).toUpper() : QString();
    const QString value = fromLibrary(datum.print(&all));
    return hemisphere.isEmpty() ? value : value + u' ' + hemisphere;
}

// The value of a tag as a short text: the library's reading of it, except for the tags whose
// reading is made shorter or completed here.
QString valueText(const Exiv2::Exifdatum& datum, ExifSection section, const Exiv2::ExifData& all) {
    std::optional<QString> own;
    if (section == ExifSection::Details) {
        switch (datum.tag()) {
        case 0x829a:
            own = exposureTime(datum);
            break;
        case 0x829d:
            own = fNumber(datum);
            break;
        case 0x920a:
            own = focalLength(datum);
            break;
        case 0x9286:
            own = userComment(datum);
            break;
        default:
            break;
        }
    } else if (section == ExifSection::Gps) {
        own = coordinateWithHemisphere(datum, all);
    } else if (section == ExifSection::Image && datum.tag() == 0x0112) {
        // The element joins its values with commas: "top, left" reads "top-left".
        own = fromLibrary(datum.print(&all)).replace(QStringLiteral(", "), QStringLiteral("-"));
    }
    return oneLine(own ? *own : fromLibrary(datum.print(&all)));
}

// DateTimeOriginal and SubSecTimeOriginal as the library gives them.
DateTaken dateTaken(const Exiv2::ExifData& data) {
    const auto text = [&data](const char* key) {
        const Exiv2::Exifdatum* datum = find(data, key);
        return datum ? fromLibrary(datum->toString()) : QString();
    };
    return {DateTakenText(text("Exif.Photo.DateTimeOriginal")),
            oneLine(text("Exif.Photo.SubSecTimeOriginal"))};
}

// A coordinate in seconds of arc with its direction letter, when the picture holds one that
// is sound: three non-negative parts, a direction of the two allowed, at most 180 degrees.
struct ArcSeconds {
    double seconds = 0;
    QString direction;
};

std::optional<ArcSeconds> coordinateSeconds(const Exiv2::ExifData& data, const char* valueKey,
                                            const char* refKey, QLatin1StringView directions) {
    const Exiv2::Exifdatum* value = find(data, valueKey);
    const Exiv2::Exifdatum* ref = find(data, refKey);
    if (!value || !ref || value->count() != 3)
        return std::nullopt;
    const QString direction = fromLibrary(ref->toString()).trimmed().left(1).toUpper();
    if (direction.isEmpty() || !directions.contains(direction))
        return std::nullopt;
    constexpr double kSecondsPer[] = {3600, 60, 1};
    double seconds = 0;
    for (int i = 0; i < 3; ++i) {
        const Exiv2::Rational r = value->toRational(i);
        if (r.first < 0 || r.second <= 0)
            return std::nullopt;
        seconds += kSecondsPer[i] * r.first / r.second;
    }
    if (seconds > 180 * 3600)
        return std::nullopt;
    return ArcSeconds{seconds, direction};
}

// A coordinate as degrees "," minutes "," seconds followed by its direction letter, seconds
// as hundredths "n/100" when they have a fraction. Degrees or minutes with a fraction are
// carried over into the smaller units.
QString coordinateText(const Exiv2::ExifData& data, const char* valueKey, const char* refKey,
                       QLatin1StringView directions) {
    const auto arc = coordinateSeconds(data, valueKey, refKey, directions);
    if (!arc)
        return {};
    const qint64 hundredths = std::llround(arc->seconds * 100);
    const qint64 secondHundredths = hundredths % 6000;
    const QString secondsText = secondHundredths % 100 == 0
                                    ? QString::number(secondHundredths / 100)
                                    : QString::number(secondHundredths) + QStringLiteral("/100");
    return QStringLiteral("%1,%2,%3%4")
        .arg(hundredths / 360000)
        .arg(hundredths % 360000 / 6000)
        .arg(secondsText, arc->direction);
}

// The picture's position in decimal degrees, when it holds both halves.
std::optional<GeoPoint> gpsPoint(const Exiv2::ExifData& data) {
    const auto latitude = coordinateSeconds(data, "Exif.GPSInfo.GPSLatitude",
                                            "Exif.GPSInfo.GPSLatitudeRef", QLatin1StringView("NS"));
    const auto longitude = coordinateSeconds(
        data, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", QLatin1StringView("EW"));
    if (!latitude || !longitude || latitude->seconds > 90 * 3600)
        return std::nullopt;
    const auto degrees = [](const ArcSeconds& arc, QChar negative) {
        return (arc.direction == negative ? -arc.seconds : arc.seconds) / 3600;
    };
    return GeoPoint{degrees(*latitude, u'S'), degrees(*longitude, u'W')};
}

// The moment of the GPS fix in UTC: its date stamp "yyyy:mm:dd" and its time stamp of three
// rationals; invalid when either is missing or no real moment.
QDateTime gpsMoment(const Exiv2::ExifData& data) {
    const Exiv2::Exifdatum* day = find(data, "Exif.GPSInfo.GPSDateStamp");
    const Exiv2::Exifdatum* time = find(data, "Exif.GPSInfo.GPSTimeStamp");
    if (!day || !time || time->count() != 3)
        return {};
    const QString dayText = fromLibrary(day->toString()).trimmed();
    const QDate date(dayText.left(4).toInt(), dayText.mid(5, 2).toInt(), dayText.mid(8, 2).toInt());
    double seconds = 0;
    for (int i = 0; i < 3; ++i) {
        const Exiv2::Rational r = time->toRational(i);
        if (r.first < 0 || r.second <= 0)
            return {};
        seconds = seconds * 60 + double(r.first) / r.second;
    }
    const auto whole = qint64(std::floor(seconds));
    if (dayText.size() < 10 || !date.isValid() || whole >= 24 * 3600)
        return {};
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(whole);
}

QString textOf(const Exiv2::ExifData& data, const char* key) {
    const Exiv2::Exifdatum* datum = find(data, key);
    return datum ? oneLine(fromLibrary(datum->toString())) : QString();
}

QString gpsPosition(const Exiv2::ExifData& data) {
    const QString latitude = coordinateText(data, "Exif.GPSInfo.GPSLatitude",
                                            "Exif.GPSInfo.GPSLatitudeRef", QLatin1StringView("NS"));
    const QString longitude = coordinateText(
        data, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", QLatin1StringView("EW"));
    if (latitude.isEmpty() && longitude.isEmpty())
        return {};
    return latitude + u'~' + longitude;
}

QString orientationDigit(const Exiv2::ExifData& data) {
    const Exiv2::Exifdatum* datum = find(data, "Exif.Image.Orientation");
    const long value = datum && datum->count() > 0 ? datum->toLong(0) : 0;
    return QString::number(value >= 0 && value <= 8 ? value : 0);
}

// A video's container stands in for its Exif data: the recording time is its date taken, the
// maker's make and model are the picture's. Its frames carry their own rotation, so it has no
// orientation of its own.
QString videoInfo(const QString& path, ExifInfo item) {
    switch (item) {
    case ExifInfo::DateTaken: {
        const QDateTime recorded = ReadVideoFacts(path).recorded;
        return recorded.isValid()
                   ? DateTakenText(recorded.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                   : QString();
    }
    case ExifInfo::GpsPosition:
        return {};
    case ExifInfo::Orientation:
        return QStringLiteral("0");
    }
    return {};
}

QList<ExifTagValue> videoTags(const QString& path) {
    constexpr int kMake = 0x010f;
    constexpr int kModel = 0x0110;
    const VideoFacts facts = ReadVideoFacts(path);
    QList<ExifTagValue> tags;
    for (const auto& [number, value] : {std::pair{kMake, facts.make}, {kModel, facts.model}}) {
        if (const QString line = oneLine(value); !line.isEmpty())
            tags.append({ExifSection::Image, number, line});
    }
    return tags;
}

// The date taken of a JPEG's block from the walk of its two directories, unless it is laid out in a
// way only the library reads right.
std::optional<DateTaken> walkedDateTaken(const ExifBlock& block) {
    if (block.kind == ExifBlock::Kind::Missing && block.jpeg)
        return DateTaken{};
    if (block.kind != ExifBlock::Kind::Found || !block.jpeg)
        return std::nullopt;
    const TakenFields fields = ReadTakenFields(block.tiff);
    if (fields.status == TakenFields::Status::Unsure)
        return std::nullopt;
    return DateTaken{DateTakenText(fromStored(fields.dateTime)),
                     oneLine(fromStored(fields.subSeconds))};
}

} // namespace

std::optional<DateTaken> ReadDateTakenDirectly(const QString& path) {
    if (VideoContainer::handles(path))
        return std::nullopt;
    return walkedDateTaken(readExifBlock(path));
}

DateTaken ReadDateTaken(const QString& path) {
    if (VideoContainer::handles(path))
        return {videoInfo(path, ExifInfo::DateTaken), {}};
    const ExifBlock block = readExifBlock(path);
    if (const std::optional<DateTaken> walked = walkedDateTaken(block))
        return *walked;
    const auto data = exifOf(path, block);
    if (!data)
        return {};
    return ExivGuarded(path, DateTaken{}, [&] { return dateTaken(*data); });
}

QString ReadExifInfo(const QString& path, ExifInfo item) {
    if (item == ExifInfo::DateTaken)
        return ReadDateTaken(path).dateTaken;
    if (VideoContainer::handles(path))
        return videoInfo(path, item);
    const auto data = loadExif(path);
    if (!data)
        return {};
    return ExivGuarded(path, QString(), [&] {
        switch (item) {
        case ExifInfo::DateTaken:
            break;
        case ExifInfo::GpsPosition:
            return gpsPosition(*data);
        case ExifInfo::Orientation:
            return orientationDigit(*data);
        }
        return QString();
    });
}

TakenFacts ReadTakenFacts(const QString& path) {
    if (VideoContainer::handles(path)) {
        const VideoFacts facts = ReadVideoFacts(path);
        TakenFacts taken;
        taken.dateTaken = videoInfo(path, ExifInfo::DateTaken);
        taken.make = oneLine(facts.make);
        taken.model = oneLine(facts.model);
        return taken;
    }
    const auto data = loadExif(path);
    if (!data)
        return {};
    return ExivGuarded(path, TakenFacts(), [&] {
        const DateTaken taken = dateTaken(*data);
        return TakenFacts{.dateTaken = taken.dateTaken,
                          .subSecond = SubSecondDigits(taken.subSeconds),
                          .make = textOf(*data, "Exif.Image.Make"),
                          .model = textOf(*data, "Exif.Image.Model"),
                          .position = gpsPoint(*data),
                          .gpsUtc = gpsMoment(*data)};
    });
}

QList<ExifTagValue> ReadExifTags(const QString& path, std::optional<GeoPoint>* position) {
    if (position)
        position->reset();
    if (VideoContainer::handles(path))
        return videoTags(path);
    const auto data = loadExif(path);
    if (!data)
        return {};
    if (position)
        *position = ExivGuarded(path, std::optional<GeoPoint>(), [&] { return gpsPoint(*data); });
    QList<ExifTagValue> tags;
    tags.reserve(qsizetype(data->count()));
    for (const Exiv2::Exifdatum& datum : *data) {
        ExifTagValue tag;
        ExivGuarded(path, false, [&] {
            tag.section = sectionOf(datum.groupName());
            tag.number = datum.tag();
            tag.value = valueText(datum, tag.section, *data);
            return true;
        });
        tags.append(tag);
    }
    return tags;
}

} // namespace tessaro
