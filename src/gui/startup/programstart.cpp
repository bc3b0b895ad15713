#include "gui/startup/programstart.h"

#include "core/dictionary/userdictionaries.h"
#include "core/platform/datalocation.h"
#include "core/platform/foldermenuentry.h"
#include "core/platform/installeddata.h"
#include "core/platform/systemfacts.h"
#include "core/retitle/retitlerecovery.h"
#include "core/shell/language.h"
#include "core/startup/picturetypes.h"
#include "core/startup/runform6message.h"
#include "core/startup/startup.h"
#include "core/startup/titlefilemessages.h"
#include "gui/editing/stage2controller.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/guidecontroller.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/singleinstance.h"
#include "gui/shell/toolkittranslation.h"
#include "gui/startup/folderchooser.h"
#include "gui/startup/helpwiring.h"
#include "gui/startup/optionswiring.h"
#include "gui/startup/sessionendcontroller.h"
#include "gui/startup/sessionwiring.h"
#include "gui/startup/splashwindow.h"
#include "gui/storage/storagesetupcontroller.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace tessaro {
namespace {

constexpr int kSplashMs = 1500;

// Waits in a local event loop instead of sleeping, so windows go on painting meanwhile.
void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString captionFor(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    // English uses a built-in sentence; other languages place text 269 between the program name
    // and the path, with one space before the path.
    if (currentLanguage().isEnglish())
        return QStringLiteral("Tessaro - Retitle picture files from folder ") + shown;
    return QStringLiteral("Tessaro - ") + text(269, "") + QLatin1Char(' ') + shown;
}

// The first tick of the start timer: the window becomes the user's. A session that a finished run
// left without pictures ends at once, as after a run that moves every picture away: the window
// closes and asks whether the session is over.
void finishStart(MainWindow& window, Startup& startup, UserPrompts& prompts, GuideController& guide,
                 const SessionControllers& controllers, const OpenedSession& opened) {
    const QString& folder = opened.folder;
    UserSettings& user = startup.userData().settings();
    if (user.record().lastSessionFolder != folder) {
        user.record().lastSessionFolder = folder;
        if (!user.UpdateFPSM())
            prompts.ask(PromptKind::Error, user.errorString(), PromptButton::Ok);
    }
    window.setWindowTitle(captionFor(folder));
    if (opened.noPictureLeft) {
        QApplication::restoreOverrideCursor();
        window.setEnabled(true);
        controllers.sessionEnd->sessionEnd().retitleStarted();
        window.close();
        return;
    }
    Stage2Controller& stage2 = *controllers.stage2;
    ShowResumeMessage(startup.session().rows().list(), prompts);
    // A session closed while free text was edited goes on editing where it stopped.
    if (!stage2.resumeEditing())
        guide.showSessionTopic();
    QApplication::restoreOverrideCursor();
    window.setEnabled(true);
}

// A retitle run on the folder that the program stopped inside is finished or undone first, so
// that the session opens on a folder and a title file that agree.
RecoveryResult recoverRetitleRuns(Startup& startup) {
    UserData& user = startup.userData();
    Session& session = startup.session();
    return RecoverRetitleRuns({.logsFolder = user.files().logsFolder,
                               .session = {session.folder(), session.rows(), session.settings(),
                                           user.settings(), startup.prompts()},
                               .activeContextDic = session.workFiles().activeContextDic});
}

} // namespace

Startup::ScreenFacts screenFactsOf(const QScreen* screen) {
    if (!screen)
        return {};
    const QRect full = screen->geometry();
    const QRect available = screen->availableGeometry();
    // A taskbar at the side of a 1920 pixel screen might leave 1840, which is less, so true. One
    // at the bottom leaves the width at 1920, so false.
    return {.width = full.width(),
            .height = full.height(),
            .taskbarAtSide = available.width() < full.width()};
}

