#include "gui/viewing/pictureloader.h"

#include "core/viewing/pictureorientation.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/vectorpicture.h"
#include "gui/viewing/videoframe.h"

#include <QImageReader>
#include <QTransform>

namespace tessaro {
namespace {

QSize upright(QSize size, int turns) {
    return turns % 2 ? size.transposed() : size;
}

} // namespace

PictureLoader::PictureLoader(Reporter reporter)
    : m_reporter(std::move(reporter)) {}

LoadedPicture PictureLoader::LoadPicture(const QString& path, const QString& target, QSize bound) {
    if (VectorPicture::handles(path)) {
        LoadedPicture drawn = VectorPicture(path).render(bound);
        if (!drawn.ok())
            report(path, target, QStringLiteral("VectorPicture/") + drawn.error);
        return drawn;
    }
    if (VideoFrame::handles(path)) {
        LoadedPicture frame = VideoFrame::decode(path, bound);
        if (!frame.ok())
            report(path, target, QStringLiteral("VideoFrame/") + frame.error);
        return frame;
    }
    LoadedPicture result;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // a JPEG named .png still shows
    reader.setAutoTransform(false);          // the stored orientation is applied below only
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        result.error = reader.errorString();
        report(path, target, QStringLiteral("QImageReader/") + result.error);
        return result;
    }
    const int turns = quarterTurnsOf(storedOrientation(path));
    result.fullSize = upright(stored, turns);
    const QSize wanted = upright(shrunkInto(result.fullSize, bound), turns);
    const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!scalesWhileDecoding && qint64(stored.width()) * stored.height() > kMaxFullDecodePixels) {
        result.error = QStringLiteral("Picture of %1 x %2 pixels is too large to decode")
                           .arg(stored.width())
                           .arg(stored.height());
        report(path, target, QStringLiteral("QImageReader/") + result.error);
        return result;
    }
    if (wanted != stored)
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = reader.errorString();
        report(path, target, QStringLiteral("QImageReader/") + result.error);
        return result;
    }
    if (turns)
        image = image.transformed(QTransform().rotate(90.0 * turns));
    result.image = std::move(image);
    return result;
}

void PictureLoader::report(const QString& path, const QString& target, const QString& error) {
    if (!m_reporter || m_reported.contains(path))
        return;
    m_reported.insert(path);
    m_reporter(QStringLiteral("Fatal error processing ") + path +
               QStringLiteral(", called by form/image: ") + target +
               QStringLiteral("Exception class/message: ") + error + QLatin1Char('!'));
}

} // namespace tessaro
