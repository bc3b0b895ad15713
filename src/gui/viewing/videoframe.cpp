#include "gui/viewing/videoframe.h"

#include "core/titles/videocontainer.h"
#include "gui/viewing/avhandles.h"
#include "gui/viewing/picturefit.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace tessaro {
namespace {

using Scaler = std::unique_ptr<SwsContext, decltype(&sws_freeContext)>;

const QString kOutOfMemory = QStringLiteral("Out of memory");

// The clockwise quarter turns that stand the stream's frames upright, from its display matrix.
int quarterTurns(const AVStream* stream) {
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t))
        return 0;
    // The library gives the rotation counterclockwise.
    const double degrees = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (!std::isfinite(degrees))
        return 0;
    const long turns = std::lround(-degrees / 90.0) % 4;
    return int((turns + 4) % 4);
}

// The frame's size on screen: its pixels stretched by their aspect ratio, which cameras that
// record in non-square pixels store. A ratio beyond any camera's is ignored.
QSize displaySize(const AVFrame& frame, AVRational aspect) {
    if (frame.sample_aspect_ratio.num > 0 && frame.sample_aspect_ratio.den > 0)
        aspect = frame.sample_aspect_ratio;
    if (aspect.num <= 0 || aspect.den <= 0)
        return {frame.width, frame.height};
    const double ratio = double(aspect.num) / aspect.den;
    if (ratio < 0.25 || ratio > 4)
        return {frame.width, frame.height};
    return {std::max(1, int(std::lround(frame.width * ratio))), frame.height};
}

// Whether the header (as MP4, QuickTime and Matroska have) says what a video stream holds, so
// that no frames need to be read ahead to find out.
bool parametersKnown(const AVFormatContext& context) {
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVCodecParameters& stream = *context.streams[i]->codecpar;
        if (stream.codec_type == AVMEDIA_TYPE_VIDEO && stream.codec_id != AV_CODEC_ID_NONE &&
            stream.width > 0 && stream.height > 0)
            return true;
    }
    return false;
}

// The decoder for the stream, limited to frames the picture loader would decode at all.
CodecContext openDecoder(const AVStream& stream, const AVCodec& codec, QString& error) {
    CodecContext context(avcodec_alloc_context3(&codec));
    if (!context) {
        error = kOutOfMemory;
        return {};
    }
    int result = avcodec_parameters_to_context(context.get(), stream.codecpar);
    if (result >= 0) {
        context->max_pixels = PictureLoader::kMaxFullDecodePixels;
        // Only the first key frame is wanted: the frames between are passed over, and the key
        // frame comes out as soon as it is decoded instead of after the frames that follow.
        context->skip_frame = AVDISCARD_NONKEY;
        context->flags |= AV_CODEC_FLAG_LOW_DELAY;
        context->thread_count = 1;
        result = avcodec_open2(context.get(), &codec, nullptr);
    }
    if (result < 0) {
        error = VideoContainer::errorText(result);
        return {};
    }
    return context;
}

// Reads packets of the stream into the decoder until it gives its first frame. A packet the
// decoder refuses is passed over, as players do; the end of the file drains the decoder.
QString firstFrame(VideoContainer& container, int stream, AVCodecContext& decoder, AVFrame& frame) {
    Packet packet(av_packet_alloc());
    if (!packet)
        return kOutOfMemory;
    for (int read = 0; read < VideoFrame::kMaxPackets; ++read) {
        if (container.pastDeadline())
            return QStringLiteral("The video took too long to read");
        const int got = av_read_frame(container.context(), packet.get());
        if (got < 0) {
            avcodec_send_packet(&decoder, nullptr);
            return avcodec_receive_frame(&decoder, &frame) == 0 ? QString()
                                                                : VideoContainer::errorText(got);
        }
        const bool ours = packet->stream_index == stream;
        if (ours)
            avcodec_send_packet(&decoder, packet.get());
        av_packet_unref(packet.get());
        if (ours && avcodec_receive_frame(&decoder, &frame) == 0)
            return {};
    }
    return QStringLiteral("No frame in the first %1 packets").arg(VideoFrame::kMaxPackets);
}

