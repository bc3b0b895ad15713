#pragma once

#include <QIcon>

namespace tessaro {

// The small pictures of the picture views, drawn for this program at every screen density.
namespace ViewerIcons {
QIcon microphone(bool crossedOut);
QIcon moviePlayer(bool crossedOut);
QIcon stop();
QIcon location();
QIcon imageSearch();
} // namespace ViewerIcons

} // namespace tessaro
