#pragma once

#include "core/startup/datafiles.h"

namespace tessaro {

class UserPrompts;

// What removing the work files achieved.
struct WorkFileRemoval {
    bool filesRemoved = false;  // every work file is gone
    bool folderRemoved = false; // the picture folder itself is gone
};

// Deletes the session's work files in their fixed order, stopping at the first that cannot be
// deleted (reported to the user), and with removeFolder also the picture folder: its "Thumbs.db"
// first, then the folder itself, which is only ever removed when nothing is left in it.
WorkFileRemoval RemoveWorkFiles(const WorkFiles& work, bool removeFolder, UserPrompts& prompts);

// The folder holds nothing but the session's work files and "Thumbs.db": no other file, hidden
// ones included, and no sub-folder. Only then can ending the session remove it.
bool FolderHoldsOnlyWorkFiles(const QString& folder);

} // namespace tessaro
