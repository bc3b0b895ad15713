#pragma once

#include "core/startup/datafiles.h"

namespace tessaro {

class UserPrompts;

// Deletes the session's work files in their fixed order, stopping at the first that cannot be
// deleted (reported to the user), and with removeFolder also the picture folder when it is left
// empty. Returns whether every work file is gone.
bool RemoveWorkFiles(const WorkFiles& work, bool removeFolder, UserPrompts& prompts);

} // namespace tessaro
