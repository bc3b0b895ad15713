#include "gui/retitle/retitlecontroller.h"

#include "core/retitle/correctionmode.h"
#include "core/retitle/retitlerun.h"
#include "core/startup/mainfolder.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/startup.h"
#include "core/startup/usersettings.h"
#include "core/titles/exifelstore.h"
#include "gui/editing/selectionpanel.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/titlegrid.h"
#include "gui/retitle/syncextensionsdialog.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/retitle/uniquefoldersdialog.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/statusbar.h"
#include "gui/titles/stage3controller.h"
#include "gui/titles/stage3panel.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace tessaro {
namespace {

constexpr int kCorrectionPanel = 0;

void clearStatus(UserPrompts& prompts) {
    prompts.status({}, 0, 0, StatusColour::Black);
}

} // namespace

RetitleController::RetitleController(MainWindow& window, Startup& startup, Stage1Controller& stage1,
                                     Stage3Controller& stage3, UserPrompts& prompts,
                                     const SystemFacts& system)
    : QObject(&window)
    , m_window(window)
    , m_startup(startup)
    , m_stage1(stage1)
    , m_stage3(stage3)
    , m_prompts(prompts)
    , m_system(system)
    , m_chooser(prompts, systemFolderDialog(&window)) {
    connect(window.stage3->BtnTestPreview, &QAbstractButton::clicked, this,
            &RetitleController::BtnTestPreviewClick);
    // The button can be used from now on: a resumed selection enables it at once.
    window.SetFreeTextButtons(stage1.selection().selectedCount() > 0);
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.UniqueFolders, this, [this] { maintainUniqueFolders(); });
    menu.onTriggered(menu.SyncExtensions, this, [this] { maintainSyncExtensions(); });
    connect(&window, &MainWindow::stopEditRequested, this, [this] {
        if (m_correcting)
            ResetSGTitle();
    });
    connect(&stage1.grid(), &TitleGrid::currentRowChanged, this,
            &RetitleController::showCorrectionStatus);
}

std::optional<TestPreviewSetup> RetitleController::checkBeforeTest() {
    const DataFiles& data = m_startup.dataFiles();
    const TestPreviewStart start =
        StartTestPreview({.folderUniquePath = data.folderUnique,
                          .syncExtPath = data.syncExt,
                          .selection = m_stage1.selection(),
                          .settings = m_startup.sessionSettings().session(),
                          .counterStart = m_window.stage3->EdNumber->text(),
                          .subjectPosition = m_startup.userSettings().record().subjectPosition,
                          .prompts = m_prompts,
                          .system = m_system,
                          .CheckOnPSMConflict = {}});
    if (start.stop == TestPreviewStop::NumberWillNotFit)
        m_window.stage3->CBDigits->setFocus();
    if (start.stop != TestPreviewStop::None)
        return std::nullopt;
    return start.setup;
}

// "Start with:" as the checks passed it, also while the user is still typing in it; the stored
// start when it is empty.
qint64 RetitleController::counterStart() const {
    bool typed = false;
    const qint64 shown = m_window.stage3->EdNumber->text().toLongLong(&typed);
    return typed ? shown : m_startup.sessionSettings().counterStart();
}

// The selected tags of the Exif element, loaded once for the run.
std::optional<ExifElementMaker> RetitleController::exifElement() {
    const SessionSettingsRec& settings = m_startup.sessionSettings().session();
    if (!settings.useExifTags)
        return ExifElementMaker();
    ExifElStore store(m_startup.dataFiles().exifEl);
    const std::optional<ExifTagList> tags = store.GetAllExifFile(true);
    if (!tags) {
        m_prompts.ask(PromptKind::Error, store.errorString(), PromptButton::Ok);
        return std::nullopt;
    }
    return ExifElementMaker(*tags, true, settings.listMissingExifTags);
}

void RetitleController::BtnTestPreviewClick() {
    clearStatus(m_prompts);
    const std::optional<TestPreviewSetup> setup = checkBeforeTest();
    if (!setup)
        return;
    const std::optional<ExifElementMaker> exif = exifElement();
    if (!exif)
        return;
    const SessionSettingsRec& settings = m_startup.sessionSettings().session();
    const TestPreviewInputs inputs{.sessionFolder = m_startup.workFiles().folder,
                                   .pictures = m_startup.pictures(),
                                   .settings = settings,
                                   .counterStart = counterStart(),
                                   .setup = *setup,
                                   .exifElement = *exif,
                                   .storageFolders = {}};
    const bool storageSwitchedOff = m_startup.userSettings().record().storageSetUp() &&
                                    QFileInfo(m_startup.mainFolder().folder()).isDir() &&
                                    !settings.usePSM;
    TestPreviewWindow window(inputs, {.on = settings.usePSM, .switchedOff = storageSwitchedOff},
                             m_prompts, &m_window);
    connect(&window, &TestPreviewWindow::helpRequested, this,
            &RetitleController::testPreviewHelpRequested);
    const int outcome = window.exec();
    m_titles = window.testResult().titles;
    m_haveTitles = !window.testResult().cancelled;
    if (outcome == TestPreviewWindow::RetitleNow)
        Retitle(window.testResult(), setup->syncExtensions);
    else if (outcome == TestPreviewWindow::EditErrors)
        DisplayCorrectionGrid();
}

