#pragma once

#include "core/dictionary/dictionaries.h"

#include <memory>

namespace tessaro {

struct DataFiles;
struct WorkFiles;

// The dictionaries of an opened session: the user's static dictionaries from the data folder and
// the session's active ones from its work files, loaded before the main window is shown.
std::unique_ptr<Dictionaries>
LoadSessionDictionaries(const DataFiles& user, const WorkFiles& session, UserPrompts& prompts);

} // namespace tessaro
