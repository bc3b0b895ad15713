#pragma once

#include "cli/commandfailure.h"

namespace tessaro {

class ConsolePrompts;
class Startup;

// The failure with the text of the last message shown: the message that stopped the command.
CommandFailure failureShown(Failure failure, const ConsolePrompts& prompts);

// Opens the per-user data as the window opens it, without checking a screen; a failure is shown
// through prompts. Nothing when it opened.
CommandOutcome OpenUserDataHeadless(Startup& startup, ConsolePrompts& prompts);

} // namespace tessaro
