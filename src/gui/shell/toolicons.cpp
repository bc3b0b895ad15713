#include "gui/shell/toolicons.h"

#include <algorithm>
#include <utility>

namespace tessaro {
namespace {

// Each picture's file in the resources, without ".svg".
constexpr std::pair<ToolIcon, const char*> kFiles[] = {
    {ToolIcon::Guide, "guide"},
    {ToolIcon::EraseSubject, "erasesubject"},
    {ToolIcon::EraseFreeText, "eraser"},
    {ToolIcon::FindReplace, "findreplace"},
    {ToolIcon::Stop, "stop"},
    {ToolIcon::FolderOpen, "folderopen"},
    {ToolIcon::Folder, "folder"},
    {ToolIcon::NewFolder, "newfolder"},
    {ToolIcon::Clipboard, "clipboard"},
    {ToolIcon::Trash, "trash"},
    {ToolIcon::Topics, "topics"},
    {ToolIcon::Previous, "previous"},
    {ToolIcon::Next, "next"},
    {ToolIcon::Save, "save"},
    {ToolIcon::Chosen, "apply"},
};

} // namespace

QIcon toolIcon(ToolIcon icon) {
    const auto* found = std::find_if(std::begin(kFiles), std::end(kFiles),
                                     [icon](const auto& entry) { return entry.first == icon; });
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(found->second)));
}

} // namespace tessaro
