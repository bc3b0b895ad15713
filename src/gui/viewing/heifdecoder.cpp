#include "gui/viewing/heifdecoder.h"

#include "gui/viewing/heifpixels.h"
#include "gui/viewing/hevcplugin.h"
#include "gui/viewing/picturefit.h"

#include <QFile>

#include <libheif/heif.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tessaro {
namespace {

template <typename T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Context = std::unique_ptr<heif_context, Freer<heif_context, heif_context_free>>;
using Handle =
    std::unique_ptr<heif_image_handle, Freer<const heif_image_handle, heif_image_handle_release>>;
using Image = std::unique_ptr<heif_image, Freer<const heif_image, heif_image_release>>;
using Options = std::unique_ptr<heif_decoding_options,
                                Freer<heif_decoding_options, heif_decoding_options_free>>;

// The largest side the library accepts; larger claims are refused while the file is read.
constexpr int kMaxSide = 1 << 15;

QSize sizeOf(const heif_image_handle* handle) {
    return {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
}

qint64 pixels(QSize size) {
    return qint64(size.width()) * size.height();
}

// A thumbnail stands in for the picture when it is at least as large as the shown size, no
// larger than the picture, and has the picture's proportions (within 2 %, as rounding makes
// them differ).
bool standsIn(QSize thumbnail, QSize full, QSize wanted) {
    const qint64 across = qint64(thumbnail.width()) * full.height();
    const qint64 down = qint64(thumbnail.height()) * full.width();
    return thumbnail.width() >= wanted.width() && thumbnail.height() >= wanted.height() &&
           pixels(thumbnail) <= pixels(full) &&
           std::abs(across - down) * 50 <= std::max(across, down);
}

// The smallest thumbnail that stands in for the picture at the wanted size, or none.
Handle thumbnailCovering(const heif_image_handle* primary, QSize full, QSize wanted) {
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    if (count <= 0)
        return {};
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best;
    for (const heif_item_id id : ids) {
        heif_image_handle* thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle candidate(thumbnail);
        const QSize size = sizeOf(candidate.get());
        if (standsIn(size, full, wanted) && (!best || pixels(size) < pixels(sizeOf(best.get()))))
            best = std::move(candidate);
    }
    return best;
}

LoadedPicture failure(const char* message) {
    LoadedPicture result;
    result.error = QString::fromUtf8(message);
    return result;
}

// The pixels of the handle in the layout asked for, turned as the file says, decoded by the
// decoder of the id (null: the one libheif prefers).
Image decodedBy(const heif_image_handle* handle, heif_colorspace space, heif_chroma chroma,
                const char* decoder, heif_error& result) {
    Options options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    options->decoder_id = decoder;
    heif_image* pixels = nullptr;
    result = heif_decode_image(handle, &pixels, space, chroma, options.get());
    return Image(pixels);
}

// As decodedBy; a picture FFmpeg's HEVC decoder refuses is given to libheif's own.
Image decodedAs(const heif_image_handle* handle, heif_colorspace space, heif_chroma chroma,
                QString& error) {
    heif_error result{};
    Image image = decodedBy(handle, space, chroma, nullptr, result);
    if (result.code == heif_error_Decoder_plugin_error) {
        heif_error again{};
        if (const char* other = OtherHevcDecoder();
            other && (image = decodedBy(handle, space, chroma, other, again)))
            result = again;
    }
    if (result.code != heif_error_Ok || !image) {
        error = QString::fromUtf8(result.message);
        return {};
    }
    return image;
}

// The picture of the handle as 8-bit RGBA, turned as the file says, libheif's own conversion.
QImage convertedByLibrary(const heif_image_handle* handle, QString& error) {
    const Image image = decodedAs(handle, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, error);
    if (!image)
        return {};
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* rows =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!rows || width <= 0 || height <= 0) {
        error = QStringLiteral("The picture has no pixels");
        return {};
    }
    return QImage(rows, width, height, stride, QImage::Format_RGBA8888).copy();
}

// The picture of the handle as 8-bit RGBA, turned as the file says, at least as large as wanted
// where it is that large: the decoder's planes are shrunk while they are turned into RGB.
QImage decoded(const heif_image_handle* handle, QSize wanted, QString& error) {
    const Image planes = decodedAs(handle, heif_colorspace_YCbCr, heif_chroma_420, error);
    if (!planes)
        return {};
    QImage image = ShrunkRgba(planes.get(), wanted);
    return image.isNull() ? convertedByLibrary(handle, error) : image;
}

} // namespace

bool IsHeifFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(64);
    const heif_filetype_result kind =
        heif_check_filetype(reinterpret_cast<const uint8_t*>(start.constData()), int(start.size()));
    return kind == heif_filetype_yes_supported || kind == heif_filetype_yes_unsupported;
}

LoadedPicture DecodeHeif(const QString& path, QSize bound) {
    UseFfmpegForHevc();
    Context context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), kMaxSide);
    heif_error error =
        heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr);
    if (error.code != heif_error_Ok)
        return failure(error.message);
    heif_image_handle* found = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &found);
    if (error.code != heif_error_Ok)
        return failure(error.message);
    const Handle primary(found);
    LoadedPicture result;
    const QSize full = sizeOf(primary.get());
    if (full.isEmpty())
        return failure("The picture has no size");
    if (pixels(full) > PictureLoader::kMaxFullDecodePixels) {
        result.error = QStringLiteral("Picture of %1 x %2 pixels is too large to decode")
                           .arg(full.width())
                           .arg(full.height());
        return result;
    }
    const QSize wanted = shrunkInto(full, bound);
    const Handle thumbnail = thumbnailCovering(primary.get(), full, wanted);
    QImage image = decoded(thumbnail ? thumbnail.get() : primary.get(), wanted, result.error);
    if (image.isNull())
        return result;
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.fullSize = full;
    result.image = std::move(image);
    return result;
}

} // namespace tessaro
