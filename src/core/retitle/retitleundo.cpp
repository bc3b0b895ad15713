#include "core/retitle/retitleundo.h"

#include "core/retitle/retitlejournal.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/sessiontitlefile.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/usersettings.h"

#include <QDir>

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
        total = std::max(0, total - picturesBack);
        if (!user->UpdateFPSM())
            result.error = user->errorString();
    }
    SessionSettings* session = settings.session;
    if (session && run.start.useCounter && session->counterStart() == run.counterAfter &&
        !session->UpdateFSession_Counter_Attr(run.start.counterBefore, session->resetCounter()))
        result.error = session->errorString();
}

} // namespace

UndoResult UndoRetitleRun(const QString& journalPath, const UndoSettings& settings, Clock clock) {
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
    const bool complete = reversal.reverse(run.changes);
    result.movedBack = reversal.movedBack();
    result.picturesBack = reversal.picturesBack();
    result.leftAlone = reversal.leftAlone();
    const RowsRestore rows = RestoreRowsOfPicturesBack(journalPath);
    result.rowsRestored = rows == RowsRestore::Restored;
    result.sessionGone = rows == RowsRestore::NoSession;
    if (!complete)
        return journalFailed(UndoResult::Outcome::Interrupted);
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
    return text(949, "%1 file(s) moved back").arg(result.movedBack);
}

// The files that stay with their picture are not named: the picture is. Files outside the
// run's folders are named apart.
QString LeftAloneMessage(const UndoResult& result) {
    QString changed;
    QString outside;
    for (const LeftAloneFile& file : result.leftAlone) {
        if (file.reason == LeftAloneReason::WithPicture)
            continue;
        (file.reason == LeftAloneReason::Outside ? outside : changed) +=
            kLineBreak + QDir::toNativeSeparators(file.path);
    }
    QStringList parts;
    if (!changed.isEmpty())
        parts.append(text(968, "These files were changed, moved or their old name taken since "
                               "the run, and are left where they are:") +
                     changed);
    if (!outside.isEmpty())
        parts.append(text(669, "These files, or the places they had before the run, lie outside "
                               "the session folder and the storage tree of the run, and are left "
                               "where they are:") +
                     outside);
    return parts.join(kLineBreak + kLineBreak);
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
    const QString leftAlone = LeftAloneMessage(result);
    if (!leftAlone.isEmpty())
        prompts.ask(PromptKind::Warning, leftAlone, PromptButton::Ok);
}

} // namespace tessaro
