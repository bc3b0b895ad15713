#include "gui/retitle/retitlecontroller.h"

#include "core/retitle/correctionmode.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/sessiontest.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1controller.h"
#include "gui/retitle/syncextensionsdialog.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/retitle/uniquefoldersdialog.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/statusbar.h"
#include "gui/shell/uipacer.h"
#include "gui/storage/newfolderdescriptionwindow.h"
#include "gui/titles/stage3controller.h"

#include <QApplication>

namespace tessaro {
namespace {

// The status panel that shows the errors; clearStatus empties the same one.
constexpr int kCorrectionPanel = 0;

void clearStatus(UserPrompts& prompts) {
    prompts.status({}, 0, 0, StatusColour::Black);
}

} // namespace

RetitleController::RetitleController(MainWindow& window, UserData& user, Session& session,
                                     Stage1Controller& stage1, Stage3Controller& stage3,
                                     UserPrompts& prompts, const SystemFacts& system)
    : QObject(&window.controllers())
    , m_window(window)
    , m_user(user)
    , m_session(session)
    , m_stage1(stage1)
    , m_stage3(stage3)
    , m_prompts(prompts)
    , m_system(system)
    , m_chooser(prompts, systemFolderDialog(&window)) {
    connect(&stage3, &Stage3Controller::testPreviewRequested, this,
            &RetitleController::BtnTestPreviewClick);
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.UniqueFolders, this, [this] { maintainUniqueFolders(); });
    menu.onTriggered(menu.SyncExtensions, this, [this] { maintainSyncExtensions(); });
    connect(&stage1, &Stage1Controller::currentRowChanged, this,
            &RetitleController::showCorrectionStatus);
    // When another message's time is up, the current picture's error comes back.
    connect(window.statusPanels, &StatusBar::messageTimeUp, this, [this] {
        if (m_session.rows().list().errorRowsMarked())
            showRowError(m_stage1.currentPictureRow());
    });
}

// The new storage folders are offered for descriptions while the user wants to be asked.
FolderDescribing RetitleController::folderDescribing() {
    const UserSettingsRec& user = m_user.settings().record();
    // The empty result carries no ask callback, store path or filter.
    if (!user.promptNewFolderDescription)
        return {};
    // Puts the filter chosen in the description window into the user settings and saves them. If
    // saving fails, the error is shown, but the record in memory keeps the new values.
    const auto keepFilter = [this](const SuggestionFilter& filter) {
        UserSettings& settings = m_user.settings();
        settings.record().descriptionsFilterDigits = filter.filterDigits;
        settings.record().descriptionMinimumCharacters = filter.minimumLength;
        if (!settings.UpdateFPSM())
            m_prompts.ask(PromptKind::Error, settings.errorString(), PromptButton::Ok);
    };
    // The callbacks hold this controller and run later, during the test. The parent window is
    // therefore looked up at the time of the call, while the filter values are copied now.
    return {.ask =
                [this, keepFilter](const NewFolderDescriptionInputs& inputs) {
                    return DescribeNewFolders(inputs, m_prompts, QApplication::activeWindow(),
                                              keepFilter,
                                              [this] { emit newFolderHelpRequested(); });
                },
            .storePath = m_session.workFiles().picNewFolder,
            .sessionAffixes = SessionAffixes(m_session.settings().session()),
            .filter = {.filterDigits = user.descriptionsFilterDigits,
                       .minimumLength = user.descriptionMinimumCharacters}};
}

void RetitleController::BtnTestPreviewClick() {
    clearStatus(m_prompts);
    const SessionTest test = PrepareSessionTest({.user = m_user,
                                                 .session = m_session,
                                                 .selection = m_stage1.selection(),
                                                 .counterStart = m_stage3.counterStartText(),
                                                 .prompts = m_prompts,
                                                 .system = m_system,
                                                 .describing = folderDescribing()});
    if (test.stop == TestPreviewStop::NumberWillNotFit)
        m_stage3.focusDigits();
    if (!test.inputs)
        return;
    const TestPreviewInputs& inputs = *test.inputs;
    const SessionSettingsRec& settings = m_session.settings().session();
    TestPreviewWindow window(inputs, m_user.storageUse(settings), m_prompts, &m_window);
    connect(&window, &TestPreviewWindow::helpRequested, this,
            &RetitleController::testPreviewHelpRequested);
    const int outcome = window.exec();
    m_titles = window.testResult().titles;
    m_haveTitles = !window.testResult().cancelled;
    if (outcome == TestPreviewWindow::RetitleNow)
        Retitle(window.testResult(), inputs.setup.syncExtensions, inputs.storageTop,
                window.madeFolders());
    else if (outcome == TestPreviewWindow::EditErrors)
        DisplayCorrectionGrid();
}

