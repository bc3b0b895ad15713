#include "core/startup/workfileremoval.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tessaro {
namespace {

// The thumbnail cache another system leaves in a picture folder, in any letter case.
bool isThumbsDb(const QString& name) {
    return name.compare(QLatin1String("thumbs.db"), Qt::CaseInsensitive) == 0;
}

// Hidden and system entries are asked for as well; without them a folder could seem to hold
// nothing else while a hidden file is still there.
QFileInfoList everythingIn(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

// A work file's temporary copy that a killed run of the program left behind.
bool isLeftTemporary(const QString& name, const QStringList& workFileNames) {
    return name.startsWith(u'.') &&
           std::any_of(workFileNames.cbegin(), workFileNames.cend(),
                       [&](const QString& work) { return IsLeftTemporaryOf(name, work); });
}

QStringList leftTemporaries(const WorkFiles& work) {
    const QStringList names = fileNames(work.removable());
    QStringList left;
    for (const QFileInfo& entry : everythingIn(work.folder)) {
        if (entry.isFile() && isLeftTemporary(entry.fileName(), names))
            left.append(entry.filePath());
    }
    return left;
}

bool removeFiles(const WorkFiles& work, UserPrompts& prompts) {
    for (const QString& path : work.removable() + leftTemporaries(work)) {
        const QFileInfo file(path);
        const bool present = file.exists() || file.isSymLink();
        if (present && (isReadOnly(file.path()) || !QFile::remove(path))) {
            prompts.ask(PromptKind::Error,
                        QDir::toNativeSeparators(path) + text(349, " could not be removed!"),
                        PromptButton::Ok);
            return false;
        }
    }
    return true;
}

void removeThumbsDb(const QString& folder) {
    for (const QFileInfo& entry : everythingIn(folder)) {
        // The result is not looked at: a cache file that stays makes the later rmdir fail, and
        // that is reported.
        if (entry.isFile() && isThumbsDb(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

// The folder is left from its parent, so that this program does not hold it.
void leaveFolder(const QString& folder, UserPrompts& prompts) {
    // Windows refuses to delete a folder that is the current directory of a process. A failed
    // change is reported, but the removal is still tried.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir::setCurrent(parent))
        prompts.ask(PromptKind::Error,
                    text(350, "Could not change to : ") + QDir::toNativeSeparators(parent),
                    PromptButton::Ok);
}

// A plain rmdir: a folder with anything left in it is refused by the system, and the user is
// told the folder and the system's reason.
bool removeFolder(const QString& folder, UserPrompts& prompts) {
    removeThumbsDb(folder);
    leaveFolder(folder, prompts);
    prompts.yieldToUi();
    if (removeEmptyFolder(folder))
        return true;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    prompts.ask(PromptKind::Information,
                QDir::toNativeSeparators(folder) + text(505, " could not be removed: ") + reason,
                PromptButton::Ok);
    return false;
}

} // namespace

WorkFileRemoval RemoveWorkFiles(const WorkFiles& work, bool removeFolderToo, UserPrompts& prompts) {
    WorkFileRemoval done;
    done.filesRemoved = removeFiles(work, prompts);
    // Tried even when a work file could not be deleted; the file left behind then makes rmdir
    // refuse, and the user gets a second message.
    if (removeFolderToo)
        done.folderRemoved = removeFolder(work.folder, prompts);
    return done;
}

bool FolderHoldsOnlyWorkFiles(const QString& folder) {
    const QStringList allowed = fileNames(WorkFiles::in(folder).removable());
    if (!QFileInfo(folder).isDir())
        return false;
    for (const QFileInfo& entry : everythingIn(folder)) {
        const QString name = entry.fileName();
        if (entry.isDir() ||
            !(allowed.contains(name) || isThumbsDb(name) || isLeftTemporary(name, allowed)))
            return false;
    }
    return true;
}

} // namespace tessaro
