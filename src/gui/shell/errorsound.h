#pragma once

#include <QSoundEffect>

namespace tessaro {

// The program's error sound, played asynchronously wherever an operation is refused.
class ErrorSound {
public:
    ErrorSound();
    void PlayErrorSound();

private:
    QSoundEffect m_effect;
};

} // namespace tessaro
