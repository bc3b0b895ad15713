#pragma once

#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace tessaro {

// The one in-process player of wave voice notes, shared by every picture view: idle or playing,
// and the view that started playing gets its button back when playing ends.
class VoicePlayer : public QObject {
    Q_OBJECT
public:
    explicit VoicePlayer(QObject* parent = nullptr);

    bool playing() const { return !m_owner.isNull(); }
    bool playingFor(const QObject* view) const { return playing() && m_owner == view; }
    void play(const QString& wavePath, QObject* view);
    void stop();

signals:
    // Playing that the view started has ended or was stopped.
    void stopped(QObject* view);

private:
    void finish();

    QSoundEffect* m_effect = nullptr;
    QPointer<QObject> m_owner;
};

} // namespace tessaro
