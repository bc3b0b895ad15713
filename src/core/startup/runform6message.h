#pragma once

#include "core/shell/programmessages.h"
#include "core/shell/userprompts.h"

#include <functional>

namespace tessaro {

class UserSettings;

// The window that offers the storage setup at start. It answers Ok for "&Run Setup now", with
// its "Show this message next time" box like the message window.
using StorageSetupPrompt = std::function<MessageAnswer()>;

// Installs the storage setup prompt. Until one is installed, the StorageSetup message shows
// nothing and answers "do not set up".
void setStorageSetupPrompt(StorageSetupPrompt prompt);

// Shows a message unless the user switched it off, and returns whether to continue: true at once
// when it is switched off (StorageSetup: false). Otherwise the state of its "Show this message
// next time" box becomes its switch, the user settings record is rewritten, and the answer is
// true unless Cancel was pressed (StorageSetup: true only for Ok). startedWithFolder chooses the
// form of AnotherWayToStart. A failed write of the record is reported; the answer stands.
bool RunForm6Message(ProgramMessage message, UserSettings& settings, UserPrompts& prompts,
                     bool startedWithFolder = false);

} // namespace tessaro
