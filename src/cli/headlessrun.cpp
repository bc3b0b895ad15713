/*
 * Carries out a command line from parsing to exit code. runCommandLine answers help and version
 * itself, hands an undo on and gives a test or retitle to HeadlessRun. There openSession must
 * succeed first, because the later steps take the user data and the session from m_startup;
 * testAndRetitle then previews the chosen pictures and goes on to retitle only when that was asked
 * for and the preview allows it. Results go to m_out and messages through m_prompts to the error
 * stream, so JSON output is not mixed with messages.
 */
#include "cli/headlessrun.h"

#include "cli/headlessstart.h"
#include "cli/headlessundo.h"
#include "cli/reportjson.h"
#include "core/dictionary/contextdictionary.h"
#include "core/dictionary/dictionarymessages.h"
#include "core/editing/pictureselection.h"
#include "core/retitle/previewreport.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/sessiontest.h"
#include "core/startup/folderargument.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/workfileremoval.h"
#include "core/version.h"

#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace tessaro {
namespace {

const QString kRetitleKey = QStringLiteral("retitle");

// A subject counts as much as a free text while the window would show the subject controls.
bool subjectsShown(UserData& user, Session& session) {
    // Both must hold: with a subject position of 0, subjects do not count even when the session
    // has usePSM on.
    return session.settings().session().usePSM && user.settings().record().subjectPosition > 0;
}

} // namespace

// m_startup is given m_prompts and m_system, so both must stay declared before it in the class:
// members are built in the order of declaration. m_line and m_out are references, so the caller's
// objects must outlive this one.
HeadlessRun::HeadlessRun(const CommandLine& line, QTextStream& out, QTextStream& err)
    : m_line(line)
    , m_out(out)
    , m_prompts(err)
    , m_startup(m_prompts, m_system) {}

// An empty message is skipped, so a caller can pass startupError() without checking it. The
// constant false lets openSession report and leave in one statement; learner ignores it and
// carries on.
bool HeadlessRun::failed(const QString& message) {
    if (!message.isEmpty())
        m_prompts.ask(PromptKind::Error, message, PromptButton::Ok);
    return false;
}

bool HeadlessRun::openSession() {
    if (!OpenUserDataHeadless(m_startup, m_prompts))
        return false;
    const QString folder = sessionFolderArgument(m_line.folder);
    // A network path is not checked here; it goes straight to InitSession, whose failure is
    // reported below.
    if (!isNetworkPath(folder) && !QFileInfo(folder).isDir())
        return failed(MissingFolderMessage(folder));
    // OpenSession runs only after InitSession has succeeded, and startupError() is read straight
    // after whichever of them failed.
    if (!m_startup.InitSession(folder) || !m_startup.OpenSession())
        return failed(m_startup.startupError());
    ShowResumeMessage(m_startup.session().rows().list(), m_prompts);
    return true;
}

// The choices of the command line; else the stored selection of a resumed session, and every
// picture of a new one.
void HeadlessRun::choosePictures(PictureSelection& selection) {
    Session& session = m_startup.session();
    const bool subjects = subjectsShown(m_startup.userData(), session);
    // Choices on the command line win even over a resumed session, because applySelectionChoices
    // clears the stored selection first. Without them a resumed session passes both branches and
    // stays as it was.
    if (m_line.selection)
        applySelectionChoices(selection, *m_line.selection, subjects);
    else if (!session.rows().resumed())
        selection.BulkSelect(BulkSelection::All, subjects);
}

ExitCode HeadlessRun::run() {
    if (!openSession())
        return ExitCode::NotRun;
    const ExitCode code = testAndRetitle();
    // A test of a folder that held no session leaves nothing behind.
    Session& session = m_startup.session();
    // This has to wait until testAndRetitle is done with the session, and it happens whatever code
    // the test gave, NotRun included. A resumed session keeps its work files, since they were
    // there before this run.
    if (m_line.action == CommandLine::Action::Test && !session.rows().resumed())
        RemoveWorkFiles(session.workFiles(), false, m_prompts);
    return code;
}

ExitCode HeadlessRun::testAndRetitle() {
    UserData& user = m_startup.userData();
    Session& session = m_startup.session();
    PictureSelection selection(session.rows(), m_prompts);
    choosePictures(selection);
    const SessionTest prepared =
        PrepareSessionTest({.user = user,
                            .session = session,
                            .selection = selection,
                            .counterStart = QString::number(session.settings().counterStart()),
                            .prompts = m_prompts,
                            .system = m_system,
                            .describing = {}});
    if (!prepared.inputs)
        return ExitCode::NotRun;
    // A reference into prepared, which must therefore live until the end of the method.
    const TestPreviewInputs& inputs = *prepared.inputs;
    const TestPreviewResult result = RunTestPreview(inputs, m_prompts);
    if (result.cancelled)
        return ExitCode::NotRun;
    const StorageUse storage = user.storageUse(session.settings().session());
    const PreviewReportInput report{.result = result,
                                    .setup = inputs.setup,
                                    .pictures = session.rows().list(),
                                    .storageOn = storage.on,
                                    .storageSwitchedOff = storage.switchedOff};
    // The JSON report is built as an argument, so before retitle starts: it shows the pictures as
    // they were tested, not as the run leaves them.
    if (m_line.action == CommandLine::Action::Retitle && result.canRetitle())
        return retitle(result, inputs.setup.syncExtensions, inputs.storageTop,
                       testReportJson(report));
    // A retitle request that title errors blocked ends up here as well, so its report is still
    // printed and the exit code is TitleErrors.
    printTest(report);
    return result.canRetitle() ? ExitCode::Done : ExitCode::TitleErrors;
}

