#pragma once

#include "core/startup/clockoffsets.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class Session;

// What the camera clock window reads and keeps: the pictures whose cameras it lists (the
// selected ones, or all while none is selected) and the session's clock corrections.
struct ClockPictures {
    QString folder;
    std::function<QStringList()> fileNames;
    std::function<ClockOffsets()> offsets;
    std::function<bool(const ClockOffsets&)> keep; // false when they could not be kept

    static ClockPictures of(Session& session);
};

} // namespace tessaro
