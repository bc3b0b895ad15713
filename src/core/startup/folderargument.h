#pragma once

#include <QString>

namespace tessaro {

// The folder argument as the session keeps it: without a trailing separator, except the root;
// a network location ("//server/share", "\\\\server\\share") as given.
QString sessionFolderArgument(const QString& argument);

// The start failure when the folder given on the command line is not there.
QString MissingFolderMessage(const QString& folder);

} // namespace tessaro
