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
        // The XMP parser sets itself up on first use, which is unsafe once worker threads (the
        // list's thumbnails) read metadata side by side: it is set up here, once.
        Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
        // Off by default in this version of the library; without it a HEIC has no metadata.
        Exiv2::enableBMFF(true);
#endif
    });
}

} // namespace tessaro
