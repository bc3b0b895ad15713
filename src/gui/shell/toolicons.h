#pragma once

#include <QIcon>

namespace tessaro {

// The pictures of the program's tool buttons and list cells.
enum class ToolIcon {
    Guide,
    EraseSubject,
    EraseFreeText,
    FindReplace,
    Stop,
    FolderOpen,
    Folder,
    NewFolder,
    Clipboard,
    Trash,
    Topics,
    Previous,
    Next,
    Save,
    Chosen,
};

// The picture drawn from its vector file, so it is sharp at every screen scale.
QIcon toolIcon(ToolIcon icon);

} // namespace tessaro
