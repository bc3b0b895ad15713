#include "cli/headlessfinish.h"

#include "cli/consoleprompts.h"
#include "cli/headlessstart.h"
#include "cli/headlessundo.h"
#include "cli/reportjson.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlerecovery.h"
#include "core/shell/language.h"
#include "core/startup/startup.h"

#include <QDir>
#include <QJsonArray>
#include <QTextStream>

namespace tessaro {
namespace {

QString NothingToFinishMessage() {
    return text(689, "No retitle run on this folder was cut short: there is nothing to finish.");
}

// What went wrong with one run, with the text shown for it.
CommandOutcome outcomeOf(const SettledRun& run, const ConsolePrompts& prompts) {
    switch (run.outcome) {
    case RecoveryOutcome::None:
        return failureShown(Failure::RunNotFinished, prompts);
    case RecoveryOutcome::Undone:
        return UndoOutcome(run.undone, {});
    case RecoveryOutcome::Finished:
        break;
    }
    const RetitleCounts& counts = run.finished.counts;
    if (counts.renameFailures > 0 || counts.deleteFailures > 0)
        return CommandFailure{Failure::PicturesNotRetitled, run.finished.summary};
    return std::nullopt;
}

void print(const SettledRun& run, QTextStream& out) {
    if (run.outcome == RecoveryOutcome::Finished) {
        out << run.finished.summary << u'\n';
        if (!run.finished.deleteInformation.isEmpty())
            out << run.finished.deleteInformation << u'\n';
    } else if (run.outcome == RecoveryOutcome::Undone) {
        out << UndoSummary(run.undone) << u'\n';
    }
}

} // namespace

CommandOutcome FinishFromCommandLine(const FinishRequest& request) {
    UserData& user = request.startup.userData();
    const QString& logs = user.files().logsFolder;
    request.document = {{QStringLiteral("folder"), request.folder},
                        {QStringLiteral("runs"), QJsonArray()}};
    if (UnfinishedRunsOf(logs, request.folder).isEmpty()) {
        if (!request.json)
            request.out << NothingToFinishMessage() << Qt::endl;
        return std::nullopt;
    }
    if (!request.startup.InitSession(request.folder)) {
        if (!request.startup.startupError().isEmpty())
            request.prompts.ask(PromptKind::Error, request.startup.startupError(),
                                PromptButton::Ok);
        return failureShown(Failure::SessionNotOpened, request.prompts);
    }
    Session& session = request.startup.session();
    request.prompts.setStatusShown(false); // the summaries are printed below
    const RecoveryResult result =
        RecoverRetitleRuns({.logsFolder = logs,
                            .session = {session.folder(), session.rows(), session.settings(),
                                        user.settings(), request.prompts},
                            .activeContextDic = session.workFiles().activeContextDic,
                            .choice = RecoveryChoice::Finish,
                            .progress = [&request](qint64 done, qint64 total) {
                                request.progress.count(done, total);
                            }});
    request.progress.clear();
    request.prompts.setStatusShown(true);
    CommandOutcome outcome;
    QJsonArray runs;
    for (const SettledRun& run : result.runs) {
        runs.append(settledRunJson(run));
        if (!request.json)
            print(run, request.out);
        if (!outcome)
            outcome = outcomeOf(run, request.prompts);
    }
    request.out.flush();
    request.document.insert(QStringLiteral("runs"), runs);
    return outcome;
}

QString UnfinishedRunMessage(const QString& folder, const QString& journalPath,
                             const QDateTime& started) {
    return text(668, "A retitle run on this folder, started %1, did not finish: nothing was "
                     "tested. Finish it with tessaro --finish '%2', or undo it with tessaro "
                     "--undo '%3'.")
        .arg(started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QDir::toNativeSeparators(folder),
             QDir::toNativeSeparators(RetitleJournal::LogPathFor(journalPath)));
}

} // namespace tessaro
