#include "core/startup/startup.h"

#include "core/io/readonly.h"
#include "core/io/recordfile.h"
#include "core/io/regularfile.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturetypes.h"
#include "core/startup/programoptions.h"
#include "core/startup/runform6message.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/workfileremoval.h"
#include "core/version.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

const QString kTitle = QStringLiteral("Tessaro");
// The Dutch position of the initialization error of the picture folder's work files.
constexpr int kWorkFilePosition = 653;

// "Tessaro: " and a text whose Dutch form at position follows the colon.
QString titled(int position, const char* english) {
    return kTitle + QStringLiteral(": ") + text(position, english);
}

// Lets folders be compared whether or not they end in a slash: "C:/Pics" and "C:/Pics/" both
// become "C:/Pics/".
QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

Startup::Startup(UserPrompts& prompts, const SystemFacts& system, Clock clock)
    : m_prompts(prompts)
    , m_system(system)
    , m_clock(std::move(clock)) {}

Startup::~Startup() = default;

// Returns false so that a check can store its message and end in one statement. An empty message
// is allowed and means that there is nothing more to show.
bool Startup::fail(const QString& message) {
    m_error = message;
    return false;
}

// couldNotCreate wins when both flags are set; with neither, the message is just the program name
// and the path.
bool Startup::FillErrorMessage(const QString& path, bool couldNotCreate, bool isReadOnly) {
    const QString start = kTitle + QStringLiteral(": ") + QDir::toNativeSeparators(path);
    if (couldNotCreate)
        return fail(start + text(651, " could not be created, can not run program"));
    if (isReadOnly)
        return fail(start + text(652, " is set to read-only, can not run program"));
    return fail(start);
}

bool Startup::failInitialization(const QString& path, int dutchPosition) {
    return fail(kTitle + QStringLiteral(": ") + QDir::toNativeSeparators(path) +
                text(dutchPosition, " initialization error, can not run program"));
}

bool Startup::ensureFolder(const QString& path) {
    if (QFileInfo(path).isDir() || makeFolder(path))
        return true;
    return FillErrorMessage(path, true, false);
}

// A missing file is created empty; an existing read-only one stops the start, and so does
// anything but a regular file (a FIFO there would hold the program for good).
bool Startup::ensureRecordFile(const QString& path, int recordSize, int dutchPosition) {
    if (isReadOnly(path))
        return FillErrorMessage(path, false, true);
    if (isSpecialFile(path))
        return failInitialization(path, dutchPosition);
    RecordFile file(path, recordSize);
    // FillErrorMessage returns false, so a failed create() both stores the error and makes the
    // result false.
    return file.create() || FillErrorMessage(path, true, false);
}

// Refuses screens that are too small and otherwise sets the two layout flags: 1024x768 locks
// maximising without shrinking, 1280x720 shrinks without locking, and 1366x768 does neither. A
// headless run skips it all and leaves both flags unchanged.
bool Startup::checkScreen(const ScreenFacts& screen) {
    if (screen.headless)
        return true;
    if (screen.width < 1024 || screen.height < 600)
        return fail(titled(694, "Tessaro requires a minimum screen resolution of 1024x600 pixels"));
    // The minimum width leaves nothing to spare, so a taskbar at the side is refused here, while a
    // wider screen may have one.
    if (screen.width == 1024 && screen.height <= 768) {
        if (screen.taskbarAtSide)
            return fail(kTitle + QStringLiteral(": For Tessaro to run, the taskbar needs to be "
                                                "either at the top or the bottom of the screen"));
        m_maximiseLocked = true;
    }
    m_shrinkLayout = screen.height < 768;
    return true;
}

// The program must live on a fixed drive: only a volume known to be removable, a CD or DVD, or
// on the network is refused; one the system tells nothing about counts as fixed.
bool Startup::checkProgramVolume() {
    const VolumeFacts volume = m_system.volumeOf(m_system.programFolder());
    if (volume.removable || volume.optical || volume.network)
        return fail(titled(695, "Please install Tessaro on a fixed drive first and then run the "
                                "program again"));
    return true;
}

