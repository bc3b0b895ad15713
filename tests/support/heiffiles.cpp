#include "support/heiffiles.h"

#include <QFile>
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace tessaro::test {
namespace {

template <typename T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Context = std::unique_ptr<heif_context, Freer<heif_context, heif_context_free>>;
using Encoder = std::unique_ptr<heif_encoder, Freer<heif_encoder, heif_encoder_release>>;
using Image = std::unique_ptr<heif_image, Freer<const heif_image, heif_image_release>>;
using Handle =
    std::unique_ptr<heif_image_handle, Freer<const heif_image_handle, heif_image_handle_release>>;
using Options = std::unique_ptr<heif_encoding_options,
                                Freer<heif_encoding_options, heif_encoding_options_free>>;

bool check(const heif_error& error) {
    EXPECT_EQ(error.code, heif_error_Ok) << error.message;
    return error.code == heif_error_Ok;
}

// A picture of the size whose top-left quarter has the marker colour on blue.
Image markedImage(QSize size, const uint8_t (&marker)[3]) {
    heif_image* made = nullptr;
    check(heif_image_create(size.width(), size.height(), heif_colorspace_RGB,
                            heif_chroma_interleaved_RGB, &made));
    Image image(made);
    check(heif_image_add_plane(image.get(), heif_channel_interleaved, size.width(), size.height(),
                               8));
    int stride = 0;
    uint8_t* rows = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool marked = x < size.width() / 2 && y < size.height() / 2;
            uint8_t* pixel = rows + y * stride + x * 3;
            pixel[0] = marked ? marker[0] : 0;
            pixel[1] = marked ? marker[1] : 0;
            pixel[2] = marked ? marker[2] : 255;
        }
    }
    return image;
}

heif_error appendBytes(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray heifFile(const HeifPicture& picture) {
    Context context(heif_context_alloc());
    heif_encoder* found = nullptr;
    if (!check(heif_context_get_encoder_for_format(
            context.get(), picture.avif ? heif_compression_AV1 : heif_compression_HEVC, &found)))
        return {};
    Encoder encoder(found);
    heif_encoder_set_lossy_quality(encoder.get(), 90);
    Options options(heif_encoding_options_alloc());
    options->image_orientation = heif_orientation(picture.rotation);
    constexpr uint8_t kRed[3] = {255, 0, 0};
    constexpr uint8_t kGreen[3] = {0, 255, 0};
    heif_image_handle* encoded = nullptr;
    if (!check(heif_context_encode_image(context.get(), markedImage(picture.size, kRed).get(),
                                         encoder.get(), options.get(), &encoded)))
        return {};
    Handle primary(encoded);
    if (picture.thumbnailSide > 0) {
        heif_image_handle* made = nullptr;
        check(heif_context_encode_thumbnail(context.get(), markedImage(picture.size, kGreen).get(),
                                            primary.get(), encoder.get(), options.get(),
                                            picture.thumbnailSide, &made));
        Handle thumbnail(made);
    }
    if (!picture.exif.isEmpty())
        check(heif_context_add_exif_metadata(context.get(), primary.get(), picture.exif.constData(),
                                             int(picture.exif.size())));
    QByteArray bytes;
    heif_writer writer{1, appendBytes};
    check(heif_context_write(context.get(), &writer, &bytes));
    return bytes;
}

QByteArray heifWithColours(const QImage& picture, int matrix, bool fullRange, int quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_image* made = nullptr;
    check(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                            heif_chroma_interleaved_RGB, &made));
    Image image(made);
    check(
        heif_image_add_plane(image.get(), heif_channel_interleaved, rgb.width(), rgb.height(), 8));
    int stride = 0;
    uint8_t* rows = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(rows + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    Context context(heif_context_alloc());
    heif_encoder* found = nullptr;
    if (!check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &found)))
        return {};
    Encoder encoder(found);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    std::unique_ptr<heif_color_profile_nclx,
                    Freer<heif_color_profile_nclx, heif_nclx_color_profile_free>>
        colours(heif_nclx_color_profile_alloc());
    check(heif_nclx_color_profile_set_matrix_coefficients(colours.get(), uint16_t(matrix)));
    colours->full_range_flag = fullRange ? 1 : 0;
    check(heif_image_set_nclx_color_profile(image.get(), colours.get()));
    Options options(heif_encoding_options_alloc());
    options->output_nclx_profile = colours.get();
    options->macOS_compatibility_workaround_no_nclx_profile = 0;
    if (!check(heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(),
                                         nullptr)))
        return {};
    QByteArray bytes;
    heif_writer writer{1, appendBytes};
    check(heif_context_write(context.get(), &writer, &bytes));
    return bytes;
}

QImage libraryDecoded(const QString& path, const char* decoder) {
    Context context(heif_context_alloc());
    heif_image_handle* found = nullptr;
    if (!check(heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(),
                                           nullptr)) ||
        !check(heif_context_get_primary_image_handle(context.get(), &found)))
        return {};
    Handle primary(found);
    std::unique_ptr<heif_decoding_options, Freer<heif_decoding_options, heif_decoding_options_free>>
        options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    options->decoder_id = decoder;
    heif_image* decoded = nullptr;
    if (!check(heif_decode_image(primary.get(), &decoded, heif_colorspace_RGB,
                                 heif_chroma_interleaved_RGBA, options.get())))
        return {};
    Image image(decoded);
    int stride = 0;
    const uint8_t* rows =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    return QImage(rows, heif_image_get_width(image.get(), heif_channel_interleaved),
                  heif_image_get_height(image.get(), heif_channel_interleaved), stride,
                  QImage::Format_RGBA8888)
        .copy();
}

QByteArray exifBlock(const QList<std::pair<const char*, const char*>>& fields) {
    Exiv2::ExifData data;
    for (const auto& [key, value] : fields)
        data[key] = std::string(value);
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, data);
    return QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

} // namespace tessaro::test
