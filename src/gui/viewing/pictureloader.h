#pragma once

#include <QImage>
#include <QSet>
#include <QString>

#include <functional>

namespace tessaro {

// A decoded picture, turned upright; on failure the image is null and error names the decoder's
// complaint.
struct LoadedPicture {
    QImage image;
    QSize fullSize; // the picture's own size, upright
    QString error;
    bool ok() const { return !image.isNull(); }
};

// Decodes pictures for the views (LoadPicture): no larger than the place they are shown in,
// which JPEG decoders do while decoding, turned upright once; metafiles are drawn at their
// display size the same way, HEIF and AVIF pictures go through libheif (or their own thumbnail
// when it is large enough), camera RAW files show their largest embedded preview, a video its first
// frame (VideoFrame). A picture that would take more memory than a view needs is refused before its
// pixels are read. A decoder's error is reported once per picture through the reporter, so stepping
// back and forth through a folder does not repeat it.
class PictureLoader {
public:
    // The largest picture decoded at its own size when its decoder cannot scale while decoding.
    static constexpr qint64 kMaxFullDecodePixels = 50'000'000;
    using Reporter = std::function<void(const QString& message)>;
    explicit PictureLoader(Reporter reporter = {});

    // Decodes path to fit within bound (device pixels; an empty bound means the picture's own
    // size). target names the view in the error text.
    LoadedPicture LoadPicture(const QString& path, const QString& target, QSize bound);

    // Decodes as LoadPicture does without reporting, so that it can run on a worker thread; a
    // failure's error starts with the decoder's name.
    static LoadedPicture decode(const QString& path, QSize bound);
    // Whether the picture's decoder may run on a worker thread beside the window's (the metafile
    // converters keep state of their own).
    static bool decodesOnAnyThread(const QString& path);
    // Reports a failed decode of path as LoadPicture does, once per picture.
    void reportFailure(const QString& path, const QString& target, const LoadedPicture& loaded);

private:
    void report(const QString& path, const QString& target, const QString& error);

    Reporter m_reporter;
    QSet<QString> m_reported;
};

} // namespace tessaro
