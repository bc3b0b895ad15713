#pragma once

namespace tessaro {

class Language;

// Puts the toolkit's own texts (file and input dialogs, the edit menu of text fields) into the
// given language, so that they match the program's. English removes the translation. Without
// the toolkit's translation files installed its texts stay English.
void translateToolkit(const Language& language);

} // namespace tessaro
