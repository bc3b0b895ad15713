#pragma once

#include <QSoundEffect>

namespace tessaro {

// One of the program's sounds, played asynchronously: "error" wherever an operation is refused,
// "done" after a retitle run without failures.
class ProgramSound {
public:
    explicit ProgramSound(const QString& name);
    void play();

private:
    QSoundEffect m_effect;
};

} // namespace tessaro
