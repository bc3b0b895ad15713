#include "core/retitle/retitlerecovery.h"

#include "core/dictionary/contextdictionary.h"
#include "core/retitle/journaledrun.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitleundo.h"
#include "core/retitle/runreversal.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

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
    RetitleCounts counts;
    for (const FileChange& change : run.changes) {
        const bool picture = change.role == FileRole::Picture;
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
    QHash<QString, int> rowOf;
    for (int row = 0; row < rows.count(); ++row)
        rowOf.insert(rows.row(row).currentName, row);
    const QString folder = QDir::cleanPath(run.folder());
    RtitleList titles;
    for (const JournalEntry& planned : run.planned) {
        const QString path = QFile::decodeName(planned.from);
        const QFileInfo picture(path);
        const int row = rowOf.value(picture.fileName(), -1);
        if (planned.to.isEmpty() || run.changeOf(path) || row < 0 ||
            QDir::cleanPath(picture.path()) != folder)
            continue;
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
    if (!reversal.reverse(last) || !RestoreRowsOfPicturesBack(path))
        return std::nullopt;
    return journal.cleanedUp();
}

bool finishRun(const QString& path, const RecoveryInputs& in) {
    const std::optional<int> cleanedUp = settleLastPicture(path, in);
    if (!cleanedUp)
        return false;
    const JournaledRun run = ReadJournaledRun(path);
    RetitleCounts done = countsSoFar(run);
    done.cleanedUp = *cleanedUp;
    SessionRows& rows = in.session.rows;
    rows.setResumed(true);
    if (!rows.fill(false))
        return false;
    ContextDictionary learned(in.activeContextDic);
    learned.load();
    RetitleRun finishing(in.session, in.logsFolder, in.clock);
    return finishing
        .Finish({.journalPath = path,
                 .extensions = run.start.extensions,
                 .nextCounter = run.start.nextCounter,
                 .done = done},
                remainingTitles(run, rows),
                {.learn = [&learned](const QString& text) { learned.WriteContextDic(text); },
                 .journaled = in.journaled})
        .ran;
}

RecoveryOutcome undoRun(const QString& path, const RecoveryInputs& in) {
    const UndoResult result =
        UndoRetitleRun(path, {&in.session.userSettings, &in.session.sessionSettings}, in.clock);
    ReportUndo(result, in.session.prompts);
    return RecoveryOutcome::Undone;
}

} // namespace

RecoveryOutcome RecoverRetitleRuns(const RecoveryInputs& in) {
    QList<RetitleRunInfo> runs = RetitleRunsOf(in.logsFolder, in.session.folder);
    RecoveryOutcome outcome = RecoveryOutcome::None;
    // The oldest first: a later run worked on what the earlier one left.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        if (!run->unfinished)
            continue;
        const JournaledRun journaled = ReadJournaledRun(run->journalPath);
        if (journaled.undoStarted ||
            in.session.prompts.ask(PromptKind::Confirmation, UnfinishedRunQuestion(run->started),
                                   PromptButton::Yes | PromptButton::No) != PromptButton::Yes) {
            outcome = undoRun(run->journalPath, in);
        } else if (finishRun(run->journalPath, in)) {
            outcome = RecoveryOutcome::Finished;
        }
    }
    return outcome;
}

} // namespace tessaro
