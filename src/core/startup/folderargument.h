#pragma once

#include <QString>

namespace tessaro {

// The folder argument as the session keeps it: without a trailing separator, except the root;
// a network location ("//server/share", "\\\\server\\share") as given.
QString sessionFolderArgument(const QString& argument);

// What stands at the folder given at start.
enum class FolderArgumentState {
    Folder,     // a folder, or a network location (the session refuses it with its own message)
    Missing,    // nothing
    NotAFolder, // a file, or something else that is no folder
};
FolderArgumentState folderArgumentState(const QString& folder);

// The start failure when the folder given at start is not a folder; empty when it is one.
QString FolderArgumentMessage(FolderArgumentState state, const QString& folder);

} // namespace tessaro
