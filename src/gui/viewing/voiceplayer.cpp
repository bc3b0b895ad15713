#include "gui/viewing/voiceplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace tessaro {

VoicePlayer::VoicePlayer(QObject* parent)
    : QObject(parent) {}

void VoicePlayer::play(const QString& wavePath, QObject* view) {
    stop();
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        // Only playing to its end gives the button back; other news changes nothing.
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::EndOfMedia && playing())
                        finish();
                });
    }
    m_owner = view;
    m_player->setSource(QUrl::fromLocalFile(wavePath));
    m_player->play();
}

void VoicePlayer::stop() {
    if (playing())
        finish();
}

void VoicePlayer::finish() {
    m_player->stop();
    m_player->setSource({});
    QObject* view = m_owner;
    m_owner = nullptr;
    emit stopped(view);
}

} // namespace tessaro
