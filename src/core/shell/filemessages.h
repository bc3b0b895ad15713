#pragma once

#include <QString>

namespace tessaro {

// The message for a file of the program's own that could not be written, when no other message
// is made for it: the file's name as the message names it (a path, or a text that includes it),
// then why the system refused the write.
QString NotWrittenMessage(const QString& file, const QString& reason);

// The same for the file at path, shown with the system's separators.
QString FileNotWrittenMessage(const QString& path, const QString& reason);

} // namespace tessaro
