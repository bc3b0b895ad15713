#include "core/retitle/retitlehistory.h"

#include "core/platform/filefacts.h"
#include "core/retitle/journaledrun.h"
#include "core/retitle/retitlejournal.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

// The journal's run worked on the folder of this identity: the folder the journal names is that
// folder now (the same folder reached through another path, a link or a mount, counts), and it
// is the folder the run saw, where the journal recorded that.
bool ofFolder(const JournalEntry& start, const FileIdentity& folder) {
    const FileIdentity recorded{start.folderDevice, start.folderInode};
    if (recorded != FileIdentity{} && recorded != folder)
        return false;
    return FileIdentity::of(QFile::decodeName(start.folder)) == folder;
}

} // namespace

QList<RetitleRunInfo> RetitleRunsOf(const QString& logsFolder, const QString& sessionFolder,
                                    const std::function<bool(const RetitleRunInfo&)>& enough) {
    const std::optional<FileIdentity> folder = FileIdentity::of(sessionFolder);
    if (!folder)
        return {};
    const QDir journals(RetitleJournal::FolderIn(logsFolder));
    // The names begin with the start of their run: the newest sorts last.
    QStringList names = journals.entryList({QStringLiteral("*.jnl")}, QDir::Files, QDir::Name);
    QList<RetitleRunInfo> runs;
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const QString path = journals.filePath(*name);
        const std::optional<JournalEntry> start = ReadFirstJournalEntry(path);
        if (!start || start->event != JournalEvent::Start || !ofFolder(*start, *folder))
            continue;
        const JournaledRun run = ReadJournaledRun(path);
        if (!run.readable)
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
