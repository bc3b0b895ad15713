#pragma once

#include "core/io/recordliststore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class SystemFacts;
class UserPrompts;

// One record of "FolderUnique.dat" (257 bytes): a folder whose picture names new titles must
// not repeat ("Avoid duplicate file names throughout your picture collection"), and whether it
// is in use.
struct FolderUniqueRec {
    static constexpr int kSize = 257;
    static constexpr int kFolderCapacity = 255;

    QString FUFolder;
    bool FUChecked = true;

    QByteArray encode() const;
    static FolderUniqueRec decode(QByteArrayView bytes);

    bool operator==(const FolderUniqueRec&) const = default;
};

// The error shown when a folder is added a second time.
QString FolderAlreadyListedText();

// The folders to check for unique names, as "FolderUnique.dat" holds them in list order. The
// folder list dialog edits them in memory and writes them back whole when the user confirms; a
// failed file operation leaves the system's error text in errorString().
class UniqueFolders : public RecordListStore<FolderUniqueRec> {
public:
    using RecordListStore::RecordListStore;

    void setChecked(int index, bool checked);
    // Appends the folder, checked; false when the list holds it already (in any letter case).
    bool Add(const QString& folder);
};

// Fills checkFolders with the checked folders of the file that exist. About every other checked
// folder it asks whether to go on; an answer No (every folder is still asked about) or a file
// that cannot be read (shown as an error) gives false: the test is abandoned.
bool CheckOnUniqueFolders(const QString& path, UserPrompts& prompts, const SystemFacts& system,
                          QStringList& checkFolders);

// The check folders with all their subfolders at any depth, in the order they are found (a
// folder given twice is walked twice), and the lower-case names of everything these folders
// hold. Symbolic links are not followed. folderFound runs after every folder.
struct ExtendedCheckFolders {
    QStringList folders;
    QSet<QString> names;
};
ExtendedCheckFolders BuildExtendedCheckFolders(const QStringList& checkFolders,
                                               const std::function<void()>& folderFound = {});

} // namespace tessaro