// The overall settings must already exist, since they are not created here. They are read before
// the user settings, and both must succeed before the stored language is taken over.
bool Startup::openSettings(const QLocale& locale, const ScreenFacts& screen) {
    if (!QFileInfo::exists(m_data.overallSettings))
        return fail(kTitle + QStringLiteral(": ") +
                    QDir::toNativeSeparators(m_data.overallSettings) +
                    text(697, " does not exist, can not run program"));
    if (isReadOnly(m_data.overallSettings))
        return FillErrorMessage(m_data.overallSettings, false, true);
    m_user = std::make_unique<UserData>(m_data);
    UserSettings& settings = m_user->settings();
    if (!settings.InitFOVerall())
        return failInitialization(m_data.overallSettings);
    if (isReadOnly(m_data.userSettings))
        return FillErrorMessage(m_data.userSettings, false, true);
    const UserSettings::StartFacts facts{.localLanguage = GetLocalLang(locale),
                                         .screenWidth = screen.width,
                                         .programVersion = QString::fromLatin1(kVersionText)};
    if (!settings.InitFPSM(facts))
        return failInitialization(m_data.userSettings);
    // Replaces the language guessed from the locale with the user's own. Errors reported before
    // this point still appear in the locale's language.
    setCurrentLanguage(Language::fromIndex(settings.language()));
    return true;
}

bool Startup::openStore(const QString& path, const std::function<bool()>& open) {
    if (isReadOnly(path))
        return FillErrorMessage(path, false, true);
    return open() || failInitialization(path);
}

// The per-user stores that outlive sessions, each refused when read-only, as the program writes
// them all. The prefix and suffix lists are loaded, cut to the user's maximum; the context
// dictionary and the Exif tags are created empty when missing, their stores load them.
bool Startup::openPerUserStores() {
    if (!openStore(m_data.mainFolder, [&] { return m_user->mainFolder().InitFMainFolder(); }) ||
        !openStore(m_data.subjects, [&] { return m_user->subjects().InitFSubjects(); }))
        return false;
    const int maximum = ProgramOptions::of(m_user->settings().record()).dropDownEntries;
    for (PicAffixList* list : {&m_user->picPrefixes(), &m_user->picSuffixes()}) {
        if (!openStore(list->path(), [&] { return list->InitF(false, maximum); }))
            return false;
    }
    const struct {
        const QString& path;
        int recordSize;
    } stores[] = {{m_data.contextDic, RecordSize::contextDic}, {m_data.exifEl, RecordSize::exifEl}};
    for (const auto& store : stores) {
        if (!openStore(store.path,
                       [&] { return RecordFile(store.path, store.recordSize).create(); }))
            return false;
    }
    return true;
}

// Gathers the facts anew on each call. InitSession sets m_work, so the older title file of the
// chosen folder is seen only by the call from openWorkFiles(), which runs before the conversion
// removes that file.
SessionSettings::SessionFacts Startup::sessionFacts() const {
    const UserSettingsRec& user = m_user->settings().record();
    return {.storageSetUp = user.storageSetUp(),
            .storageReady = m_user->storageReady(),
            .subjectPosition = user.subjectPosition,
            .guideForNewSessions = user.guideForNewSessions,
            .olderTitleFileExists = QFileInfo::exists(m_work.olderTitleFile)};
}

bool Startup::openSessionDefaults() {
    if (isReadOnly(m_data.sessionDefaults))
        return fail(kTitle + QStringLiteral(": ") +
                    QDir::toNativeSeparators(m_data.sessionDefaults) +
                    text(335, " is set to read-only, can not run program"));
    m_sessionSettings = std::make_unique<SessionSettings>(m_data.sessionDefaults, m_clock);
    if (!m_sessionSettings->InitFSession(sessionFacts()))
        return failInitialization(m_data.sessionDefaults);
    return true;
}

bool Startup::InitApplication(const QString& dataFolder, const ScreenFacts& screen,
                              const QLocale& locale) {
    setCurrentLanguage(Language::fromIndex(GetLocalLang(locale)));
    m_error.clear();
    if (dataFolder.isEmpty())
        return FillErrorMessage(QStringLiteral("Tessaro"), true, false);
    m_data = DataFiles::in(dataFolder);
    if (!checkScreen(screen) || !checkProgramVolume())
        return false;
    if (!makeFolders(m_data.root))
        return FillErrorMessage(m_data.root, true, false);
    for (const QString& folder : {m_data.onlineFolder, m_data.logsFolder, m_data.privateFolder}) {
        if (!ensureFolder(folder))
            return false;
    }
    if (isReadOnly(m_data.languageFile))
        return FillErrorMessage(m_data.languageFile, false, true);
    if (!ensureRecordFile(m_data.loadedDic, RecordSize::loadedDic) ||
        !ensureRecordFile(m_data.contextDic, RecordSize::contextDic) ||
        !ensureRecordFile(m_data.folderUnique, RecordSize::folderUnique) ||
        !ensureRecordFile(m_data.syncExt, RecordSize::syncExt))
        return false;
    return openSettings(locale, screen) && openPerUserStores() && openSessionDefaults();
}

