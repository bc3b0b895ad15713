#pragma once

#include <QElapsedTimer>

namespace tessaro {

// Paces what a long loop shows: however often it is asked, it says "due" at most about 30 times
// a second, so the window stays alive and its progress moves without repainting for every item.
class UiPacer {
public:
    static constexpr qint64 kIntervalMs = 33;

    bool due() {
        if (m_clock.isValid() && m_clock.elapsed() < kIntervalMs)
            return false;
        m_clock.start();
        return true;
    }

private:
    QElapsedTimer m_clock;
};

} // namespace tessaro
