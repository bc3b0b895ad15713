#include "core/titles/embeddedpreview.h"

#include "core/titles/exivlibrary.h"

#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

qint64 pixels(const Exiv2::PreviewProperties& preview) {
    return qint64(preview.width_) * preview.height_;
}

} // namespace

EmbeddedPreview ReadLargestPreview(const QString& path) {
    SetUpExiv2();
    return ExivGuarded(path, EmbeddedPreview(), [&] {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (!image.get())
            return EmbeddedPreview();
        image->readMetadata();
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

bool IsRawPictureName(const QString& path) {
    static const QStringList kExtensions = {
        QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("nef"), QStringLiteral("nrw"),
        QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"), QStringLiteral("dng"),
        QStringLiteral("orf"), QStringLiteral("rw2"), QStringLiteral("raf"), QStringLiteral("pef"),
        QStringLiteral("srw"), QStringLiteral("x3f")};
    return kExtensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

} // namespace tessaro
