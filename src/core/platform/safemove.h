#pragma once

#include <QString>

namespace tessaro {

// Moves the file `from` to the path `to` and never replaces a file that is there, not even one
// that appears while the move runs. Within one file system this is a single rename. Across file
// systems the file is copied into the target folder under a temporary name, flushed to disk,
// given its name and only then removed at its source. A failure leaves the source as it was and
// nothing at the target; `error`, when given, then receives the system's text.
bool moveNoReplace(const QString& from, const QString& to, QString* error = nullptr);

} // namespace tessaro
