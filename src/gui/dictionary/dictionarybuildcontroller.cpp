#include "gui/dictionary/dictionarybuildcontroller.h"

#include "core/dictionary/privatedictionaries.h"
#include "core/dictionary/staticbuilder.h"
#include "core/io/fieldtext.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/runform6message.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/userdata.h"
#include "gui/dictionary/clipboardwindow.h"
#include "gui/dictionary/dictionaryfolderwindow.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace tessaro {
namespace {

// Runs a build with a progress window that counts folders and titles and whose Cancel stops
// the build, keeping what was learned; the hourglass shows meanwhile.
template <class Build>
void runWithProgress(StaticBuilder& builder, QWidget* owner, bool countFolders, Build build) {
    QProgressDialog progress(owner);
    progress.setObjectName(QStringLiteral("BuildProgress"));
    progress.setWindowTitle(QApplication::applicationName() +
                            text(950, " - Make Static Dictionary"));
    progress.setCancelButtonText(text(8, "&Cancel"));
    // An equal minimum and maximum make Qt show a busy bar, as the total is not known beforehand.
    // The zero duration below drops the usual delay before the window appears.
    progress.setRange(0, 0);
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&progress, &QProgressDialog::canceled, [&builder] { builder.cancel(); });
    builder.onProgress([&progress, countFolders](const BuildProgress& counts) {
        QString label = text(967, "Titles learned: ") + QString::number(counts.titles);
        // A folder build shows two lines, such as "Folders read: 3" above "Titles learned: 120"; a
        // clipboard build reads no folders and shows only the titles.
        if (countFolders)
            label.prepend(text(966, "Folders read: ") + QString::number(counts.folders) + u'\n');
        progress.setLabelText(label);
    });
    progress.show();
    // Qt stacks override cursors, so this call needs its one matching restore after the build.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    build();
    QApplication::restoreOverrideCursor();
    // The callback refers to the local progress window, so it must be removed before that window
    // goes out of scope; the builder lives longer.
    builder.onProgress({});
}

} // namespace

DictionaryBuildController::DictionaryBuildController(MainWindow& window, Dictionaries& dictionaries,
                                                     UserData& user, SessionSettings& session,
                                                     UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_dictionaries(dictionaries)
    , m_user(user)
    , m_session(session)
    , m_prompts(prompts) {
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.DictionaryFolders, this, [this] { SBMakeDictionaryClick(); });
    menu.onTriggered(menu.DictionaryClipboard, this, [this] { MClipboardClick(); });
    connect(window.stage2->SBMakeDictionary, &QAbstractButton::clicked, this,
            &DictionaryBuildController::SBMakeDictionaryClick);
    connect(window.stage2->SBClipboard, &QAbstractButton::clicked, this,
            &DictionaryBuildController::MClipboardClick);
}

DicMode DictionaryBuildController::buildChoice() const {
    // Zero means Add; any other stored value means Replace.
    return m_session.session().staticDicBuildChoice == 0 ? DicMode::Add : DicMode::Replace;
}

void DictionaryBuildController::SBMakeDictionaryClick() {
    UserSettings& settings = m_user.settings();
    const QString last = settings.record().lastDicFolder;
    DictionaryFolderWindow window(QFileInfo(last).isDir() ? last : QString(), buildChoice(),
                                  m_prompts, systemStartingFolderDialog(&m_window), &m_window);
    connect(&window, &DictionaryFolderWindow::helpRequested, this,
            &DictionaryBuildController::helpRequested);
    if (window.exec() != QDialog::Accepted)
        return;
    // A path longer than the settings field would come back broken: the last one fitting stays.
    if (fieldtext::fits(window.folder(), SharedUserSettings::kFolderCapacity)) {
        settings.record().lastDicFolder = window.folder();
        if (!settings.UpdateFPSM())
            m_prompts.ask(PromptKind::Error, settings.errorString(), PromptButton::Ok);
    }
    StaticBuilder builder(m_dictionaries, settings, m_prompts);
    runWithProgress(builder, &m_window, true, [&] {
        builder.MakeDic(window.folder(), window.mode(), window.includeSubfolders());
    });
}

void DictionaryBuildController::MClipboardClick() {
    ClipboardWindow window(
        buildChoice(), PrivateDictionaries(m_user.files().privateFolder).folder(), m_prompts,
        systemOpenTextFiles(&m_window), systemSaveTextFile(&m_window), &m_window);
    connect(&window, &ClipboardWindow::helpRequested, this,
            &DictionaryBuildController::helpRequested);
    window.show();
    RunForm6Message(ProgramMessage::ClipboardToDictionary, m_user.settings(), m_prompts);
    if (window.exec() != QDialog::Accepted)
        return;
    if (m_session.session().staticDicBuildChoice != 0) {
        m_session.session().staticDicBuildChoice = 0;
        if (!m_session.UpdateFSession_Local())
            m_prompts.ask(PromptKind::Error, m_session.errorString(), PromptButton::Ok);
    }
    StaticBuilder builder(m_dictionaries, m_user.settings(), m_prompts);
    runWithProgress(builder, &m_window, false,
                    [&] { builder.buildFromText(window.lines(), window.mode()); });
}

} // namespace tessaro
