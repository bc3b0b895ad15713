#include "core/retitle/retitlerecovery.h"

#include "core/dictionary/contextdictionary.h"
#include "core/retitle/journaledrun.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitleundo.h"
#include "core/retitle/runreversal.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturetypes.h"
#include "core/startup/sessionrows.h"
#include "core/startup/titlefilemessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace tessaro {
namespace {

QString UnfinishedRunQuestion(const QDateTime& started) {
    return text(998, "A retitle run on this folder, started %1, did not finish. Yes: finish the "
                     "run. No: undo what it did.")
        .arg(started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// What the run had done before it stopped, for the counts of the finished run.
RetitleCounts countsSoFar(const JournaledRun& run) {
    // Only changes found in the journal are counted. Failures from before the stop are not carried
    // over, so both failure counts keep their initial values.
    RetitleCounts counts;
    for (const FileChange& change : run.changes) {
        const bool picture = change.role == FileRole::Picture;
        // Thumbnail copies do not appear in the counts, and a picture counts only if the plan of
        // the run names it.
        if (change.role == FileRole::Thumbnail || (picture && !run.plannedFor(change.original)))
            continue;
        if (change.trashed())
            ++(picture ? counts.deleted : counts.syncDeleted);
        else
            ++(picture ? counts.renamed : counts.syncRenamed);
    }
    return counts;
}

// The titles of the pictures the run had still to rename, in its order.
RtitleList remainingTitles(const JournaledRun& run, const SessionRows& rows) {
    // Titles refer to pictures by row number, while the journal knows paths, so the rows must be
    // filled before this map is made.
    QHash<QString, int> rowOf;
    for (int row = 0; row < rows.count(); ++row)
        rowOf.insert(rows.row(row).currentName, row);
    const QString folder = QDir::cleanPath(run.folder());
    RtitleList titles;
    for (const JournalEntry& planned : run.planned) {
        const QString path = QFile::decodeName(planned.from);
        const QFileInfo picture(path);
        const int row = rowOf.value(picture.fileName(), -1);
        // An empty target means a planned deletion, which is left to the marks in the rows.
        // Pictures the run has already changed, or that have no row, are passed over. As the map
        // knows bare file names only, the folder is compared too.
        if (planned.to.isEmpty() || run.changeOf(path) || row < 0 ||
            QDir::cleanPath(picture.path()) != folder)
            continue;
        // A planned target "/t/x.jpg" is split into the title "x.jpg" and the folder "/t", which
        // the run later joins again.
        const QFileInfo target(QFile::decodeName(planned.to));
        Rtitle title;
        title.FinalTitle = target.fileName();
        title.FinalTitle_low = title.FinalTitle.toLower();
        title.Folder = target.path();
        title.Folder_low = title.Folder.toLower();
        title.FinalTitle_Row = row;
        titles.append(title);
    }
    return titles;
}

// The operations of the picture the run was at may be half done: they are taken back, so that
// the picture is done again whole. Gives the files left by a move cut short that were cleaned
// up; nothing when the run cannot go on.
std::optional<int> settleLastPicture(const QString& path, const RecoveryInputs& in) {
    const JournaledRun run = ReadJournaledRun(path);
    RetitleJournal journal(in.clock);
    journal.onWritten(in.journaled);
    if (!journal.resume(path)) {
        in.session.prompts.ask(PromptKind::Error, JournalErrorText(path, journal.errorString()),
                               PromptButton::Ok);
        return std::nullopt;
    }
    QList<FileChange> last = run.changes;
    last.removeIf([&](const FileChange& change) { return change.last < run.lastPictureEntry; });
    RunReversal reversal(run, journal);
    if (!reversal.reverse(last) || RestoreRowsOfPicturesBack(path) == RowsRestore::NotWritten)
        return std::nullopt;
    return journal.cleanedUp();
}

// Finishes the run within the session folder and the storage tree its journal names.
void finishRun(SettledRun& settled, const RecoveryInputs& in) {
    const QString& path = settled.journalPath;
    const std::optional<int> cleanedUp = settleLastPicture(path, in);
    if (!cleanedUp)
        return;
    const JournaledRun run = ReadJournaledRun(path);
    RetitleCounts done = countsSoFar(run);
    done.cleanedUp = *cleanedUp;
    SessionRows& rows = in.session.rows;
    rows.setResumed(true);
    if (!rows.fill(false))
        return;
    ContextDictionary learned(in.activeContextDic);
    learned.load();
    // The folders as the journal names them: the session folder may have been opened through
    // another path to it.
    RetitleSession session = in.session;
    session.folder = run.folder();
    session.storageTree = run.storageTree();
    RetitleRun finishing(session, in.logsFolder, in.clock);
    const RtitleList remaining = remainingTitles(run, rows);
    qint64 renamed = 0;
    settled.finished = finishing.Finish(
        {.journalPath = path,
         .extensions = run.start.extensions,
         .nextCounter = run.start.nextCounter,
         .done = done},
        remaining,
        {.currentRow =
             [&](int) {
                 if (in.progress)
                     in.progress(++renamed, remaining.size());
             },
         .learn = [&learned](const QString& text) { learned.WriteContextDic(text); },
         .journaled = in.journaled});
    if (settled.finished.ran)
        settled.outcome = RecoveryOutcome::Finished;
}

void undoRun(SettledRun& settled, const RecoveryInputs& in) {
    settled.undone =
        UndoRetitleRun(settled.journalPath, {&in.session.userSettings, &in.session.sessionSettings},
                       in.clock, in.progress);
    ReportUndo(settled.undone, in.session.prompts);
    settled.outcome = RecoveryOutcome::Undone;
}

bool finishAsked(const RetitleRunInfo& run, const RecoveryInputs& in) {
    return in.choice == RecoveryChoice::Finish ||
           in.session.prompts.ask(PromptKind::Confirmation, UnfinishedRunQuestion(run.started),
                                  PromptButton::Yes | PromptButton::No) == PromptButton::Yes;
}

} // namespace

QList<RetitleRunInfo> UnfinishedRunsOf(const QString& logsFolder, const QString& folder) {
    QList<RetitleRunInfo> runs = RetitleRunsOf(logsFolder, folder);
    runs.removeIf([](const RetitleRunInfo& run) { return !run.unfinished; });
    std::reverse(runs.begin(), runs.end());
    return runs;
}

RecoveryResult RecoverRetitleRuns(const RecoveryInputs& in) {
    RecoveryResult result;
    // The oldest first: a later run worked on what the earlier one left.
    for (const RetitleRunInfo& run : UnfinishedRunsOf(in.logsFolder, in.session.folder)) {
        SettledRun settled;
        settled.journalPath = run.journalPath;
        if (ReadJournaledRun(run.journalPath).undoStarted || !finishAsked(run, in))
            undoRun(settled, in);
        else
            finishRun(settled, in);
        if (settled.outcome != RecoveryOutcome::None)
            result.outcome = settled.outcome;
        result.runs.append(settled);
    }
    result.noPictureLeft =
        result.outcome == RecoveryOutcome::Finished && !FolderHoldsPictures(in.session.folder);
    // The session ends on what the folder holds, as after a run that refills its list.
    SessionRows& rows = in.session.rows;
    if (result.noPictureLeft && rows.count() > 0 && !rows.fill(false))
        in.session.prompts.ask(PromptKind::Error, UpdateErrorMessage(rows.titleFile().path()),
                               PromptButton::Ok);
    return result;
}

} // namespace tessaro