OpenedSession openSessionFolder(Startup& startup, const QString& argument, FolderChooser& chooser,
                                QString& failure) {
    QString folder = sessionFolderArgument(argument);
    const bool network = isNetworkPath(folder);
    // A run cut short may have moved every picture away: its folder is opened to settle it.
    if (!network && !folder.isEmpty() && QFileInfo(folder).isDir() &&
        !FolderHoldsPictures(folder) &&
        UnfinishedRunsOf(startup.userData().files().logsFolder, folder).isEmpty())
        folder.clear();
    if (folder.isEmpty()) {
        const auto chosen = chooser.choose(FolderChooser::Mode::Start);
        if (!chosen)
            return {};
        folder = sessionFolderArgument(*chosen);
    } else if (const FolderArgumentState state = folderArgumentState(folder);
               state != FolderArgumentState::Folder) {
        failure = FolderArgumentMessage(state, folder);
        return {};
    }
    const bool initialized = startup.InitSession(folder);
    // The finished run filled the rows; opening would find the folder empty and drop the work
    // files without asking.
    if (initialized && recoverRetitleRuns(startup).noPictureLeft)
        return {folder, true};
    if (!initialized || !startup.OpenSession()) {
        failure = startup.startupError();
        return {};
    }
    return {folder, false};
}

int runTessaro(const QString& folderArgument) {
    SingleInstance instance;
    if (instance.CheckPreviousInstance())
        return 0;
    // Wayland task bars find the program's entry, and with it its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));

    // The splash speaks the system's language; the user's stored choice follows at start.
    setCurrentLanguage(Language::fromIndex(GetLocalLang()));
    SplashWindow splash;
    splash.show();
    splash.raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    DialogPrompts prompts(&splash);
    LocalSystem system;
    Startup startup(prompts, system);
    FolderChooser chooser(prompts, systemFolderDialog(&splash));

    QString failure;
    OpenedSession opened;
    const QString dataFolder = userDataFolder();
    provideOverallSettings(dataFolder);
    const bool started =
        startup.InitApplication(dataFolder, screenFactsOf(QApplication::primaryScreen()));
    translateToolkit(currentLanguage());

    // Built once the language of the run is known.
    MainWindow window;
    window.setEnabled(false);
    prompts.setStatusSink(
        [&window](const QString& text, int panel, int seconds, StatusColour colour) {
            window.UpdateStatusBar(text, panel, seconds, colour);
        });
    prompts.setSoundSink([&window] { window.PlayErrorSound(); });
    if (started)
        opened = openSessionFolder(startup, folderArgument, chooser, failure);
    else
        failure = startup.startupError();
    const QString& folder = opened.folder;
    // Loaded while the splash shows.
    std::unique_ptr<Dictionaries> dictionaries;
    if (!folder.isEmpty())
        dictionaries = LoadSessionDictionaries(startup.userData().files(),
                                               startup.session().workFiles(), prompts);

    splash.stopAnimation();
    splash.showFullProgress();
    if (folder.isEmpty()) {
        QApplication::restoreOverrideCursor();
        if (!failure.isEmpty()) {
            splash.showFailure();
            prompts.ask(PromptKind::Error, failure, PromptButton::Ok);
        }
        return 0;
    }
    pause(kSplashMs);
    splash.close();
    prompts.setParent(&window);

    prompts.setTheme(Theme::at(window.themeIndex()));
    QObject::connect(&window, &MainWindow::themeChanged, &window,
                     [&prompts](const Theme& theme) { prompts.setTheme(theme); });
    UserData& user = startup.userData();
    const SessionControllers controllers =
        connectSession(window, user, startup.session(), *dictionaries, prompts, system,
                       {.folderMenuEntry = FolderMenuEntryInstalled(),
                        .startedWithFolder = !folderArgument.isEmpty()});
    HelpBook help(prompts, programDataFolder(QStringLiteral("Help")));
    connectHelp(window, controllers, help);
    auto* guide = new GuideController(window, startup.session().settings(), prompts,
                                      programDataFolder(QStringLiteral("Guide")));
    connectOptions(window, user.settings(), user.viewing(), prompts, help, openInDesktop);
    connectGuideHelp(guide->guide(), help);
    controllers.stage2->attachGuide(*guide);
    controllers.sessionEnd->attachGuide(*guide);
    QObject::connect(guide, &GuideController::hidden, &window,
                     [&] { ShowEntries(window, *dictionaries); });
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     &MainWindow::bringToFront);
    window.showOnScreen();
    dictionaries->setMainWindowShown(true);
    // Storage management not set up yet: offer its setup.
    if (!user.settings().record().storageSetUp() &&
        RunForm6Message(ProgramMessage::StorageSetup, user.settings(), prompts))
        controllers.storageSetup->SetupPicManClick();
    QObject::connect(&window.StartTimer, &QTimer::timeout, &window,
                     [&] { finishStart(window, startup, prompts, *guide, controllers, opened); });
    window.StartTimer.start();
    return QApplication::exec();
}

} // namespace tessaro
