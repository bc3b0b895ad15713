#include "core/retitle/retitlehistory.h"

#include "core/retitle/journaledrun.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlelog.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

// The part of a log's or journal's name after its time stamp: it names the session folder.
QString folderPart(const QString& fileName) {
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.mid(base.indexOf(u'_'));
}

} // namespace

QList<RetitleRunInfo> RetitleRunsOf(const QString& logsFolder, const QString& sessionFolder,
                                    const std::function<bool(const RetitleRunInfo&)>& enough) {
    const QString folder = QDir::cleanPath(sessionFolder);
    const QString wanted =
        folderPart(RetitleLog::LogFileName(QDateTime::currentDateTime(), folder));
    const QDir journals(RetitleJournal::FolderIn(logsFolder));
    // The names begin with the start of their run: the newest sorts last.
    QStringList names = journals.entryList({QStringLiteral("*.jnl")}, QDir::Files, QDir::Name);
    QList<RetitleRunInfo> runs;
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (folderPart(*name) != wanted)
            continue;
        const QString path = journals.filePath(*name);
        const JournaledRun run = ReadJournaledRun(path);
        if (!run.readable || QDir::cleanPath(run.folder()) != folder)
            continue;
        runs.append({path, QDateTime::fromMSecsSinceEpoch(run.start.at), run.fileCount(),
                     run.undone, run.unfinished()});
        if (enough && enough(runs.last()))
            break;
    }
    return runs;
}

bool Undoable(const RetitleRunInfo& run) {
    return run.files > 0 && !run.undone && !run.unfinished;
}

} // namespace tessaro
