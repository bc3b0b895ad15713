#include "core/titles/exivlibrary.h"

#include <mutex>

namespace tessaro {

Q_LOGGING_CATEGORY(lcExif, "tessaro.exif", QtWarningMsg)

namespace {

void logToQt(int level, const char* message) {
    const QString text = QString::fromUtf8(message).trimmed();
    switch (level) {
    case Exiv2::LogMsg::debug:
        qCDebug(lcExif).noquote() << text;
        break;
    case Exiv2::LogMsg::info:
        qCInfo(lcExif).noquote() << text;
        break;
    default:
        qCWarning(lcExif).noquote() << text;
        break;
    }
}

} // namespace

void SetUpExiv2() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setHandler(logToQt);
        // Done here once: the library's lazy set-up of its XMP parser is not safe when two
        // threads read pictures at the same time (the window, the picture's decoder and the list's
        // thumbnails).
        Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
        // Off by default in this version of the library; without it a HEIC has no metadata.
        Exiv2::enableBMFF(true);
#endif
    });
}

} // namespace tessaro
