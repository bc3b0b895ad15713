#include "cli/headlessundo.h"

#include "cli/console.h"

#include "cli/consoleprompts.h"
#include "cli/headlessstart.h"
#include "cli/reportjson.h"
#include "core/platform/systemfacts.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitleundo.h"
#include "core/startup/startup.h"
#include "core/startup/userdata.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace tessaro {
namespace {

// The journal of the run: the argument itself when it names one, else the one beside the log.
QString journalOf(const QString& log) {
    // Made absolute first, so a relative argument is taken from the current directory and a
    // message can name the full path.
    const QString path = QFileInfo(log).absoluteFilePath();
    return RetitleJournal::IsJournalPath(path) ? path : RetitleJournal::PathForLog(path);
}

// Why there is no run to undo at the log: the log given is not there, or no journal of a run is.
QString NoRunMessage(const QString& log, const QString& journal) {
    const QString start = QStringLiteral("No retitle run to undo: ");
    const QString given = QDir::toNativeSeparators(QFileInfo(log).absoluteFilePath());
    if (!QFileInfo::exists(log))
        return start + QStringLiteral("%1 does not exist.").arg(given);
    return start +
           QStringLiteral("%1 is not the journal of a run.").arg(QDir::toNativeSeparators(journal));
}

} // namespace

CommandOutcome UndoOutcome(const UndoResult& result, const QString& noRun) {
    using Outcome = UndoResult::Outcome;
    switch (result.outcome) {
    case Outcome::Unreadable:
        return CommandFailure{Failure::JournalUnreadable, noRun};
    case Outcome::NotWritable:
        return CommandFailure{Failure::JournalNotWritable, result.error};
    case Outcome::Interrupted:
        return CommandFailure{Failure::UndoInterrupted, result.error};
    case Outcome::AlreadyUndone:
        return std::nullopt;
    case Outcome::Undone:
        break;
    }
    if (!result.error.isEmpty())
        return CommandFailure{Failure::SettingsNotWritten, result.error};
    if (!result.rowsRestored && !result.sessionGone)
        return CommandFailure{Failure::TitleFileNotWritten, RowsNotRestoredMessage(result)};
    if (!result.leftAlone.isEmpty())
        return CommandFailure{Failure::FilesLeftAlone, LeftAloneMessage(result)};
    return std::nullopt;
}

namespace {

// What was done, then what the window would show in message boxes; a journal that is not there
// is only a message.
void report(const UndoResult& result, const CommandOutcome& outcome, bool json, QTextStream& out,
            UserPrompts& prompts) {
    if (json)
        writeJson(out, undoJson(result), outcome);
    else if (result.outcome == UndoResult::Outcome::AlreadyUndone)
        out << QStringLiteral("The run was undone before: nothing was moved.\n");
    else if (result.outcome != UndoResult::Outcome::Unreadable)
        out << UndoSummary(result) << u'\n';
    out.flush();
    if (result.outcome == UndoResult::Outcome::Unreadable)
        prompts.ask(PromptKind::Error, outcome->text, PromptButton::Ok);
    else
        ReportUndoProblems(result, prompts);
}

} // namespace

ExitCode UndoFromCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    Console console(err, line.quiet);
    ConsolePrompts& prompts = console.prompts;
    LocalSystem system;
    Startup startup(prompts, system);
    if (const CommandOutcome failure = OpenUserDataHeadless(startup, prompts)) {
        if (line.json)
            writeJson(out, {}, failure);
        return exitCodeOf(failure);
    }
    const QString journal = journalOf(line.log);
    const UndoResult result = UndoRetitleRun(
        journal, {&startup.userData().settings(), &startup.sessionSettings()}, systemNow,
        [&console](qint64 done, qint64 total) { console.progress.count(done, total); });
    console.progress.clear();
    const CommandOutcome outcome = UndoOutcome(result, NoRunMessage(line.log, journal));
    report(result, outcome, line.json, out, prompts);
    return exitCodeOf(outcome);
}

} // namespace tessaro
