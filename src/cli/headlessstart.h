#pragma once

namespace tessaro {

class Startup;
class UserPrompts;

// Opens the per-user data as the window opens it, without checking a screen; a failure is shown
// through prompts. False when it cannot be opened.
bool OpenUserDataHeadless(Startup& startup, UserPrompts& prompts);

} // namespace tessaro
