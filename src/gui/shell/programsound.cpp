/*
 * Sets the effect's source once, on construction, so play() only starts it.
 */
#include "gui/shell/programsound.h"

namespace tessaro {

ProgramSound::ProgramSound(const QString& name) {
    m_effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
}

void ProgramSound::play() {
    m_effect.play();
}

} // namespace tessaro
