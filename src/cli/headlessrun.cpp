#include "cli/headlessrun.h"

#include "cli/headlessfinish.h"
#include "cli/headlessstart.h"
#include "cli/headlessundo.h"
#include "cli/reportjson.h"
#include "core/dictionary/contextdictionary.h"
#include "core/dictionary/dictionarymessages.h"
#include "core/editing/bulkfreetext.h"
#include "core/editing/freetextfile.h"
#include "core/editing/pictureselection.h"
#include "core/editing/subjectassignment.h"
#include "core/places/knownplaces.h"
#include "core/retitle/previewreport.h"
#include "core/retitle/retitlerecovery.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/sessiontest.h"
#include "core/retitle/syncextensions.h"
#include "core/shell/language.h"
#include "core/startup/folderargument.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/workfileremoval.h"
#include "core/subjects/subjectstore.h"
#include "core/titles/elementsettings.h"
#include "core/titles/exifelstore.h"
#include "core/version.h"

#include <QTextStream>

#include <memory>

namespace tessaro {
namespace {

const QString kRetitleKey = QStringLiteral("retitle");
const QString kSettingsKey = QStringLiteral("settings");

// A subject counts as much as a free text while the window would show the subject controls.
bool subjectsShown(UserData& user, Session& session) {
    // Both must hold: with a subject position of 0, subjects do not count even when the session
    // has usePSM on.
    return session.settings().session().usePSM && user.settings().record().subjectPosition > 0;
}

// The failure of each check that stops a test before it runs.
Failure failureOf(TestPreviewStop stop) {
    switch (stop) {
    case TestPreviewStop::UniqueFolders:
        return Failure::CheckFolderUnusable;
    case TestPreviewStop::NumberWillNotFit:
        return Failure::CounterTooLong;
    case TestPreviewStop::Cancelled:
        return Failure::UnselectedFreeText;
    case TestPreviewStop::StorageConflict:
        return Failure::StorageConflict;
    case TestPreviewStop::SyncExtensions:
        return Failure::SyncExtensionsUnreadable;
    case TestPreviewStop::ExifTags:
        return Failure::ExifTagsUnreadable;
    case TestPreviewStop::None:
        break;
    }
    return Failure::TestCancelled;
}

} // namespace

HeadlessRun::HeadlessRun(const CommandLine& line, QTextStream& out, QTextStream& err, bool terminal,
                         PictureMoved pictureMoved)
    : m_line(line)
    , m_out(out)
    , m_console(err, line.quiet, terminal)
    , m_prompts(m_console.prompts)
    , m_progress(m_console.progress)
    , m_startup(m_prompts, m_system)
    , m_pictureMoved(std::move(pictureMoved)) {}

void HeadlessRun::showError(const QString& message) {
    if (!message.isEmpty())
        m_prompts.ask(PromptKind::Error, message, PromptButton::Ok);
}

CommandOutcome HeadlessRun::stop(Failure failure, const QString& message) {
    showError(message);
    m_prompts.showHeldAsError();
    return failureShown(failure, m_prompts);
}

CommandOutcome HeadlessRun::openFolder() {
    if (CommandOutcome failure = OpenUserDataHeadless(m_startup, m_prompts))
        return failure;
    m_folder = sessionFolderArgument(m_line.folder);
    if (const FolderArgumentState state = folderArgumentState(m_folder);
        state != FolderArgumentState::Folder)
        return stop(state == FolderArgumentState::Missing ? Failure::FolderMissing
                                                          : Failure::NotAFolder,
                    FolderArgumentMessage(state, m_folder));
    return std::nullopt;
}

// A run on the folder that was cut short is finished or undone first, as the window asks: a
// test on top of it would repeat its numbers and names.
CommandOutcome HeadlessRun::openSession() {
    const QList<RetitleRunInfo> unfinished =
        UnfinishedRunsOf(m_startup.userData().files().logsFolder, m_folder);
    if (!unfinished.isEmpty())
        return stop(Failure::RunUnfinished,
                    UnfinishedRunMessage(m_folder, unfinished.constLast().journalPath,
                                         unfinished.constLast().started));
    if (!m_startup.InitSession(m_folder) || !m_startup.OpenSession())
        return stop(Failure::SessionNotOpened, m_startup.startupError());
    ShowResumeMessage(m_startup.session().rows().list(), m_prompts);
    return std::nullopt;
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
    CommandOutcome outcome = openFolder();
    if (!outcome && m_line.action == CommandLine::Action::Finish)
        outcome = FinishFromCommandLine({.startup = m_startup,
                                         .prompts = m_prompts,
                                         .folder = m_folder,
                                         .json = m_line.json,
                                         .out = m_out,
                                         .document = m_json,
                                         .progress = m_progress});
    else if (!outcome)
        outcome = testFolder();
    if (m_line.json)
        writeJson(m_out, m_json, outcome);
    return exitCodeOf(outcome);
}

CommandOutcome HeadlessRun::testFolder() {
    if (CommandOutcome failure = openSession())
        return failure;
    CommandOutcome outcome = testAndRetitle();
    // A test of a folder that held no session leaves nothing behind.
    Session& session = m_startup.session();
    if (m_line.action == CommandLine::Action::Test && !session.rows().resumed() && !m_line.save)
        RemoveWorkFiles(session.workFiles(), false, m_prompts);
    return outcome;
}

CommandOutcome HeadlessRun::takeSettings() {
    SessionSettings& stored = m_startup.session().settings();
    m_settings.session = stored.session();
    m_settings.counterStart = QString::number(stored.counterStart());
    ExifElStore tags(m_startup.userData().files().exifEl);
    m_settings.exifTags = tags.GetAllExifFile(true).value_or(ExifTagList());
    ApplySettingChoices(m_settings, m_line.settings); // checked when the line was read
    stored.session() = m_settings.session;
    return m_line.save ? saveSettings() : std::nullopt;
}

// As the window keeps them: the session's settings in its own file, the counter start and the
// chosen Exif tags for the user.
CommandOutcome HeadlessRun::saveSettings() {
    SessionSettings& stored = m_startup.session().settings();
    const std::optional<qint32> counterStart = ParseCounterStart(m_settings.counterStart);
    if (!stored.UpdateFSession_Local() ||
        (counterStart && *counterStart != stored.counterStart() &&
         !stored.UpdateFSession_Counter_Attr(*counterStart, stored.resetCounter())))
        return stop(Failure::SettingsNotSaved, stored.errorString());
    if (!m_settings.exifTagsGiven)
        return std::nullopt;
    ExifElStore tags(m_startup.userData().files().exifEl);
    const std::optional<ExifTagList> database = tags.GetAllExifFile(false);
    if (!database || !tags.WriteFExifEl(WithChosenTags(*database, m_settings.exifTags)))
        return stop(Failure::SettingsNotSaved, tags.errorString());
    return std::nullopt;
}

CommandOutcome HeadlessRun::describePictures(PictureSelection& selection) {
    if (CommandOutcome failure = assignSubject())
        return failure;
    if (m_line.freeTextFromTitle)
        BulkFreeText(selection).CopyCurrentTitles();
    return readFreeTexts();
}

// The subject goes to the chosen pictures that have none, as Stage 1 assigns it when the user
// keeps the subjects pictures have.
CommandOutcome HeadlessRun::assignSubject() {
    if (!m_line.subject)
        return std::nullopt;
    UserData& user = m_startup.userData();
    const bool optional = user.settings().record().subjectOptional;
    const QString& subject = *m_line.subject;
    const qint32 number = SubjectNumberOf(user.subjects(), subject);
    if (number == SubjectStore::kNoSubject && !(subject.isEmpty() && optional)) {
        const QStringList subjects = SubjectItems(user.subjects(), false);
        return stop(
            Failure::WrongCommand,
            subjects.isEmpty()
                ? QStringLiteral("Unknown subject '%1': no subject is defined.").arg(subject)
                : QStringLiteral("Unknown subject '%1': use one of %2.")
                      .arg(subject, subjects.join(QStringLiteral(", "))));
    }
    // The subject as the user wrote it in the store (subjects are found ignoring case).
    const QString stored =
        number == SubjectStore::kNoSubject ? QString() : user.subjects().subject(number).SJSubject;
    SubjectAssignment assignment(m_startup.session().rows(), user.subjects(), m_prompts);
    const int kept = assignment.SelectedWithSubjectFound(stored);
    assignment.AssignAgreed(number, stored, false);
    if (kept > 0)
        m_prompts.status(QString::number(kept) + text(809, " picture(s) kept the subject they had"),
                         0, 0, StatusColour::Black);
    return std::nullopt;
}

// The descriptions file names pictures and their free texts; nothing is tested while a line
// of it is wrong.
CommandOutcome HeadlessRun::readFreeTexts() {
    if (m_line.freeTextFile.isEmpty())
        return std::nullopt;
    SessionRows& rows = m_startup.session().rows();
    const FreeTextFile file = ReadFreeTextFile(m_line.freeTextFile, rows.list());
    if (!file.problems.isEmpty()) {
        QStringList lines = {FreeTextFileProblemsHeading(m_line.freeTextFile)};
        for (const FreeTextFileProblem& problem : file.problems)
            lines.append(FreeTextFileProblemText(problem));
        return stop(Failure::DescriptionsUnusable, lines.join(u'\n'));
    }
    ApplyFreeTextFile(rows, file.entries);
    return std::nullopt;
}

CommandOutcome HeadlessRun::testAndRetitle() {
    UserData& user = m_startup.userData();
    Session& session = m_startup.session();
    if (CommandOutcome failure = takeSettings())
        return failure;
    PictureSelection selection(session.rows(), m_prompts);
    choosePictures(selection);
    if (CommandOutcome failure = describePictures(selection))
        return failure;
    const SessionTest prepared = PrepareSessionTest(
        {.user = user,
         .session = session,
         .selection = selection,
         .counterStart = m_settings.counterStart,
         .prompts = m_prompts,
         .system = m_system,
         .describing = {},
         .exifTags = m_settings.exifTagsGiven ? std::optional(m_settings.exifTags) : std::nullopt});
    if (!prepared.inputs)
        return stop(failureOf(prepared.stop));
    TestPreviewInputs inputs = *prepared.inputs;
    if (m_settings.syncExtensions)
        inputs.setup.syncExtensions =
            RunSyncExtensions(m_settings.session.voiceFilesInSync, *m_settings.syncExtensions);
    const int pictures = inputs.setup.picturesToRetitle + inputs.setup.picturesToDelete;
    const TestPreviewResult result =
        RunTestPreview(inputs, m_prompts, [this, pictures](const TestPreviewProgress& at) {
            showTestProgress(at, pictures);
        });
    m_progress.clear();
    if (result.cancelled)
        return stop(Failure::TestCancelled);
    const StorageUse storage = user.storageUse(session.settings().session());
    const bool retitling = m_line.action == CommandLine::Action::Retitle && result.canRetitle();
    printTest({.result = result,
               .setup = inputs.setup,
               .pictures = session.rows().list(),
               .storageOn = storage.on,
               .storageSwitchedOff = storage.switchedOff},
              inputs.takenTime, retitling);
    if (retitling)
        return retitle(result, inputs.setup.syncExtensions, inputs.storageTop);
    if (!result.canRetitle())
        return CommandFailure{Failure::TitleErrors, QString::number(result.errorCount) +
                                                        text(407, " error(s) reported.")};
    return std::nullopt;
}

CommandOutcome HeadlessRun::retitle(const TestPreviewResult& result, const QStringList& extensions,
                                    const QString& storageTop) {
    QStringList madeFolders;
    if (!CreateStorageFolders(storageTop, result.newFolders, m_prompts, &madeFolders))
        return stop(Failure::StorageFolderFailed);
    Session& session = m_startup.session();
    const Session::Busy busy(session);
    RetitleRun run({.folder = session.folder(),
                    .rows = session.rows(),
                    .sessionSettings = session.settings(),
                    .userSettings = m_startup.userData().settings(),
                    .prompts = m_prompts,
                    .storageTree = storageTop,
                    .leftOut = int(result.leftOut.size())},
                   m_startup.userData().files().logsFolder);
    m_prompts.setStatusShown(false); // the summary is printed below
    m_progress.start({}, session.rows().selectedCount());
    qint64 renamed = 0;
    const RetitleResult done =
        run.Retitle(result.titles, extensions, result.runningCounter,
                    {.currentRow = [this, &renamed](int) { m_progress.show(++renamed); },
                     .learn = learner(),
                     .dictionaryChanged = {},
                     .successSound = {},
                     .moved = m_pictureMoved},
                    madeFolders);
    m_progress.clear();
    m_prompts.setStatusShown(true);
    m_json.insert(kRetitleKey, retitleJson(done));
    if (!done.ran)
        return stop(Failure::LogNotCreated);
    if (!m_line.json) {
        m_out << done.summary << Qt::endl;
        if (!done.deleteInformation.isEmpty())
            m_out << done.deleteInformation << Qt::endl;
    }
    const RetitleCounts& counts = done.counts;
    if (counts.renameFailures > 0 || counts.deleteFailures > 0)
        return CommandFailure{Failure::PicturesNotRetitled, done.summary};
    return std::nullopt;
}

// Each step of the test on the progress line: the pictures its percentage stands for, or the
// folders it counts.
void HeadlessRun::showTestProgress(const TestPreviewProgress& at, int pictures) {
    const QString step = TestPreviewPhaseLabel(at.phase);
    const bool percent = TestPreviewPhaseShowsPercent(at.phase);
    if (step != m_progressStep) {
        m_progressStep = step;
        m_progress.start(step, percent ? pictures : 0);
    }
    m_progress.show(percent ? qint64(at.value) * pictures / 100 : at.value);
}

std::function<void(const QString&)> HeadlessRun::learner() {
    auto dictionary =
        std::make_shared<ContextDictionary>(m_startup.session().workFiles().activeContextDic);
    auto reported = std::make_shared<bool>(false);
    if (!dictionary->load())
        showError(DictionaryReadFailedMessage(dictionary->path(), dictionary->errorString()));
    return [this, dictionary, reported](const QString& freeText) {
        if (dictionary->WriteContextDic(freeText) != LearnOutcome::Failed || *reported)
            return;
        *reported = true;
        showError(DictionaryWriteFailedMessage(dictionary->path(), dictionary->errorString()));
    };
}

// The report as the window shows it, unless a retitle run prints its summary instead; or kept
// for the JSON, where a retitle run is null until it ran.
void HeadlessRun::printTest(const PreviewReportInput& report, const TakenTimeRule& takenTime,
                            bool retitling) {
    if (m_line.json) {
        Session& session = m_startup.session();
        m_json = testReportJson(
            report, {.folder = session.folder(),
                     .takenTime = takenTime,
                     .naming = {.places = KnownPlaces(),
                                .maxKm = double(session.settings().session().placeDistance())}});
        m_json.insert(kSettingsKey, DescribeSettings(m_settings));
        if (m_line.action == CommandLine::Action::Retitle)
            m_json.insert(kRetitleKey, QJsonValue::Null);
        return;
    }
    if (retitling)
        return;
    for (const ReportLine& line : BuildPreviewReport(report))
        m_out << line.text << u'\n';
    m_out.flush();
}

int runCommandLine(const CommandLine& line, const PictureMoved& pictureMoved) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!line.error.isEmpty()) {
        err << "tessaro: " << line.error << "\nTry 'tessaro --help'." << Qt::endl;
        if (line.json)
            writeJson(out, {}, CommandFailure{Failure::WrongCommand, line.error});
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
    case CommandLine::Action::Finish:
        return int(HeadlessRun(line, out, err, standardErrorIsTerminal(), pictureMoved).run());
    case CommandLine::Action::Window: // opened by the program's main
        break;
    }
    return int(ExitCode::WrongCommand);
}

} // namespace tessaro
