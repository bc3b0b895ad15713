#pragma once

namespace tessaro {

// What ending a session does with the active dictionary, as the user settings keep it.
enum class ActiveDicAction { AddToStatic = 0, ReplaceStatic = 1, Erase = 2 };

} // namespace tessaro
