#include "gui/viewing/hevcplugin.h"

#include "core/titles/videocontainer.h"
#include "gui/viewing/avhandles.h"

#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
}

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace tessaro {
namespace {

constexpr const char* kId = "tessaro-ffmpeg";
constexpr size_t kThreadedBytes = 256 * 1024;

using Image = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

heif_error success() {
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

heif_error failure(const char* message) {
    return {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, message};
}

// The coded picture as one stream of NAL units with start codes, the form FFmpeg's parser-less
// decoder takes; padded as it requires.
struct Decoder {
    std::vector<uint8_t> stream;
};

const char* pluginName() {
    return "FFmpeg HEVC";
}

int priority(heif_compression_format format) {
    // Above libheif's own decoder, which has the default of 100.
    return format == heif_compression_HEVC ? 200 : 0;
}

heif_error newDecoder(void** decoder) {
    *decoder = new (std::nothrow) Decoder;
    return *decoder ? success() : failure("Out of memory");
}

void freeDecoder(void* decoder) {
    delete static_cast<Decoder*>(decoder);
}

// libheif hands the NAL units over each behind its 4-byte big-endian size.
heif_error pushData(void* decoder, const void* data, size_t size) {
    std::vector<uint8_t>& stream = static_cast<Decoder*>(decoder)->stream;
    const auto* bytes = static_cast<const uint8_t*>(data);
    constexpr std::array<uint8_t, 4> kStartCode{0, 0, 0, 1};
    for (size_t at = 0; at < size;) {
        if (size - at < 4)
            return failure("A NAL unit's size is cut short");
        const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 |
                              size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        at += 4;
        if (length > size - at)
            return failure("A NAL unit runs past the data");
        stream.insert(stream.end(), kStartCode.begin(), kStartCode.end());
        stream.insert(stream.end(), bytes + at, bytes + at + length);
        at += length;
    }
    return success();
}

// The decoded frame's layout in libheif's terms: planar YCbCr or grey, native byte order.
bool chromaOf(const AVPixFmtDescriptor& format, heif_chroma& chroma) {
    if (!(format.flags & AV_PIX_FMT_FLAG_PLANAR) && format.nb_components != 1)
        return false;
    if (format.flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_BE |
                        AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM))
        return false;
    if (format.comp[0].depth > 16)
        return false;
    if (format.nb_components == 1) {
        chroma = heif_chroma_monochrome;
        return true;
    }
    if (format.nb_components != 3)
        return false;
    if (format.log2_chroma_w == 1 && format.log2_chroma_h == 1)
        chroma = heif_chroma_420;
    else if (format.log2_chroma_w == 1 && format.log2_chroma_h == 0)
        chroma = heif_chroma_422;
    else if (format.log2_chroma_w == 0 && format.log2_chroma_h == 0)
        chroma = heif_chroma_444;
    else
        return false;
    return true;
}

// Copies the frame's planes into a new libheif image.
heif_error copied(const AVFrame& frame, heif_image** out) {
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    heif_chroma chroma = heif_chroma_undefined;
    if (!format || !chromaOf(*format, chroma))
        return failure("The picture's pixel format is not supported");
    const bool grey = chroma == heif_chroma_monochrome;
    heif_image* created = nullptr;
    heif_error error = heif_image_create(frame.width, frame.height,
                                         grey ? heif_colorspace_monochrome : heif_colorspace_YCbCr,
                                         chroma, &created);
    if (error.code != heif_error_Ok)
        return error;
    Image image(created, heif_image_release);
    const int depth = format->comp[0].depth;
    const int sampleBytes = depth > 8 ? 2 : 1;
    constexpr std::array<heif_channel, 3> kChannels{heif_channel_Y, heif_channel_Cb,
                                                    heif_channel_Cr};
    for (int plane = 0; plane < (grey ? 1 : 3); ++plane) {
        const int shiftW = plane ? format->log2_chroma_w : 0;
        const int shiftH = plane ? format->log2_chroma_h : 0;
        const int width = -(-frame.width >> shiftW);
        const int height = -(-frame.height >> shiftH);
        const heif_channel channel = kChannels[size_t(plane)];
        error = heif_image_add_plane(image.get(), channel, width, height, depth);
        if (error.code != heif_error_Ok)
            return error;
        int stride = 0;
        uint8_t* rows = heif_image_get_plane(image.get(), channel, &stride);
        if (!rows)
            return failure("Out of memory");
        for (int y = 0; y < height; ++y)
            std::memcpy(rows + size_t(y) * size_t(stride),
                        frame.data[plane] + ptrdiff_t(y) * frame.linesize[plane],
                        size_t(width) * size_t(sampleBytes));
    }
    *out = image.release();
    return success();
}

// Decodes the one picture of the stream, the rows of a large one spread over the machine's cores.
heif_error decodeImage(void* decoder, heif_image** out) {
    std::vector<uint8_t>& stream = static_cast<Decoder*>(decoder)->stream;
    const size_t size = stream.size();
    if (size == 0 || size > size_t(INT32_MAX) - AV_INPUT_BUFFER_PADDING_SIZE)
        return failure("The picture has no data");
    stream.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
    CodecContext context(codec ? avcodec_alloc_context3(codec) : nullptr);
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    if (!context || !packet || !frame)
        return failure("Out of memory");
    // Threads cost more than they give for little data: a thumbnail, a tile of a grid picture
    // (whose tiles libheif decodes side by side).
    context->thread_count = size < kThreadedBytes ? 1 : 0; // 0: as many as there are cores
    context->thread_type = FF_THREAD_SLICE;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return failure("The HEVC decoder did not open");
    packet->data = stream.data();
    packet->size = int(size);
    if (avcodec_send_packet(context.get(), packet.get()) < 0 ||
        avcodec_send_packet(context.get(), nullptr) < 0 ||
        avcodec_receive_frame(context.get(), frame.get()) < 0)
        return failure("The HEVC data did not decode");
    return copied(*frame, out);
}

const heif_decoder_plugin kPlugin{
    3,           pluginName, nullptr,     nullptr, priority, newDecoder,
    freeDecoder, pushData,   decodeImage, nullptr, kId,
};

} // namespace

void UseFfmpegForHevc() {
    static std::once_flag once;
    std::call_once(once, [] {
        RouteFfmpegMessages();
        heif_register_decoder_plugin(&kPlugin);
    });
}

const char* OtherHevcDecoder() {
    std::array<const heif_decoder_descriptor*, 8> decoders{};
    const int count =
        heif_get_decoder_descriptors(heif_compression_HEVC, decoders.data(), int(decoders.size()));
    for (int i = 0; i < count; ++i) {
        const char* id = heif_decoder_descriptor_get_id_name(decoders[size_t(i)]);
        if (id && std::strcmp(id, kId) != 0)
            return id;
    }
    return nullptr;
}

} // namespace tessaro
