/*
 * Turns a metafile into SVG text once, then draws that text at whatever size is asked for. The
 * constructor calls toSvg, which picks the EMF or WMF converter by the extension, and keeps either
 * the SVG or an error text. render draws only when the error is empty; otherwise it hands the
 * error on with no image. Exceptions derived from std::exception become error texts in both steps,
 * so callers look at the error and need no handler for them.
 */
#include "gui/viewing/vectorpicture.h"

#include "gui/viewing/picturefit.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace tessaro {
namespace {

// A standard WMF header is 18 bytes; a placeable one puts 22 more in front.
constexpr qsizetype kWmfHeaderBytes = 18;
// Stored low byte first, so a placeable file begins with the bytes D7 CD C6 9A.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableBytes = 22;
// The libraries measure a WMF in points.
constexpr double kPointsPerInch = 72.0;
// Beyond any real drawing: keeps a damaged size from overflowing the SVG device's integers.
constexpr float kLargestUnits = 1'000'000.0F;
// An EMF starts with its header record, at least 88 bytes, with " EMF" at offset 40.
constexpr qsizetype kEmfHeaderBytes = 88;
constexpr qsizetype kEmfSignatureAt = 40;
// Read low byte first, this is the bytes 20 45 4D 46, a space and then EMF.
constexpr quint32 kEmfSignature = 0x464D4520;

// An empty error means success; the svg counts only then.
struct Conversion {
    QByteArray svg;
    QString error;
};

// Does no bounds check: the caller must know that at + 2 bytes are there. The data need not be
// aligned.
quint16 word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The frame a placeable WMF states for itself, in points; without it the library crops the
// picture to what is drawn.
std::optional<wmfD_Rect> placeableFrame(const QByteArray& bytes) {
    if (bytes.size() < kPlaceableBytes + kWmfHeaderBytes ||
        qFromLittleEndian<quint32>(bytes.constData()) != kPlaceableKey)
        return std::nullopt;
    // Zero would be a division by zero below, so such a header counts as having no frame.
    const quint16 unitsPerInch = word(bytes, 14);
    if (unitsPerInch == 0)
        return std::nullopt;
    // With 1440 units to the inch the scale is 72 / 1440 = 0.05, and an edge at 2880 lands at 144
    // points, two inches.
    const float scale = float(kPointsPerInch / unitsPerInch);
    // The coordinates are signed: without the cast to qint16 a stored 0xFF38 would read as 65336
    // instead of -200.
    const auto point = [&bytes, scale](qsizetype at) {
        return wmfD_Coord{float(qint16(word(bytes, at))) * scale,
                          float(qint16(word(bytes, at + 2))) * scale};
    };
    const wmfD_Rect frame{point(6), point(10)};
    // An empty or reversed frame is refused, and playWmf then uses the scanned bounds.
    if (frame.BR.x <= frame.TL.x || frame.BR.y <= frame.TL.y)
        return std::nullopt;
    return frame;
}

unsigned int deviceUnits(float units) {
    return unsigned(std::clamp(units, 1.0F, kLargestUnits));
}

// Plays the metafile on libwmf's SVG device, which writes to memory.
QString playWmf(wmfAPI* api, QByteArray& bytes, QByteArray& svg) {
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) !=
        wmf_E_None)
        return QStringLiteral("Not a Windows metafile");
    wmfD_Rect bounds{};
    float width = 0;
    float height = 0;
    // The scan comes first: it finds the bounds that wmf_play needs and on which the size rests.
    if (wmf_scan(api, 0, &bounds) != wmf_E_None || wmf_size(api, &width, &height) != wmf_E_None)
        return QStringLiteral("Damaged Windows metafile");
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->bbox = placeableFrame(bytes).value_or(bounds);
    device->width = deviceUnits(width);
    device->height = deviceUnits(height);
    // Bitmaps go into the SVG itself, so the result depends on no other file.
    device->flags |= WMF_SVG_INLINE_IMAGES;
    device->out = wmf_stream_create(api, nullptr);
    if (!device->out)
        return QStringLiteral("Out of memory");
    // The outcome is checked only after the stream is closed, so a failed play closes it too.
    const wmf_error_t played = wmf_play(api, 0, &bounds);
    char* written = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, device->out, &written, &length);
    device->out = nullptr;
    if (played != wmf_E_None)
        return QStringLiteral("Damaged Windows metafile");
    // The stream's memory belongs to the library and goes with its handle.
    svg = QByteArray(written, qsizetype(length));
    return {};
}

