#pragma once

#include "core/startup/sharedusersettings.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tessaro {

// The 1788-byte record of "TessOverallSet.dat": installed with the program, read once at start to
// seed a new user settings record, never written by the program.
struct OverallSettingsRec : SharedUserSettings {
    static constexpr int kSize = 1788;

    QByteArray encode() const;
    static OverallSettingsRec decode(QByteArrayView bytes);
};

} // namespace tessaro
