#include "core/titles/embeddedpreview.h"

#include "core/titles/exivlibrary.h"

#include <QFile>

namespace tessaro {
namespace {

qint64 pixels(const Exiv2::PreviewProperties& preview) {
    return qint64(preview.width_) * preview.height_;
}

// The file opened by the library with its metadata read; null when the library cannot open it.
Exiv2::Image::AutoPtr withMetadata(const QString& path) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    if (image.get())
        image->readMetadata();
    return image;
}

} // namespace

EmbeddedPreview ReadLargestPreview(const QString& path) {
    SetUpExiv2();
    return ExivGuarded(path, EmbeddedPreview(), [&] {
        const auto image = withMetadata(path);
        if (!image.get())
            return EmbeddedPreview();
        const Exiv2::PreviewManager previews(*image);
        const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
        const Exiv2::PreviewProperties* largest = nullptr;
        for (const Exiv2::PreviewProperties& preview : list) {
            if (!largest || pixels(preview) > pixels(*largest) ||
                (pixels(preview) == pixels(*largest) && preview.size_ > largest->size_))
                largest = &preview;
        }
        if (!largest)
            return EmbeddedPreview();
        const Exiv2::PreviewImage picture = previews.getPreviewImage(*largest);
        return EmbeddedPreview{
            QByteArray(reinterpret_cast<const char*>(picture.pData()), qsizetype(picture.size())),
            QSize(int(picture.width()), int(picture.height()))};
    });
}

ExifThumbnail ReadExifThumbnail(const QString& path) {
    SetUpExiv2();
    return ExivGuarded(path, ExifThumbnail(), [&] {
        const auto image = withMetadata(path);
        if (!image.get())
            return ExifThumbnail();
        const Exiv2::ExifData& exif = image->exifData();
        ExifThumbnail result;
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (orientation != exif.end() && orientation->count() > 0)
            result.orientation = int(orientation->toLong());
        const Exiv2::DataBuf data = Exiv2::ExifThumbC(exif).copy();
        if (data.size_ > 0)
            result.data =
                QByteArray(reinterpret_cast<const char*>(data.pData_), qsizetype(data.size_));
        return result;
    });
}

} // namespace tessaro
