#pragma once

#include <QString>

#include <functional>

namespace tessaro {

// One entry of a folder: its name and what it is, links followed (a link to a folder is a folder;
// a dangling link is neither).
struct FolderEntry {
    QString name;
    bool isFolder = false;
    bool isFile = false;
};

// Hands every entry of the folder ("." and ".." left out) to visit, in the order the file system
// gives them, until visit returns false. False, with the system's reason in error, when the
// folder cannot be read.
bool ReadFolderEntries(const QString& folder, const std::function<bool(const FolderEntry&)>& visit,
                       QString& error);

// A path inside a folder; the file-system root gives "/name", never "//name".
QString PathInFolder(const QString& folder, const QString& name);

} // namespace tessaro
