/*
 * Undoes one retitle run: it opens the user data, works out the journal from the path given, runs
 * the undo, reports it and returns an exit code. No folder session is opened; the undo gets the
 * user settings and the startup's session settings. One UndoResult feeds both report and
 * exitCodeOf, so the output and the code describe the same outcome.
 */
#include "cli/headlessundo.h"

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

ExitCode exitCodeOf(const UndoResult& result) {
    switch (result.outcome) {
    case UndoResult::Outcome::Undone:
        // Undone alone is not enough: one file left alone, an error text or rows not restored
        // turns it into RunFailures.
        return result.leftAlone.isEmpty() && result.error.isEmpty() && result.rowsRestored
                   ? ExitCode::Done
                   : ExitCode::RunFailures;
    case UndoResult::Outcome::AlreadyUndone:
        // Repeating an undo counts as success, since there is nothing left to do.
        return ExitCode::Done;
    case UndoResult::Outcome::Interrupted:
        return ExitCode::RunFailures;
    case UndoResult::Outcome::Unreadable:
    case UndoResult::Outcome::NotWritable:
        break;
    }
    return ExitCode::NotRun;
}

// What was done, then what the window would show in message boxes; a journal that is not there
// is only a message.
void report(const UndoResult& result, const QString& journal, bool json, QTextStream& out,
            UserPrompts& prompts) {
    // JSON is written for every outcome, Unreadable included; as plain text that outcome puts
    // nothing on out.
    if (json)
        writeJson(out, undoJson(result));
    else if (result.outcome == UndoResult::Outcome::AlreadyUndone)
        out << QStringLiteral("The run was undone before: nothing was moved.\n");
    else if (result.outcome != UndoResult::Outcome::Unreadable)
        out << UndoSummary(result) << u'\n';
    // Flushed before the prompts write to their own stream, so on a terminal the result comes
    // ahead of the problems.
    out.flush();
    if (result.outcome == UndoResult::Outcome::Unreadable)
        prompts.ask(PromptKind::Error,
                    QStringLiteral("No retitle run to undo: %1 is not the journal of a run.")
                        .arg(QDir::toNativeSeparators(journal)),
                    PromptButton::Ok);
    else
        ReportUndoProblems(result, prompts);
}

} // namespace

ExitCode UndoFromCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    ConsolePrompts prompts(err);
    LocalSystem system;
    Startup startup(prompts, system);
    if (!OpenUserDataHeadless(startup, prompts))
        return ExitCode::NotRun;
    const QString journal = journalOf(line.log);
    const UndoResult result =
        UndoRetitleRun(journal, {&startup.userData().settings(), &startup.sessionSettings()});
    report(result, journal, line.json, out, prompts);
    return exitCodeOf(result);
}

} // namespace tessaro
