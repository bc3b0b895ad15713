#include "core/retitle/retitleundo.h"

#include "core/retitle/interruptedmove.h"
#include "core/retitle/namedpaths.h"
#include "core/retitle/retitlejournal.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/sessiontitlefile.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/usersettings.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace tessaro {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The settings of a run that ended follow its undo; a run cut short never changed them.
void restoreSettings(const JournaledRun& run, int picturesBack, const UndoSettings& settings,
                     UndoResult& result) {
    if (!run.ended)
        return;
    if (UserSettings* user = settings.user) {
        qint32& total = user->record().totalRetitled;
        // The total stops at zero: with 3 on record and 5 pictures back it becomes 0, not -2.
        total = std::max(0, total - picturesBack);
        if (!user->UpdateFPSM())
            result.error = user->errorString();
    }
    SessionSettings* session = settings.session;
    // The counter start goes back only while it still holds what the run stored. If the run took
    // it from 5 to 12, a 12 returns to 5, but a 20 set since then stays. The reset flag is passed
    // through unchanged.
    if (session && run.start.useCounter && session->counterStart() == run.counterAfter &&
        !session->UpdateFSession_Counter_Attr(run.start.counterBefore, session->resetCounter()))
        result.error = session->errorString();
}

// The folders the run made, the newest first: each goes when it is empty. One that holds
// something else stays; it is named unless all it holds are such folders.
void removeMadeFolders(const JournaledRun& run, UndoResult& result) {
    QSet<QString> staying;
    for (auto folder = run.madeFolders.crbegin(); folder != run.madeFolders.crend(); ++folder) {
        const QDir made(*folder);
        if (!made.exists())
            continue;
        if (QDir().rmdir(*folder)) {
            ++result.foldersRemoved;
            continue;
        }
        staying.insert(made.absolutePath());
        const QStringList held =
            made.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!std::all_of(held.cbegin(), held.cend(), [&](const QString& name) {
                return staying.contains(made.absoluteFilePath(name));
            }))
            result.foldersLeft.append(*folder);
    }
}

} // namespace

UndoResult UndoRetitleRun(const QString& journalPath, const UndoSettings& settings, Clock clock,
                          const RunProgress& progress) {
    UndoResult result;
    const JournaledRun run = ReadJournaledRun(journalPath);
    if (!run.readable)
        return result;
    result.folder = run.folder();
    if (run.undone) {
        result.outcome = UndoResult::Outcome::AlreadyUndone;
        return result;
    }
    RetitleJournal journal(std::move(clock));
    const auto journalFailed = [&](UndoResult::Outcome outcome) {
        result.outcome = outcome;
        result.error = JournalErrorText(journalPath, journal.errorString());
        return result;
    };
    if (!journal.resume(journalPath) ||
        (!run.undoStarted && !journal.mark(JournalEvent::UndoStarted)))
        return journalFailed(UndoResult::Outcome::NotWritable);
    RunReversal reversal(run, journal);
    const bool complete = reversal.reverse(run.changes, progress);
    result.movedBack = reversal.movedBack();
    result.picturesBack = reversal.picturesBack();
    result.leftAlone = reversal.leftAlone();
    result.cleanedUp = journal.cleanedUp();
    const RowsRestore rows = RestoreRowsOfPicturesBack(journalPath);
    result.rowsRestored = rows == RowsRestore::Restored;
    result.sessionGone = rows == RowsRestore::NoSession;
    if (!complete)
        return journalFailed(UndoResult::Outcome::Interrupted);
    removeMadeFolders(run, result);
    restoreSettings(run, result.picturesBack, settings, result);
    if (!journal.mark(JournalEvent::Undone))
        return journalFailed(UndoResult::Outcome::Interrupted);
    result.outcome = UndoResult::Outcome::Undone;
    return result;
}

QString JournalErrorText(const QString& path, const QString& error) {
    return QDir::toNativeSeparators(path) + kLineBreak + error;
}

QString UndoSummary(const UndoResult& result) {
    QString summary = text(949, "%1 file(s) moved back").arg(result.movedBack);
    if (result.foldersRemoved > 0)
        summary += text(665, ", %1 folder(s) removed").arg(result.foldersRemoved);
    return summary + CleanedUpRemark(result.cleanedUp);
}

// The files that stay with their picture are not named: the picture is. Files outside the
// run's folders are named apart.
QString LeftAloneMessage(const UndoResult& result) {
    QStringList changed;
    QStringList outside;
    for (const LeftAloneFile& file : result.leftAlone) {
        if (file.reason != LeftAloneReason::WithPicture)
            (file.reason == LeftAloneReason::Outside ? outside : changed).append(file.path);
    }
    QStringList parts;
    if (!changed.isEmpty())
        parts.append(NamedPaths(text(968, "These files were changed, moved or their old name "
                                          "taken since the run, and are left where they are:"),
                                changed));
    if (!outside.isEmpty())
        parts.append(NamedPaths(text(669, "These files, or the places they had before the run, "
                                          "lie outside the session folder and the storage tree "
                                          "of the run, and are left where they are:"),
                                outside));
    return parts.join(kLineBreak + kLineBreak);
}

QString FoldersLeftMessage(const UndoResult& result) {
    if (result.foldersLeft.isEmpty())
        return {};
    return NamedPaths(text(659, "These folders made by the run hold other files now and are left "
                                "where they are:"),
                      result.foldersLeft);
}

QString RowsNotRestoredMessage(const UndoResult& result) {
    return UpdateErrorMessage(QDir(result.folder).filePath(SessionTitleFile::kFileName));
}

QString SessionGoneMessage() {
    return text(672, "The session of this folder was ended: the pictures are back under their "
                     "old names, without their free texts, selection and subjects.");
}

void ReportUndo(const UndoResult& result, UserPrompts& prompts) {
    prompts.status(UndoSummary(result), 0, 0, StatusColour::Black);
    ReportUndoProblems(result, prompts);
}

void ReportUndoProblems(const UndoResult& result, UserPrompts& prompts) {
    if (!result.error.isEmpty())
        prompts.ask(PromptKind::Error, result.error, PromptButton::Ok);
    if (result.sessionGone)
        prompts.ask(PromptKind::Information, SessionGoneMessage(), PromptButton::Ok);
    else if (!result.rowsRestored)
        prompts.ask(PromptKind::Error, RowsNotRestoredMessage(result), PromptButton::Ok);
    for (const QString& left : {LeftAloneMessage(result), FoldersLeftMessage(result)}) {
        if (!left.isEmpty())
            prompts.ask(PromptKind::Warning, left, PromptButton::Ok);
    }
}

} // namespace tessaro
