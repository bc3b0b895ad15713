#include "gui/viewing/pictureloader.h"

#include "core/startup/picturetypes.h"
#include "core/titles/embeddedpreview.h"
#include "core/viewing/pictureorientation.h"
#include "gui/viewing/heifdecoder.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/vectorpicture.h"
#include "gui/viewing/videoframe.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

namespace tessaro {
namespace {

// The decoders a picture can go through; each names itself in the error text.
enum class Decoder { Vector, Video, Heif, RawPreview, Reader };

const char* nameOf(Decoder decoder) {
    switch (decoder) {
    case Decoder::Vector:
        return "VectorPicture";
    case Decoder::Video:
        return "VideoFrame";
    case Decoder::Heif:
        return "libheif";
    case Decoder::RawPreview:
        return "RawPreview";
    case Decoder::Reader:
        break;
    }
    return "QImageReader";
}

// Metafiles, videos and camera RAW files by their name, HEIF by its contents (a phone picture
// renamed .jpg still shows), everything else by the format its contents show.
Decoder decoderFor(const QString& path) {
    if (VectorPicture::handles(path))
        return Decoder::Vector;
    if (VideoFrame::handles(path))
        return Decoder::Video;
    if (IsHeifFile(path))
        return Decoder::Heif;
    if (isRawName(QFileInfo(path).fileName()))
        return Decoder::RawPreview;
    return Decoder::Reader;
}

// The only place that decides how a picture is turned upright. libheif applies a HEIF's own
// rotation while decoding, so its Exif orientation (which phones write beside it) must not turn
// it again; a video's frame follows its own display matrix; metafiles have none. Every other
// decoder is told not to turn the picture, and the file's stored orientation turns it after
// decoding: for a RAW file that of the file, which its preview follows.
int quarterTurnsAfterDecoding(Decoder decoder, const QString& path) {
    switch (decoder) {
    case Decoder::Vector:
    case Decoder::Video:
    case Decoder::Heif:
        return 0;
    case Decoder::RawPreview:
    case Decoder::Reader:
        break;
    }
    return quarterTurnsOf(storedOrientation(path));
}

// An odd number of quarter turns swaps the sides. Swapping twice restores them, so this converts
// from stored to upright and back.
QSize upright(QSize size, int turns) {
    return turns % 2 ? size.transposed() : size;
}

// Decodes what the reader reads, no larger than bound once turned upright.
LoadedPicture readUpright(QImageReader& reader, int turns, QSize bound) {
    LoadedPicture result;
    reader.setDecideFormatFromContent(true); // a JPEG named .png still shows
    reader.setAutoTransform(false);          // turning is decided by the caller only
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        result.error = reader.errorString();
        return result;
    }
    result.fullSize = upright(stored, turns);
    const QSize wanted = upright(shrunkInto(result.fullSize, bound), turns);
    const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!scalesWhileDecoding &&
        qint64(stored.width()) * stored.height() > PictureLoader::kMaxFullDecodePixels) {
        result.error = QStringLiteral("Picture of %1 x %2 pixels is too large to decode")
                           .arg(stored.width())
                           .arg(stored.height());
        return result;
    }
    if (wanted != stored)
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    if (turns)
        image = image.transformed(QTransform().rotate(90.0 * turns));
    result.image = std::move(image);
    return result;
}

// A camera RAW file through its largest embedded preview; the sensor data is never decoded.
LoadedPicture readPreview(const QString& path, int turns, QSize bound) {
    EmbeddedPreview preview = ReadLargestPreview(path);
    if (preview.data.isEmpty()) {
        LoadedPicture result;
        result.error = QStringLiteral("The file holds no preview picture");
        return result;
    }
    QBuffer buffer(&preview.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readUpright(reader, turns, bound);
}

LoadedPicture decodeWith(Decoder decoder, const QString& path, QSize bound) {
    const int turns = quarterTurnsAfterDecoding(decoder, path);
    switch (decoder) {
    case Decoder::Vector:
        return VectorPicture(path).render(bound);
    case Decoder::Video:
        return VideoFrame::decode(path, bound);
    case Decoder::Heif:
        return DecodeHeif(path, bound);
    case Decoder::RawPreview:
        return readPreview(path, turns, bound);
    case Decoder::Reader:
        break;
    }
    QImageReader reader(path);
    return readUpright(reader, turns, bound);
}

} // namespace

PictureLoader::PictureLoader(Reporter reporter)
    : m_reporter(std::move(reporter)) {}

LoadedPicture PictureLoader::LoadPicture(const QString& path, const QString& target, QSize bound) {
    LoadedPicture result = decode(path, bound);
    reportFailure(path, target, result);
    return result;
}

LoadedPicture PictureLoader::decode(const QString& path, QSize bound) {
    const Decoder decoder = decoderFor(path);
    LoadedPicture result = decodeWith(decoder, path, bound);
    if (!result.ok())
        result.error = QLatin1String(nameOf(decoder)) + u'/' + result.error;
    return result;
}

bool PictureLoader::decodesOnAnyThread(const QString& path) {
    return decoderFor(path) != Decoder::Vector;
}

void PictureLoader::reportFailure(const QString& path, const QString& target,
                                  const LoadedPicture& loaded) {
    if (!loaded.ok())
        report(path, target, loaded.error);
}

void PictureLoader::report(const QString& path, const QString& target, const QString& error) {
    // Paths stay in the set as long as the loader lives, so a later, different error for the same
    // path is not reported either.
    if (!m_reporter || m_reported.contains(path))
        return;
    m_reported.insert(path);
    m_reporter(QStringLiteral("Fatal error processing ") + path +
               QStringLiteral(", called by form/image: ") + target +
               QStringLiteral("Exception class/message: ") + error + QLatin1Char('!'));
}

} // namespace tessaro