void RetitleController::maintainUniqueFolders() {
    // A new store is made for each opening, while the folder chooser belongs to the controller and
    // is reused.
    UniqueFolders store(m_user.files().folderUnique);
    UniqueFoldersDialog dialog(store, m_chooser, m_prompts, &m_window);
    connect(&dialog, &UniqueFoldersDialog::helpRequested, this,
            &RetitleController::uniqueFoldersHelpRequested);
    dialog.edit();
}

void RetitleController::maintainSyncExtensions() {
    // The store lives for this call only: edit() reads the file into it and OK writes the file, so
    // nothing has to be carried over afterwards.
    SyncExtensions store(m_user.files().syncExt);
    SyncExtensionsDialog dialog(store, m_prompts, &m_window);
    connect(&dialog, &SyncExtensionsDialog::helpRequested, this,
            &RetitleController::syncExtensionsHelpRequested);
    dialog.edit();
}

void RetitleController::Retitle(const TestPreviewResult& result, const QStringList& extensions,
                                const QString& storageTree, const QStringList& madeFolders) {
    emit retitleStarted();
    const Session::Busy busy(m_session);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_window.DisableStage1();
    m_stage3.DisableStage3();
    RetitleRun run({.folder = m_session.folder(),
                    .rows = m_session.rows(),
                    .sessionSettings = m_session.settings(),
                    .userSettings = m_user.settings(),
                    .prompts = m_prompts,
                    .storageTree = storageTree,
                    .leftOut = int(result.leftOut.size())},
                   m_user.files().logsFolder);
    int lastRow = -1;
    const RetitleResult done =
        run.Retitle(result.titles, extensions, result.runningCounter,
                    {.currentRow =
                         [this, &lastRow, pacer = UiPacer()](int row) mutable {
                             // The grid follows the run at the pace the
                             // window repaints.
                             lastRow = row;
                             if (pacer.due())
                                 m_stage1.setCurrentPictureRow(row);
                         },
                     .learn = m_learn,
                     .dictionaryChanged = {},
                     .successSound = [this] { m_window.PlayDoneSound(); },
                     .journaled = {},
                     .moved = m_moved},
                    madeFolders);
    // The title list is used up by the run.
    m_titles.clear();
    m_haveTitles = false;
    m_window.EnableStage1();
    m_window.SetFreeTextButtons(m_session.rows().selectedCount() > 0);
    m_stage3.EnableStage3();
    m_stage3.showCounterStart();
    // The run ends on the row of its last title, whatever row the pace showed last.
    if (lastRow >= 0 && !done.refilled)
        m_stage1.setCurrentPictureRow(lastRow);
    showRunResult(done);
    QApplication::restoreOverrideCursor();
    if (done.noPictureLeft)
        m_window.close();
}

// The run has put its summary into the status bar; how the deletions went is its hint.
void RetitleController::showRunResult(const RetitleResult& result) {
    // A run that did not take place leaves the earlier hint standing.
    if (result.ran)
        m_window.statusPanels->setToolTip(result.deleteInformation);
}

void RetitleController::DisplayCorrectionGrid() {
    // The namespace is needed: inside the class the bare name finds this method, which hides the
    // free function that takes the rows and titles and returns the error count.
    const int errors = tessaro::DisplayCorrectionGrid(m_session.rows(), m_titles);
    // Set before the grid changes its mode, so that a change of row caused by it already shows its
    // error.
    m_correcting = true;
    m_stage1.setCorrectionMode(true, errors);
    emit correctionStarted();
}

void RetitleController::endCorrection() {
    // Without a correction under way this does nothing, so callers need not check first.
    if (m_correcting)
        ResetSGTitle();
}

void RetitleController::ResetSGTitle() {
    // The rows get the title list only if the last test was not cancelled and no run has used it
    // up since; otherwise they get null.
    tessaro::ResetSGTitle(m_session.rows(), m_haveTitles ? &m_titles : nullptr);
    clearStatus(m_prompts);
    // The flag drops before the grid leaves its mode, or a change of row on the way could bring
    // the red text back after the status was cleared.
    m_correcting = false;
    m_stage1.setCorrectionMode(false, 0);
    m_window.SetFreeTextButtons(m_session.rows().selectedCount() > 0);
}

// While erroneous titles are corrected, the error of the current picture shows in red.
void RetitleController::showCorrectionStatus(int row) {
    if (m_correcting)
        showRowError(row);
}

void RetitleController::showRowError(int row) {
    const SessionRows& rows = m_session.rows();
    // A row outside the session, such as -1, leaves the status as it is.
    if (!rows.contains(row))
        return;
    m_prompts.status(CorrectionStatusText(rows.row(row)), kCorrectionPanel, 0, StatusColour::Red);
}

} // namespace tessaro
