#include "gui/viewing/voiceplayer.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace tessaro {
namespace {

// The sound output is given only files that start as wave files do.
bool looksLikeWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WAVE");
}

} // namespace

VoicePlayer::VoicePlayer(QObject* parent)
    : QObject(parent) {}

// Wave files play through the sound output directly, as the program's own sounds do.
void VoicePlayer::play(const QString& wavePath, QObject* view) {
    stop();
    if (!looksLikeWave(wavePath)) {
        emit stopped(view);
        return;
    }
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        // Playing to its end, or a file that cannot be played, gives the button back.
        connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
            if (!m_effect->isPlaying() && playing())
                finish();
        });
        connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error && playing())
                finish();
        });
    }
    m_owner = view;
    m_effect->setSource(QUrl::fromLocalFile(wavePath));
    m_effect->play();
}

void VoicePlayer::stop() {
    if (playing())
        finish();
}

void VoicePlayer::finish() {
    QObject* view = m_owner;
    m_owner = nullptr;
    m_effect->stop();
    emit stopped(view);
}

} // namespace tessaro
