#pragma once

#include "core/startup/overallsettingsrec.h"
#include "core/startup/startup.h"
#include "support/testfiles.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

namespace tessaro::test {

// Starts as the program does for a new user with the default overall settings on a 1280 x 1024
// screen, and opens a session over the picture folder, which holds its pictures already.
inline void startSession(Startup& startup, const QString& data, const QString& pictures) {
    ASSERT_TRUE(QDir().mkpath(data));
    writeBytes(data + "/TessOverallSet.dat", OverallSettingsRec().encode());
    ASSERT_TRUE(startup.InitApplication(data, {1280, 1024, false},
                                        QLocale(QLocale::English, QLocale::UnitedKingdom)));
    ASSERT_TRUE(startup.InitSession(pictures));
    ASSERT_TRUE(startup.OpenSession());
}

} // namespace tessaro::test
