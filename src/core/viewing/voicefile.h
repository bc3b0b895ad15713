#pragma once

#include <QString>

namespace tessaro {

// The voice note a camera recorded beside a picture: the picture's stem (its name without the
// extension, the dot kept) + "wav", else + "mov", each in small letters or in capitals. A video
// of its own ("clip.mov") is no voice note of itself.
struct VoiceFile {
    enum class Kind { None, Wave, Movie };
    Kind kind = Kind::None;
    QString path;
};

VoiceFile voiceFileOf(const QString& picturePath);

} // namespace tessaro
