#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

// HEIF and AVIF pictures made by the tests through the encoding library, laid out as phones
// write them: the rotation for showing stored in the file, the Exif block as an item.
namespace tessaro::test {

struct HeifPicture {
    QSize size;            // as stored, before the file's own rotation
    int rotation = 1;      // the file's rotation for showing, as an Exif orientation (1, 3, 6, 8)
    QByteArray exif;       // an Exif block from its TIFF header on; none when empty
    int thumbnailSide = 0; // the longer side of the file's thumbnail; none when 0
    bool avif = false;     // AV1 instead of HEVC
};

// The top-left quarter of the picture is red on blue; that of its thumbnail green on blue, so a
// test sees which of the two was shown.
QByteArray heifFile(const HeifPicture& picture);

// The picture as a HEIC file whose colour box says how its colours are stored: by the matrix
// (its H.273 number) in full or limited range; quality as the encoder takes it (0 to 100).
QByteArray heifWithColours(const QImage& picture, int matrix, bool fullRange, int quality = 95);

// The primary picture of the file as libheif decodes it with the decoder of the id (its own
// HEVC decoder, say) and turns it into 8-bit RGBA itself; null when it does not decode.
QImage libraryDecoded(const QString& path, const char* decoder);

// An Exif block holding the fields, by their library key ("Exif.Image.Orientation") and value.
QByteArray exifBlock(const QList<std::pair<const char*, const char*>>& fields);

} // namespace tessaro::test
