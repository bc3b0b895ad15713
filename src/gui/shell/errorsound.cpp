/*
 * Loads the sound from the program's resources once and plays it on request.
 */
#include "shell/errorsound.h"

namespace tessaro {

ErrorSound::ErrorSound() {
    m_effect.setSource(QUrl(QStringLiteral("qrc:/sounds/error.wav")));
}

void ErrorSound::PlayErrorSound() {
    m_effect.play();
}

} // namespace tessaro
