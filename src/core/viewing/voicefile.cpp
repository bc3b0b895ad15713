#include "core/viewing/voicefile.h"

#include <QFileInfo>

namespace tessaro {

VoiceFile voiceFileOf(const QString& picturePath) {
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    const QString stem = dot > slash ? picturePath.left(dot + 1) : picturePath + QLatin1Char('.');
    for (const auto& [kind, extension] :
         {std::pair{VoiceFile::Kind::Wave, "wav"}, std::pair{VoiceFile::Kind::Movie, "mov"}}) {
        const QString path = stem + QLatin1String(extension);
        if (path != picturePath && QFileInfo(path).isFile())
            return {kind, path};
    }
    return {};
}

} // namespace tessaro
