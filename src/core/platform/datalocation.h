#pragma once

#include <QString>

namespace tessaro {

// The per-user data folder: "Tessaro" under $XDG_DATA_HOME, or under ~/.local/share when that
// is unset or not an absolute path. Empty when neither gives an absolute location.
QString userDataFolder();

} // namespace tessaro
