#pragma once

#include "core/shell/userprompts.h"

namespace tessaro {

class Language;

// The messages that carry a "Show this message next time" switch, numbered as their switches in
// the user settings record.
enum class ProgramMessage {
    AnotherWayToStart = 1,
    DictionaryFull = 4,
    RemovableDrive = 5,
    StorageSetup = 6, // shown by the storage setup prompt, not by the message window
    ClipboardToDictionary = 8,
};

// The message window's text of a message in the given language. startedWithFolder chooses
// between the two forms of AnotherWayToStart. StorageSetup has no text here.
MessageWindowText messageWindowText(ProgramMessage message, const Language& language,
                                    bool startedWithFolder = false);

} // namespace tessaro