// Runs from the tests that need no answer towards the prompt for removable drives; only the
// comparison with the program folder follows it. It needs m_user, so InitApplication must have
// succeeded.
bool Startup::checkSessionVolume(const QString& folder) {
    if (isNetworkPath(folder))
        return fail(titled(642, " To rename pictures on a network location, make a network drive "
                                "first and select the network drive, can not run program"));
    const VolumeFacts volume = m_system.volumeOf(folder);
    // An unknown volume gets the same message as one with too little space, since its free space
    // cannot be relied on.
    if (!volume.known || roundedMegabytes(volume.bytesAvailable) < 5)
        return fail(titled(643, " To avoid storage problems, this program requires at least 5 MB "
                                "of free space, can not run program"));
    if (volume.maxNameLength < 9)
        return fail(titled(649, " Chosen drive doesn't support long file names, can not run "
                                "program"));
    // The question is asked only for a removable volume. A refusal fails with an empty text,
    // because the user has just made that choice and needs no further message.
    if (volume.removable &&
        !RunForm6Message(ProgramMessage::RemovableDrive, m_user->settings(), m_prompts))
        return fail(QString());
    if (withSlash(folder) == withSlash(m_system.programFolder()))
        return fail(titled(650, " You can not choose the directory that contains the "
                                "application, can not run program"));
    return true;
}

// The session is built first because openTitleFile() reaches the title file through its rows. The
// local session settings follow the title file and are initialized while an older title file, if
// there is one, still exists.
bool Startup::openWorkFiles() {
    m_session =
        std::make_unique<Session>(m_work, *m_sessionSettings, m_user->subjects(), m_prompts);
    if (!ensureRecordFile(m_work.activeDic, RecordSize::activeDic, kWorkFilePosition) ||
        !ensureRecordFile(m_work.activeContextDic, RecordSize::activeContextDic, kWorkFilePosition))
        return false;
    if (!openTitleFile())
        return false;
    if (isReadOnly(m_work.sessionSettings))
        return FillErrorMessage(m_work.sessionSettings, false, true);
    if (!m_sessionSettings->InitFSession_Local(m_work.sessionSettings, sessionFacts()))
        return failInitialization(m_work.sessionSettings, kWorkFilePosition);
    return ensureRecordFile(m_work.picNewFolder, RecordSize::picNewFolder, kWorkFilePosition);
}

bool Startup::openTitleFile() {
    SessionRows& rows = m_session->rows();
    // Existence must be noted before CreateFSGTitle() runs; afterwards the file would be there for
    // new sessions too, and each would count as resumed.
    const bool resumed = QFileInfo::exists(m_work.titleFile);
    if (resumed && isReadOnly(m_work.titleFile))
        return FillErrorMessage(m_work.titleFile, false, true);
    // The older file is tested as well, since the conversion will read it later. Both tests come
    // before the title file is created.
    for (const QString& path : {m_work.titleFile, m_work.olderTitleFile}) {
        if (isSpecialFile(path))
            return failInitialization(path, kWorkFilePosition);
    }
    if (!resumed && !rows.titleFile().CreateFSGTitle())
        return FillErrorMessage(m_work.titleFile, true, false);
    // A folder that holds only an older title file counts as new here; ConvertOldSGTitle() marks
    // it resumed later.
    rows.setResumed(resumed);
    return true;
}

// Needs the user data and session settings from InitApplication. The volume is checked before
// openWorkFiles() creates anything in the folder.
bool Startup::InitSession(const QString& folder) {
    m_error.clear();
    m_work = WorkFiles::in(folder);
    if (!checkSessionVolume(folder) || !openWorkFiles())
        return false;
    // A session of an older version: its title file is converted, the message shown there.
    SessionTitleFile& titleFile = m_session->rows().titleFile();
    // For such a folder openTitleFile() has just made the empty title file that olderFileWaiting()
    // looks for, so this test has to come after openWorkFiles(). The error stays empty because the
    // conversion has shown its own.
    if (titleFile.olderFileWaiting() && !titleFile.ConvertOldSGTitle())
        return fail(QString());
    return true;
}

bool Startup::OpenSession() {
    SessionRows& rows = m_session->rows();
    if (!rows.fill(true)) {
        const QString path = QDir::toNativeSeparators(m_work.titleFile);
        return fail(currentLanguage().isEnglish() ? QStringLiteral("Error writing to : ") + path +
                                                        QStringLiteral(" , disk might be full")
                                                  : text(338, "") + path);
    }
    if (rows.list().undecodableCount() > 0)
        m_prompts.ask(PromptKind::Information,
                      UndecodableNamesMessage(rows.list().undecodableCount()), PromptButton::Ok);
    if (rows.count() == 0) {
        RemoveWorkFiles(m_work, false, m_prompts);
        return fail(NoPicturesMessage());
    }
    return true;
}

} // namespace tessaro
