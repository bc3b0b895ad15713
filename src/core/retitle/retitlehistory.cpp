#include "core/retitle/retitlehistory.h"

#include "core/retitle/journaledrun.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlelog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tessaro {
namespace {

// The part of a log's or journal's name after its time stamp: it names the session folder.
QString folderPart(const QString& fileName) {
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.mid(base.indexOf(u'_'));
}

} // namespace

QList<RetitleRunInfo> RetitleRunsOf(const QString& logsFolder, const QString& sessionFolder) {
    const QString folder = QDir::cleanPath(sessionFolder);
    const QString wanted =
        folderPart(RetitleLog::LogFileName(QDateTime::currentDateTime(), folder));
    const QDir journals(RetitleJournal::FolderIn(logsFolder));
    QList<RetitleRunInfo> runs;
    for (const QString& name : journals.entryList({QStringLiteral("*.jnl")}, QDir::Files)) {
        if (folderPart(name) != wanted)
            continue;
        const QString path = journals.filePath(name);
        const JournaledRun run = ReadJournaledRun(path);
        if (!run.readable || QDir::cleanPath(run.folder()) != folder)
            continue;
        runs.append({path, QDateTime::fromMSecsSinceEpoch(run.start.at), run.fileCount(),
                     run.undone, run.unfinished()});
    }
    std::stable_sort(
        runs.begin(), runs.end(),
        [](const RetitleRunInfo& a, const RetitleRunInfo& b) { return a.started > b.started; });
    return runs;
}

} // namespace tessaro
