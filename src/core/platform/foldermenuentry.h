#pragma once

#include <QString>

namespace tessaro {

// The name of the program's desktop entry, which offers it for folders in the file manager.
inline constexpr char kFolderMenuEntryName[] = "tessaro.desktop";

// The file manager offers the program on a folder's context menu: the program's desktop entry is
// found in the XDG applications folders, names folders (inode/directory) among its types and is
// not hidden.
bool FolderMenuEntryInstalled();

// The same test on the text of a desktop entry.
bool DesktopEntryOpensFolders(const QByteArray& entry);

} // namespace tessaro
