#include "gui/viewing/heifpixels.h"

#include <libheif/heif.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaro {
namespace {

// One plane as stored: samples of one byte, or of two for more than eight bits.
struct Plane {
    const uint8_t* rows = nullptr;
    int stride = 0;
    int depth = 8;
    int shiftX = 0; // chroma planes are subsampled by 2^shift
    int shiftY = 0;

    // The mean of the samples covering the picture's pixels [x0, x1) x [y0, y1).
    float mean(int x0, int x1, int y0, int y1) const {
        const int cx0 = x0 >> shiftX, cx1 = ((x1 - 1) >> shiftX) + 1;
        const int cy0 = y0 >> shiftY, cy1 = ((y1 - 1) >> shiftY) + 1;
        uint64_t sum = 0;
        for (int y = cy0; y < cy1; ++y) {
            const uint8_t* row = rows + ptrdiff_t(y) * stride;
            if (depth > 8) {
                const auto* wide = reinterpret_cast<const uint16_t*>(row);
                for (int x = cx0; x < cx1; ++x)
                    sum += wide[x];
            } else {
                for (int x = cx0; x < cx1; ++x)
                    sum += row[x];
            }
        }
        return float(sum) / float((cx1 - cx0) * (cy1 - cy0));
    }
    float maximum() const { return float((1 << depth) - 1); }
    // A sample value of an 8-bit plane at this plane's depth.
    float scaled(float value8) const { return value8 * float(1 << depth) / 256; }
};

// The plane of the channel, when it covers a picture of width x height at its subsampling.
bool planeOf(const heif_image* image, heif_channel channel, int width, int height, Plane& plane) {
    if (!heif_image_has_channel(image, channel))
        return false;
    plane.rows = heif_image_get_plane_readonly(image, channel, &plane.stride);
    plane.depth = heif_image_get_bits_per_pixel_range(image, channel);
    const int storage = heif_image_get_bits_per_pixel(image, channel);
    return plane.rows && plane.depth >= 1 && plane.depth <= 16 &&
           storage == (plane.depth > 8 ? 16 : 8) &&
           heif_image_get_width(image, channel) >= -(-width >> plane.shiftX) &&
           heif_image_get_height(image, channel) >= -(-height >> plane.shiftY);
}

uint8_t byteOf(float value) {
    return uint8_t(std::clamp(value * 255.0f + 0.5f, 0.0f, 255.0f));
}

// Turns averaged YCbCr samples into RGB by BT.601 in full range, as libheif does whatever the
// file's colour box says (its encoder stores colours that way too).
struct Colours {
    static constexpr float kRed = 0.299f, kBlue = 0.114f;

    static float luma(const Plane& plane, float y) { return y / plane.maximum(); }
    static float chroma(const Plane& plane, float c) {
        return (c - plane.scaled(128)) / plane.maximum();
    }
    static std::array<uint8_t, 3> rgb(float y, float cb, float cr) {
        const float r = y + 2 * (1 - kRed) * cr;
        const float b = y + 2 * (1 - kBlue) * cb;
        const float g = (y - kRed * r - kBlue * b) / (1 - kRed - kBlue);
        return {byteOf(r), byteOf(g), byteOf(b)};
    }
};

} // namespace

QImage ShrunkRgba(const heif_image* planes, QSize atLeast) {
    const heif_colorspace space = heif_image_get_colorspace(planes);
    const heif_chroma chroma = heif_image_get_chroma_format(planes);
    const bool grey = space == heif_colorspace_monochrome;
    if (!grey &&
        !(space == heif_colorspace_YCbCr &&
          (chroma == heif_chroma_420 || chroma == heif_chroma_422 || chroma == heif_chroma_444)))
        return {};
    const int width = heif_image_get_width(planes, heif_channel_Y);
    const int height = heif_image_get_height(planes, heif_channel_Y);
    if (width <= 0 || height <= 0)
        return {};
    Plane luma, cb, cr, alpha;
    cb.shiftX = cr.shiftX = chroma == heif_chroma_444 ? 0 : 1;
    cb.shiftY = cr.shiftY = chroma == heif_chroma_420 ? 1 : 0;
    if (!planeOf(planes, heif_channel_Y, width, height, luma) ||
        (!grey && (!planeOf(planes, heif_channel_Cb, width, height, cb) ||
                   !planeOf(planes, heif_channel_Cr, width, height, cr))))
        return {};
    const bool hasAlpha = planeOf(planes, heif_channel_Alpha, width, height, alpha);
    const int factor =
        atLeast.isEmpty()
            ? 1
            : std::max(1, std::min(width / atLeast.width(), height / atLeast.height()));
    QImage result(width / factor, height / factor, QImage::Format_RGBA8888);
    if (result.isNull())
        return {};
    for (int oy = 0; oy < result.height(); ++oy) {
        uint8_t* out = result.scanLine(oy);
        const int y0 = oy * factor, y1 = y0 + factor;
        for (int ox = 0; ox < result.width(); ++ox, out += 4) {
            const int x0 = ox * factor, x1 = x0 + factor;
            const float y = Colours::luma(luma, luma.mean(x0, x1, y0, y1));
            const std::array<uint8_t, 3> rgb =
                grey ? Colours::rgb(y, 0, 0)
                     : Colours::rgb(y, Colours::chroma(cb, cb.mean(x0, x1, y0, y1)),
                                    Colours::chroma(cr, cr.mean(x0, x1, y0, y1)));
            std::copy(rgb.begin(), rgb.end(), out);
            out[3] = hasAlpha ? byteOf(alpha.mean(x0, x1, y0, y1) / alpha.maximum()) : 255;
        }
    }
    return result;
}

} // namespace tessaro
