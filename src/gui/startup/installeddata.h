#pragma once

#include <QString>

namespace tessaro {

// Gives a new user the overall settings installed with the program: copies them into the
// per-user data folder when it has none. Nothing happens when the program is not installed.
void provideOverallSettings(const QString& dataFolder);

} // namespace tessaro
