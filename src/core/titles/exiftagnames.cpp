#include "core/titles/exiftagnames.h"

#include <QHash>

namespace tessaro {
namespace {

// One row of the name table. The name is a plain C string so that the whole table can be
// constexpr; names() makes the QStrings. No row uses ExifSection::Other, so tags of that section
// get the "$" form whatever their number.
struct NamedTag {
    ExifSection section;
    int number;
    const char* name;
};

using S = ExifSection;

// The names double as the default descriptions of the tags in titles.
constexpr NamedTag kNames[] = {
    {S::Image, 0x010e, "Image description"},
    {S::Image, 0x010f, "Make"},
    {S::Image, 0x0110, "Model"},
    {S::Image, 0x0112, "Orientation"},
    {S::Image, 0x011a, "XResolution"},
    {S::Image, 0x011b, "YResolution"},
    {S::Image, 0x0128, "ResolutionUnit"},
    {S::Image, 0x0131, "Software"},
    {S::Image, 0x0132, "DateTime"},
    {S::Image, 0x013b, "Artist"},
    {S::Image, 0x013e, "WhitePoint"},
    {S::Image, 0x013f, "PrimaryChromaticities"},
    {S::Image, 0x0211, "YCbCrCoefficients"},
    {S::Image, 0x0213, "YCbCrPositioning"},
    {S::Image, 0x0214, "ReferenceBlackWhite"},
    {S::Image, 0x02bc, "XMP"},
    {S::Image, 0x4746, "WindowsRating"},
    {S::Image, 0x8298, "Copyright"},
    {S::Image, 0x83bb, "IPTC"},
    {S::Image, 0x8769, "ExifOffset"},
    {S::Image, 0x8825, "GPSOffset"},
    {S::Image, 0x9c9b, "WindowsTitle"},
    {S::Image, 0x9c9c, "WindowsComments"},
    {S::Image, 0x9c9d, "WindowsAuthor"},
    {S::Image, 0x9c9e, "WindowsKeywords"},
    {S::Image, 0x9c9f, "WindowsSubject"},
    {S::Image, 0xc4a5, "PrintIM"},
    {S::Image, 0xea1c, "WindowsPadding"},

    {S::Details, 0x829a, "Exposure time"},
    {S::Details, 0x829d, "FNumber"},
    {S::Details, 0x8822, "ExposureProgram"},
    {S::Details, 0x8824, "SpectralSensitivity"},
    {S::Details, 0x8827, "ISOSpeedRatings"},
    {S::Details, 0x9003, "DateTimeOriginal"},
    {S::Details, 0x9004, "DateTimeDigitized"},
    {S::Details, 0x9101, "ComponentsConfiguration"},
    {S::Details, 0x9102, "CompressedBitsPerPixel"},
    {S::Details, 0x9201, "ShutterSpeedValue"},
    {S::Details, 0x9202, "ApertureValue"},
    {S::Details, 0x9203, "BrightnessValue"},
    {S::Details, 0x9204, "ExposureBiasValue"},
    {S::Details, 0x9205, "MaxApertureValue"},
    {S::Details, 0x9206, "SubjectDistance"},
    {S::Details, 0x9207, "MeteringMode"},
    {S::Details, 0x9208, "LightSource"},
    {S::Details, 0x9209, "Flash"},
    {S::Details, 0x920a, "FocalLength"},
    {S::Details, 0x9214, "SubjectArea"},
    {S::Details, 0x927c, "MakerNote"},
    {S::Details, 0x9286, "UserComment"},
    {S::Details, 0x9290, "SubsecTime"},
    {S::Details, 0x9291, "SubsecTimeOriginal"},
    {S::Details, 0x9292, "SubsecTimeDigitized"},
    {S::Details, 0xa000, "FlashPixVersion"},
    {S::Details, 0xa001, "ColorSpace"},
    {S::Details, 0xa002, "ExifImageWidth"},
    {S::Details, 0xa003, "ExifImageHeight"},
    {S::Details, 0xa004, "RelatedSoundFile"},
    {S::Details, 0xa005, "InteropOffset"},
    {S::Details, 0xa20b, "FlashEnergy"},
    {S::Details, 0xa20c, "SpatialFrequencyResponse"},
    {S::Details, 0xa20e, "FocalPlaneXResolution"},
    {S::Details, 0xa20f, "FocalPlaneYResolution"},
    {S::Details, 0xa210, "FocalPlaneResolutionUnit"},
    {S::Details, 0xa214, "SubjectLocation"},
    {S::Details, 0xa215, "ExposureIndex"},
    {S::Details, 0xa217, "SensingMethod"},
    {S::Details, 0xa301, "SceneType"},
    {S::Details, 0xa302, "CFAPattern"},
    {S::Details, 0xa401, "CustomRendered"},
    {S::Details, 0xa402, "ExposureMode"},
    {S::Details, 0xa403, "WhiteBalance"},
    {S::Details, 0xa404, "DigitalZoomRatio"},
    {S::Details, 0xa405, "FocalLengthIn35mmFilm"},
    {S::Details, 0xa406, "SceneCaptureType"},
    {S::Details, 0xa407, "GainControl"},
    {S::Details, 0xa408, "Contrast"},
    {S::Details, 0xa409, "Saturation"},
    {S::Details, 0xa40a, "Sharpness"},
    {S::Details, 0xa40b, "DeviceSettingDescription"},
    {S::Details, 0xa40c, "SubjectDistanceRange"},
    {S::Details, 0xa420, "ImageUniqueID"},
    {S::Details, 0xa430, "CameraOwnerName"},
    {S::Details, 0xa431, "BodySerialNumber"},
    {S::Details, 0xa432, "LensSpecification"},
    {S::Details, 0xa433, "LensMake"},
    {S::Details, 0xa434, "LensModel"},
    {S::Details, 0xa435, "LensSerialNumber"},

    {S::Interoperability, 0x0001, "Interop index"},
    {S::Interoperability, 0x0002, "Interop version"},
    {S::Interoperability, 0x1000, "RelatedImageFileFormat"},
    {S::Interoperability, 0x1001, "RelatedImageWidth"},
    {S::Interoperability, 0x1002, "RelatedImageLength"},

    {S::Gps, 0x0000, "GPS version"},
    {S::Gps, 0x0001, "GPS latitude ref"},
    {S::Gps, 0x0002, "GPSLatitude"},
    {S::Gps, 0x0003, "GPSLongitudeRef"},
    {S::Gps, 0x0004, "GPSLongitude"},
    {S::Gps, 0x0005, "GPSAltitudeRef"},
    {S::Gps, 0x0006, "GPSAltitude"},
    {S::Gps, 0x0007, "GPSTimeStamp"},
    {S::Gps, 0x0008, "GPSSatellites"},
    {S::Gps, 0x0009, "GPSStatus"},
    {S::Gps, 0x000a, "GPSMeasureMode"},
    {S::Gps, 0x000b, "GPSDOP"},
    {S::Gps, 0x000c, "GPSSpeedRef"},
    {S::Gps, 0x000d, "GPSSpeed"},
    {S::Gps, 0x000e, "GPSTrackRef"},
    {S::Gps, 0x000f, "GPSTrack"},
    {S::Gps, 0x0010, "GPSImgDirectionRef"},
    {S::Gps, 0x0011, "GPSImgDirection"},
    {S::Gps, 0x0012, "GPSMapDatum"},
    {S::Gps, 0x0013, "GPSDestLatitudeRef"},
    {S::Gps, 0x0014, "GPSDestLatitude"},
    {S::Gps, 0x0015, "GPSDestLongitudeRef"},
    {S::Gps, 0x0016, "GPSDestLongitude"},
    {S::Gps, 0x0017, "GPSDestBearingRef"},
    {S::Gps, 0x0018, "GPSDestBearing"},
    {S::Gps, 0x0019, "GPSDestDistanceRef"},
    {S::Gps, 0x001a, "GPSDestDistance"},
    {S::Gps, 0x001b, "GPSProcessingMethod"},
    {S::Gps, 0x001c, "GPSAreaInformation"},
    {S::Gps, 0x001d, "ttGPSDateStamp"},
    {S::Gps, 0x001e, "GPSDifferential"},

    {S::Thumbnail, 0x0103, "Compression"},
    {S::Thumbnail, 0x0201, "JPEG data offset"},
};

// Packs both parts into one key, the section above bit 16 and the number in the low 16 bits:
// Details (2) with 0x829a gives 0x0002829a. The section has to be part of the key because numbers
// recur: 0x0001 is "Interop index" under 0x00030001 and "GPS latitude ref" under 0x00040001. The
// mask keeps a larger number from spilling into the section bits, but it also folds such a number
// onto a smaller one, so callers check the range first.
quint32 keyOf(ExifSection section, int number) {
    return (quint32(section) << 16) | quint32(number & 0xffff);
}

// The table is built once, on the first call, and the language makes that initialisation safe when
// several threads arrive together. Afterwards it is only read, and the reference stays valid until
// the program's static objects are destroyed.
const QHash<quint32, QString>& names() {
    static const QHash<quint32, QString> table = [] {
        QHash<quint32, QString> byKey;
        // Row order has no effect on lookups, but the pair of section and number must be unique:
        // insert replaces an existing entry, so of two rows with the same key the later one would
        // win silently.
        for (const NamedTag& tag : kNames)
            byKey.insert(keyOf(tag.section, tag.number), QString::fromLatin1(tag.name));
        return byKey;
    }();
    return table;
}

} // namespace

// The result is never empty. For example, Image with 0x0112 gives "Orientation", while the same
// number under Other gives "$0112".
QString ExifTagName(ExifSection section, int number) {
    // Without this check keyOf would cut the number to 16 bits and could find a wrong name:
    // 0x10112 in Image would come out as "Orientation".
    if (number >= 0 && number <= 0xffff) {
        const auto it = names().constFind(keyOf(section, number));
        if (it != names().constEnd())
            return *it;
    }
    // Lower-case hex, padded with zeros to four digits: 0x1f becomes "$001f". The section is not
    // part of the text, so unnamed tags with the same number in two sections read alike.
    return QStringLiteral("$%1").arg(number & 0xffff, 4, 16, QLatin1Char('0'));
}

// Looks at the first character only, without consulting the table or checking the digits; an empty
// name counts as named.
bool IsUnnamedExifTag(const QString& name) {
    return name.startsWith(u'$');
}

QStringList ExifTagNames() {
    QStringList all;
    for (const NamedTag& tag : kNames)
        all.append(QString::fromLatin1(tag.name));
    return all;
}

std::optional<int> ExifTagNumber(const QString& name) {
    for (const NamedTag& tag : kNames) {
        if (name == QLatin1String(tag.name))
            return tag.number;
    }
    return std::nullopt;
}

} // namespace tessaro
