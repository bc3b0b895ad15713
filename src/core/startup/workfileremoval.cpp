#include "core/startup/workfileremoval.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

bool removeFiles(const WorkFiles& work, UserPrompts& prompts) {
    for (const QString& path : {work.sessionSettings, work.activeDic, work.titleFile,
                                work.picNewFolder, work.activeContextDic}) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            prompts.ask(PromptKind::Error,
                        QDir::toNativeSeparators(path) + text(349, " could not be removed!"),
                        PromptButton::Ok);
            return false;
        }
    }
    return true;
}

void removeFolder(const QString& folder, UserPrompts& prompts) {
    QFile::remove(QDir(folder).filePath(QStringLiteral("Thumbs.db")));
    prompts.yieldToUi();
    if (QDir().rmdir(folder))
        return;
    prompts.ask(PromptKind::Information,
                QDir::toNativeSeparators(folder) + QLatin1Char('\'') +
                    text(349, " could not be removed!") + QStringLiteral("\n\n") +
                    text(351, "If you started through a context menu of Windows Explorer (or "
                              "any similar program),") +
                    QLatin1Char('\n') +
                    text(352, "the folder is still in use by that program (being the reason "
                              "Tessaro can not remove it)."),
                PromptButton::Ok);
}

} // namespace

bool RemoveWorkFiles(const WorkFiles& work, bool removeFolderToo, UserPrompts& prompts) {
    const bool removed = removeFiles(work, prompts);
    if (removeFolderToo)
        removeFolder(work.folder, prompts);
    return removed;
}

} // namespace tessaro
