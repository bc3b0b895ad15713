#pragma once

#include <QString>

namespace tessaro {

// The name of the program's hidden desktop entry that offers it for folders in the file manager
// (the one in the menus, tessaro.desktop, names no types).
inline constexpr char kFolderMenuEntryName[] = "zz-tessaro-folder.desktop";

// The file manager offers the program on a folder's context menu: the folder entry is
// found in the XDG applications folders, names folders (inode/directory) among its types and is
// not hidden.
bool FolderMenuEntryInstalled();

// The same test on the text of a desktop entry.
bool DesktopEntryOpensFolders(const QByteArray& entry);

} // namespace tessaro
