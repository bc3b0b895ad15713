#pragma once

#include "core/shell/programmessages.h"
#include "core/shell/userprompts.h"

namespace tessaro {

class UserSettings;

// Shows a message unless the user switched it off (StorageSetup through the prompts' storage
// setup offer), and returns whether to continue: true at once
// when it is switched off (StorageSetup: false). Otherwise the state of its "Show this message
// next time" box becomes its switch, the user settings record is rewritten, and the answer is
// true unless Cancel was pressed (StorageSetup: true only for Ok). startedWithFolder chooses the
// form of AnotherWayToStart. A failed write of the record is reported; the answer stands.
bool RunForm6Message(ProgramMessage message, UserSettings& settings, UserPrompts& prompts,
                     bool startedWithFolder = false);

} // namespace tessaro
