#include "gui/viewing/thumbnailmaker.h"

#include "core/titles/embeddedpreview.h"
#include "core/viewing/pictureorientation.h"
#include "gui/viewing/picturefit.h"
#include "gui/viewing/pictureloader.h"
#include "gui/viewing/thumbnailcache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

namespace tessaro {
namespace {

const QSize kBound(128, 128);

bool jpegName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe";
}

// The Exif thumbnail, upright and fitted into the bound; null when there is none or it is
// smaller than the bound on both sides.
QImage fromExifThumbnail(const QString& path) {
    ExifThumbnail thumbnail = ReadExifThumbnail(path);
    if (thumbnail.data.isEmpty())
        return {};
    QBuffer buffer(&thumbnail.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    if (!stored.isValid() || (stored.width() < kBound.width() && stored.height() < kBound.height()))
        return {};
    reader.setScaledSize(shrunkInto(stored, kBound));
    QImage image = reader.read();
    if (const int turns = quarterTurnsOf(thumbnail.orientation); turns != 0 && !image.isNull())
        image = image.transformed(QTransform().rotate(90.0 * turns));
    return image;
}

} // namespace

MadeThumbnail ObtainThumbnail(const QString& path, const ThumbnailCache& cache) {
    MadeThumbnail made;
    made.image = cache.read(path);
    // A file manager on a large screen may have kept only the large size.
    if (made.image.isNull())
        made.image = cache.read(path, ThumbnailSize::Large);
    if (!made.image.isNull()) {
        if (made.image.width() > kBound.width() || made.image.height() > kBound.height())
            made.image = made.image.scaled(kBound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        made.source = ThumbnailSource::Cache;
        return made;
    }
    if (jpegName(path)) {
        made.image = fromExifThumbnail(path);
        made.source = ThumbnailSource::ExifThumbnail;
    }
    if (made.image.isNull()) {
        made.image = PictureLoader().LoadPicture(path, QStringLiteral("thumbnail"), kBound).image;
        made.source = ThumbnailSource::Decoded;
    }
    if (made.image.isNull()) {
        made.source = ThumbnailSource::None;
        return made;
    }
    made.written = cache.write(path, made.image);
    return made;
}

} // namespace tessaro
