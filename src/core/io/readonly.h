#pragma once

#include <QString>

namespace tessaro {

// Read-only, as the program judges a file or folder: the owner has no write permission in its
// mode bits. The system lets the superuser write regardless; the program keeps to the mode bits
// itself, so what is read-only stays untouched whoever runs it.

// The mode bits (st_mode) of a read-only file or folder.
bool isReadOnlyMode(unsigned mode);
// An existing file or folder at path (links followed) that is read-only.
bool isReadOnly(const QString& path);

// What a write does to the folder holding the file.
enum class FolderChange {
    None, // writes into the existing file only
    Name, // adds, replaces or removes the file's name in its folder (a new file, a whole rewrite)
};

// True, with the reason in error, when a write to the file at path must not happen because the
// file is read-only or, for a change of its name, its folder is. The reason is the one the
// system gives a user it refuses ("Permission denied").
bool refuseReadOnly(const QString& path, FolderChange change, QString& error);

// Makes the folder at path in its existing parent, unless that is read-only; true when the folder
// was made.
bool makeFolder(const QString& path);
// Makes the folder at path and the missing ones above it, unless the nearest existing one is
// read-only; true when the folder is there.
bool makeFolders(const QString& path);
// Removes the empty folder at path from its parent, unless that is read-only.
bool removeEmptyFolder(const QString& path);

} // namespace tessaro