void RetitleController::maintainUniqueFolders() {
    UniqueFolders store(m_startup.dataFiles().folderUnique);
    UniqueFoldersDialog(store, m_chooser, m_prompts, &m_window).edit();
}

void RetitleController::maintainSyncExtensions() {
    SyncExtensions store(m_startup.dataFiles().syncExt);
    SyncExtensionsDialog dialog(store, m_prompts, &m_window);
    connect(&dialog, &SyncExtensionsDialog::helpRequested, this,
            &RetitleController::syncExtensionsHelpRequested);
    dialog.edit();
}

void RetitleController::Retitle(const TestPreviewResult& result, const QStringList& extensions) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_window.DisableStage1();
    m_stage3.DisableStage3();
    PictureSelection& selection = m_stage1.selection();
    TitleGrid& grid = m_stage1.grid();
    RetitleRun run({.folder = m_startup.workFiles().folder,
                    .list = m_startup.pictures(),
                    .titleFile = m_startup.titleFile(),
                    .sessionSettings = m_startup.sessionSettings(),
                    .userSettings = m_startup.userSettings(),
                    .prompts = m_prompts},
                   m_startup.dataFiles().logsFolder);
    const RetitleResult done =
        run.Retitle(result.titles, extensions, result.runningCounter,
                    {.currentRow = [&grid](int row) { grid.setCurrentPictureRow(row); },
                     .rowChanged = [&selection](int row) { selection.announce(row, row); },
                     .learn = {},
                     .dictionaryChanged = {},
                     .successSound =
                         [this] {
                             m_window.PlayDoneSound();
                         }});
    // The title list is used up by the run.
    m_titles.clear();
    m_haveTitles = false;
    if (done.refilled)
        selection.Refilled();
    m_window.EnableStage1();
    m_stage3.EnableStage3();
    m_stage3.showCounterStart();
    m_window.SetFreeTextButtons(selection.selectedCount() > 0);
    showRunResult(done);
    QApplication::restoreOverrideCursor();
    if (done.noPictureLeft)
        m_window.close();
}

// The run has put its summary into the status bar; how the deletions went is its hint.
void RetitleController::showRunResult(const RetitleResult& result) {
    if (result.ran)
        m_window.statusPanels->setToolTip(result.deleteInformation);
}

void RetitleController::DisplayCorrectionGrid() {
    const int errors =
        tessaro::DisplayCorrectionGrid(m_startup.pictures(), m_startup.titleFile(), m_titles);
    m_correcting = true;
    m_stage1.grid().setCorrectionMode(true);
    m_stage1.panel().setCorrectionMode(true, errors);
    m_stage1.selection().announce(0, m_startup.pictures().count() - 1);
    // Until free-text editing is there, the erroneous pictures are shown for correction and
    // Escape leaves.
    m_window.DisableStage1();
    m_window.EnableStage2(true);
    const CheckedRowSearch first =
        m_stage1.grid().FindNextCheckedRow(-1, Direction::Next, false, false);
    showCorrectionStatus(first.row);
}

void RetitleController::ResetSGTitle() {
    tessaro::ResetSGTitle(m_startup.pictures(), m_startup.titleFile(),
                          m_haveTitles ? &m_titles : nullptr);
    clearStatus(m_prompts);
    m_correcting = false;
    m_stage1.grid().setCorrectionMode(false);
    m_stage1.panel().setCorrectionMode(false, 0);
    m_stage1.selection().announce(0, m_startup.pictures().count() - 1);
    m_window.DisableStage2();
    m_window.EnableStage1();
}

// While erroneous titles are corrected, the error of the current picture shows in red.
void RetitleController::showCorrectionStatus(int row) {
    if (!m_correcting || row < 0 || row >= m_startup.pictures().count())
        return;
    m_prompts.status(CorrectionStatusText(m_startup.pictures().row(row)), kCorrectionPanel, 0,
                     StatusColour::Red);
}

} // namespace tessaro
