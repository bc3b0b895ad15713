#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessaro {

// Gives a new user the overall settings installed with the program: copies them into the
// per-user data folder when it has none. Nothing happens when the program is not installed.
void provideOverallSettings(const QString& dataFolder);

// A folder of data that comes with the program ("Guide", "Help"): beside the program first (the
// build tree), then in the installed data folder (<prefix>/share/tessaro). Empty when neither
// exists.
QString programDataFolder(const QString& name,
                          const QString& programFolder = QCoreApplication::applicationDirPath());

} // namespace tessaro