ExitCode HeadlessRun::retitle(const TestPreviewResult& result, const QStringList& extensions,
                              const QString& storageTop, QJsonObject json) {
    // Folders come before the run is set up; when this fails, no picture has been renamed yet.
    if (!CreateStorageFolders(storageTop, result.newFolders, m_prompts))
        return ExitCode::RunFailures;
    Session& session = m_startup.session();
    // A named local, so that it lasts until the method returns; an unnamed temporary would end on
    // this same line.
    const Session::Busy busy(session);
    RetitleRun run({.folder = session.folder(),
                    .rows = session.rows(),
                    .sessionSettings = session.settings(),
                    .userSettings = m_startup.userData().settings(),
                    .prompts = m_prompts},
                   m_startup.userData().files().logsFolder);
    m_prompts.setStatusShown(false); // the summary is printed below
    const RetitleResult done = run.Retitle(
        result.titles, extensions, result.runningCounter,
        {.currentRow = {}, .learn = learner(), .dictionaryChanged = {}, .successSound = {}});
    m_prompts.setStatusShown(true);
    if (m_line.json) {
        // The run's result joins the test report under one key, so a reader gets a single JSON
        // object for both.
        json.insert(kRetitleKey, retitleJson(done));
        writeJson(m_out, json);
    } else {
        m_out << done.summary << Qt::endl;
        if (!done.deleteInformation.isEmpty())
            m_out << done.deleteInformation << Qt::endl;
    }
    const RetitleCounts& counts = done.counts;
    // ran is tested as well as the failure counts, because a run that did not take place can have
    // no failures to count. With 40 pictures renamed and one deletion failed, the result is
    // RunFailures.
    const bool complete = done.ran && counts.renameFailures == 0 && counts.deleteFailures == 0;
    return complete ? ExitCode::Done : ExitCode::RunFailures;
}

// The returned callback outlives this call, so the dictionary and the flag are held by shared
// pointers and every copy of the callback uses the same two. It also keeps this, so it must not be
// called after the HeadlessRun is gone.
std::function<void(const QString&)> HeadlessRun::learner() {
    auto dictionary =
        std::make_shared<ContextDictionary>(m_startup.session().workFiles().activeContextDic);
    auto reported = std::make_shared<bool>(false);
    // A failed load is reported, but the callback is still made, so the retitle run goes ahead.
    if (!dictionary->load())
        failed(DictionaryReadFailedMessage(dictionary->path(), dictionary->errorString()));
    return [this, dictionary, reported](const QString& freeText) {
        // The write stands first in the condition, so each free text is still tried after a
        // failure was reported. If three texts fail, the first gives a message and the other two
        // are silent.
        if (dictionary->WriteContextDic(freeText) != LearnOutcome::Failed || *reported)
            return;
        *reported = true;
        failed(DictionaryWriteFailedMessage(dictionary->path(), dictionary->errorString()));
    };
}

// The report as the window shows it, or as JSON; a retitle run that an error blocked is null.
void HeadlessRun::printTest(const PreviewReportInput& report) {
    if (m_line.json) {
        QJsonObject json = testReportJson(report);
        // A plain test leaves the key out altogether, so null tells a blocked retitle run from one
        // that was not asked for.
        if (m_line.action == CommandLine::Action::Retitle)
            json.insert(kRetitleKey, QJsonValue::Null);
        writeJson(m_out, json);
        return;
    }
    for (const ReportLine& line : BuildPreviewReport(report))
        m_out << line.text << u'\n';
    // The lines end in a bare line break, which does not flush, so the whole report is flushed
    // once here.
    m_out.flush();
}

int runCommandLine(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine line = parseCommandLine(arguments);
    // Checked before the action, which means nothing when parsing failed.
    if (!line.error.isEmpty()) {
        err << "tessaro: " << line.error << "\nTry 'tessaro --help'." << Qt::endl;
        return int(ExitCode::WrongCommand);
    }
    switch (line.action) {
    case CommandLine::Action::Help:
        out << commandLineHelp() << Qt::flush;
        return int(ExitCode::Done);
    case CommandLine::Action::Version:
        out << "Tessaro " << kVersionText << Qt::endl;
        return int(ExitCode::Done);
    case CommandLine::Action::Undo:
        return int(UndoFromCommandLine(line, out, err));
    case CommandLine::Action::Test:
    case CommandLine::Action::Retitle:
        break;
    }
    // The temporary holds references to line, out and err, which all live until this function
    // returns.
    return int(HeadlessRun(line, out, err).run());
}

} // namespace tessaro
