#include "core/viewing/voicefile.h"

#include <QFileInfo>

namespace tessaro {

VoiceFile voiceFileOf(const QString& picturePath) {
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    const QString stem = dot > slash ? picturePath.left(dot + 1) : picturePath + QLatin1Char('.');
    // Cameras and phones write the extension in capitals ("IMG_1234.MOV" of a Live Photo).
    for (const auto& [kind, extension] :
         {std::pair{VoiceFile::Kind::Wave, "wav"}, std::pair{VoiceFile::Kind::Movie, "mov"}}) {
        for (const QString& written :
             {QString::fromLatin1(extension), QString::fromLatin1(extension).toUpper()}) {
            const QString path = stem + written;
            if (path != picturePath && QFileInfo(path).isFile())
                return {kind, path};
        }
    }
    return {};
}

} // namespace tessaro
