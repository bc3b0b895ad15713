/*
 * Keeps the list of folders whose contents new picture names must not repeat, and prepares it for
 * a run. CheckOnUniqueFolders reads the stored list, passes on the checked folders it can use and
 * asks about the others. BuildExtendedCheckFolders then walks such folders and gathers their
 * subfolders and the names found in them. Names and folders are lowered before they are compared
 * or collected, so case does not matter.
 */
#include "core/retitle/uniquefolders.h"

#include "core/io/recordlayout.h"
#include "core/platform/systemfacts.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/text/textcase.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace tessaro {
namespace {

using Layout = RecordLayout<FolderUniqueRec>;

// Encoding and decoding share this table, so they cannot drift apart, but a changed offset or size
// also changes how existing records are read.
const Layout& layout() {
    static const Layout table(
        FolderUniqueRec::kSize,
        {
            {0, Layout::Text{&FolderUniqueRec::FUFolder, FolderUniqueRec::kFolderCapacity}},
            {256, &FolderUniqueRec::FUChecked},
        });
    return table;
}

// The volume of a folder is ready when the path is absolute and the nearest folder on the way
// to it that exists lies on a volume that can be read.
bool driveReady(const QString& folder, const SystemFacts& system) {
    if (!folder.startsWith(u'/'))
        return false;
    // Climbs towards the root until a folder exists: for /mnt/usb/photos with only /mnt present,
    // the volume of /mnt is asked. The path is absolute here, so the climb ends at "/" at the
    // latest.
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo(existing).isDir() && existing != u"/")
        existing = QFileInfo(existing).path();
    return system.volumeOf(existing).known;
}

QString missingFolderQuestion(const QString& folder) {
    return folder + text(354, " (of the list of folders to be checked to qualify a picture as "
                              "unique) does not exist. Continue?");
}

QString driveNotReadyQuestion(const QString& folder) {
    return text(355, "Drive ") + folder.left(1) + text(356, "\\: empty. Can not check ") + folder +
           text(357, " Continue?");
}

} // namespace

QByteArray FolderUniqueRec::encode() const {
    return layout().encode(*this);
}

FolderUniqueRec FolderUniqueRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

QString FolderAlreadyListedText() {
    return text(986, "Folder to check for pictures to be unique already defined in list!");
}

// The index must lie within the entries, as it is used without a check.
void UniqueFolders::setChecked(int index, bool checked) {
    editableEntries()[index].FUChecked = checked;
}

// Case is ignored, so /Pics is refused when /pics is listed, and the list stays as it was. A new
// folder keeps its spelling and starts out checked.
bool UniqueFolders::Add(const QString& folder) {
    const QString lower = lowerCase(folder);
    if (std::any_of(entries().cbegin(), entries().cend(), [&lower](const FolderUniqueRec& entry) {
            return lowerCase(entry.FUFolder) == lower;
        }))
        return false;
    editableEntries().append({folder, true});
    return true;
}

bool CheckOnUniqueFolders(const QString& path, UserPrompts& prompts, const SystemFacts& system,
                          QStringList& checkFolders) {
    checkFolders.clear();
    UniqueFolders store(path);
    if (!store.read()) {
        prompts.ask(PromptKind::Error, store.errorString(), PromptButton::Ok);
        return false;
    }
    // A No does not end the loop, so the user hears about each unusable folder, and a later Yes
    // does not undo it. A folder that raised a question stays out of the list even after a Yes:
    // with the second of three missing, the first and third are passed on.
    bool goOn = true;
    for (const FolderUniqueRec& entry : store.entries()) {
        if (!entry.FUChecked)
            continue;
        const QString& folder = entry.FUFolder;
        QString question;
        if (!driveReady(folder, system))
            question = driveNotReadyQuestion(folder);
        else if (!QFileInfo(folder).isDir())
            question = missingFolderQuestion(folder);
        else
            checkFolders.append(folder);
        if (!question.isEmpty() &&
            prompts.ask(PromptKind::Confirmation, question, PromptButton::Yes | PromptButton::No) ==
                PromptButton::No)
            goOn = false;
    }
    return goOn;
}

ExtendedCheckFolders BuildExtendedCheckFolders(const QStringList& checkFolders,
                                               const std::function<void()>& folderFound) {
    ExtendedCheckFolders extended;
    const auto found = [&](const QString& folder) {
        extended.folders.append(folder);
        if (folderFound)
            folderFound();
    };
    for (const QString& checkFolder : checkFolders) {
        found(checkFolder);
        QDirIterator it(checkFolder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // Files and subfolders both add their bare name, without the path, as a title must be
            // unique whatever folder holds the other name.
            extended.names.insert(lowerCase(it.fileName()));
            const QFileInfo info = it.fileInfo();
            // A linked folder adds its name but is not listed, and the iterator does not descend
            // into it without the FollowSymlinks flag, so links cannot lead the walk in circles.
            if (info.isDir() && !info.isSymLink())
                found(info.filePath());
        }
    }
    return extended;
}

} // namespace tessaro