Conversion wmfToSvg(QByteArray bytes) {
    if (bytes.size() < kWmfHeaderBytes)
        return {{}, QStringLiteral("Not a Windows metafile")};
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    // A failed start can still leave a handle behind, which has to be destroyed as well.
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {{}, QStringLiteral("The WMF library did not start")};
    }
    Conversion result;
    result.error = playWmf(api, bytes, result.svg);
    // playWmf returns early on errors without cleaning up, so the handle is released here for
    // every outcome. The SVG has been copied out by then.
    wmf_api_destroy(api);
    return result;
}

Conversion emfToSvg(QByteArray bytes) {
    // The size is tested first, which keeps the signature read at offset 40 inside the data.
    if (bytes.size() < kEmfHeaderBytes ||
        qFromLittleEndian<quint32>(bytes.constData() + kEmfSignatureAt) != kEmfSignature)
        return {{}, QStringLiteral("Not an enhanced metafile")};
    char noNameSpace[] = "";
    generatorOptions options{};
    options.nameSpace = noNameSpace;
    // Asks for the enclosing svg element; without it the output would be a fragment that
    // QSvgRenderer cannot load.
    options.svgDelimiter = true;
    char* written = nullptr;
    size_t length = 0;
    const int converted = emf2svg(bytes.data(), size_t(bytes.size()), &written, &length, &options);
    // Takes over the malloc'ed buffer before the check, so it is freed on failure too.
    const std::unique_ptr<char, decltype(&std::free)> owned(written, &std::free);
    if (!converted || !written)
        return {{}, QStringLiteral("Damaged enhanced metafile")};
    return {QByteArray(written, qsizetype(length)), {}};
}

Conversion toSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Anything not named emf, in upper or lower case, is tried as a WMF.
    const bool enhanced =
        QFileInfo(path).suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0;
    return enhanced ? emfToSvg(file.readAll()) : wmfToSvg(file.readAll());
}

} // namespace

bool VectorPicture::handles(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("wmf") || suffix == QLatin1String("emf");
}

VectorPicture::VectorPicture(const QString& path) {
    try {
        Conversion conversion = toSvg(path);
        m_svg = std::move(conversion.svg);
        m_error = std::move(conversion.error);
    } catch (const std::exception& e) {
        m_error = QString::fromLocal8Bit(e.what());
    }
}

LoadedPicture VectorPicture::render(QSize bound) const {
    LoadedPicture result;
    result.error = m_error;
    if (!m_error.isEmpty())
        return result;
    try {
        QSvgRenderer drawing(m_svg);
        const QSize units = drawing.defaultSize();
        if (!drawing.isValid() || units.isEmpty()) {
            result.error = QStringLiteral("The converted drawing is not valid SVG");
            return result;
        }
        // Set before the image is allocated, so the size is reported even when memory runs out.
        result.fullSize = metafileSize(units);
        QImage image(shrunkInto(result.fullSize, bound), QImage::Format_RGB32);
        if (image.isNull()) {
            result.error = QStringLiteral("Out of memory");
            return result;
        }
        // A new QImage holds undefined pixels and the SVG paints only its own shapes, so the
        // ground must be filled first.
        image.fill(Qt::white);
        QPainter painter(&image);
        drawing.render(&painter, QRectF(image.rect()));
        // The painter has to let go of the image before it is moved into the result.
        painter.end();
        result.image = std::move(image);
    } catch (const std::exception& e) {
        result.error = QString::fromLocal8Bit(e.what());
    }
    return result;
}

} // namespace tessaro