// The frame converted to the picture's pixels at the given size.
QImage scaled(const AVFrame& frame, QSize size, QString& error) {
    const auto format = AVPixelFormat(frame.format);
    if (frame.width <= 0 || frame.height <= 0 || !sws_isSupportedInput(format)) {
        error = QStringLiteral("The frame's pixels are of no known kind");
        return {};
    }
    Scaler scaler(sws_getContext(frame.width, frame.height, format, size.width(), size.height(),
                                 AV_PIX_FMT_RGB32, SWS_AREA, nullptr, nullptr, nullptr),
                  &sws_freeContext);
    QImage image(size, QImage::Format_RGB32);
    if (!scaler || image.isNull()) {
        error = kOutOfMemory;
        return {};
    }
    uint8_t* const planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows =
        sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    if (rows <= 0) {
        error = QStringLiteral("The frame could not be converted");
        return {};
    }
    return image;
}

LoadedPicture decodeFirstFrame(const QString& path, QSize bound) {
    LoadedPicture result;
    VideoContainer container(path);
    AVFormatContext* context = container.context();
    if (!context || (!parametersKnown(*context) && !container.findStreamInfo())) {
        result.error = container.error();
        return result;
    }
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec) {
        result.error = QStringLiteral("No video stream that can be decoded");
        return result;
    }
    const AVStream& stream = *context->streams[index];
    const qint64 pixels = qint64(stream.codecpar->width) * stream.codecpar->height;
    if (pixels > PictureLoader::kMaxFullDecodePixels) {
        result.error = QStringLiteral("Video of %1 x %2 pixels is too large to decode")
                           .arg(stream.codecpar->width)
                           .arg(stream.codecpar->height);
        return result;
    }
    CodecContext decoder = openDecoder(stream, *codec, result.error);
    Frame frame(av_frame_alloc());
    if (!decoder || !frame) {
        if (result.error.isEmpty())
            result.error = kOutOfMemory;
        return result;
    }
    result.error = firstFrame(container, index, *decoder, *frame);
    if (!result.error.isEmpty())
        return result;
    const int turns = quarterTurns(&stream);
    const auto upright = [turns](QSize size) {
        return turns % 2 ? size.transposed() : size;
    };
    result.fullSize = upright(displaySize(*frame, stream.sample_aspect_ratio));
    QImage image = scaled(*frame, upright(shrunkInto(result.fullSize, bound)), result.error);
    if (image.isNull())
        return result;
    if (turns)
        image = image.transformed(QTransform().rotate(90.0 * turns));
    MarkAsVideo(image);
    result.image = std::move(image);
    return result;
}

} // namespace

bool VideoFrame::handles(const QString& path) {
    return VideoContainer::handles(path);
}

LoadedPicture VideoFrame::decode(const QString& path, QSize bound) {
    try {
        return decodeFirstFrame(path, bound);
    } catch (const std::exception& e) { // only Qt's allocations can throw here
        LoadedPicture failed;
        failed.error = QString::fromLocal8Bit(e.what());
        return failed;
    }
}

void MarkAsVideo(QImage& frame) {
    // A dark film strip with its sprocket holes, an eighth of the frame's shorter side high.
    const int high = std::clamp(std::min(frame.width(), frame.height()) / 8, 6, 40);
    const double margin = high / 4.0;
    const QRectF strip(margin, frame.height() - margin - high, high * 1.5, high);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    // A light edge keeps the strip apart from a dark frame.
    painter.setPen(QPen(QColor(240, 240, 240), std::max(1.0, high / 16.0)));
    painter.setBrush(QColor(24, 24, 24));
    painter.drawRoundedRect(strip, high / 8.0, high / 8.0);
    painter.setPen(Qt::NoPen);
    const double hole = high / 6.0;
    constexpr int kHoles = 4;
    for (int i = 0; i < kHoles; ++i) {
        const double x = strip.left() + strip.width() * (i + 0.5) / kHoles - hole / 2;
        painter.drawRect(QRectF(x, strip.top() + hole / 2, hole, hole));
        painter.drawRect(QRectF(x, strip.bottom() - hole * 1.5, hole, hole));
    }
}

} // namespace tessaro
