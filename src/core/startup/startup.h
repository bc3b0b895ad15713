#pragma once

#include "core/platform/clock.h"
#include "core/platform/systemfacts.h"
#include "core/startup/datafiles.h"
#include "core/startup/mainfolder.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/usersettings.h"

#include <QLocale>
#include <QString>

#include <memory>

namespace tessaro {

class SessionTitleFile;
class SubjectStore;
class UserPrompts;

// The start of the program up to an open session: the per-user data folder with its files and
// settings (InitApplication), and the checks and work files of the picture folder (InitSession).
// A failing step leaves the message to show in startupError(); an empty message after a failure
// means the user chose to stop.
class Startup {
public:
    struct ScreenFacts {
        int width = 0;
        int height = 0;
        bool taskbarAtSide = false; // the taskbar stands at the left or right edge
    };

    Startup(UserPrompts& prompts, const SystemFacts& system, Clock clock = systemNow);
    ~Startup();

    bool InitApplication(const QString& dataFolder, const ScreenFacts& screen,
                         const QLocale& locale = QLocale::system());
    bool InitSession(const QString& folder);
    // Fills the picture list of the session InitSession opened. A folder without pictures has
    // its work files removed again.
    bool OpenSession();

    const QString& startupError() const { return m_error; }
    // The screen is exactly 1024 wide and at most 768 high: the window starts maximised for good.
    bool maximiseLocked() const { return m_maximiseLocked; }
    // The screen is lower than the design: the window's layout is shrunk.
    bool shrinkLayout() const { return m_shrinkLayout; }
    // The session's title file existed when the session was opened.
    bool resumed() const { return m_pictures.resumed(); }

    const DataFiles& dataFiles() const { return m_data; }
    const WorkFiles& workFiles() const { return m_work; }
    UserSettings& userSettings() { return *m_userSettings; }
    SessionSettings& sessionSettings() { return *m_sessionSettings; }
    MainFolder& mainFolder() { return *m_mainFolder; }
    SubjectStore& subjects() { return *m_subjects; }
    PictureList& pictures() { return m_pictures; }
    SessionTitleFile& titleFile() { return *m_titleFile; }

private:
    bool fail(const QString& message);
    bool FillErrorMessage(const QString& path, bool couldNotCreate, bool isReadOnly);
    bool failInitialization(const QString& path, int dutchPosition = 334);
    bool ensureFolder(const QString& path);
    bool ensureRecordFile(const QString& path, int recordSize);
    bool checkScreen(const ScreenFacts& screen);
    bool checkProgramVolume();
    bool openSettings(const QLocale& locale, const ScreenFacts& screen);
    bool openPerUserStores();
    bool openSessionDefaults();
    bool checkSessionVolume(const QString& folder);
    bool openWorkFiles();
    bool openTitleFile();
    SessionSettings::SessionFacts sessionFacts() const;

    UserPrompts& m_prompts;
    const SystemFacts& m_system;
    Clock m_clock;
    DataFiles m_data;
    WorkFiles m_work;
    std::unique_ptr<UserSettings> m_userSettings;
    std::unique_ptr<SessionSettings> m_sessionSettings;
    std::unique_ptr<MainFolder> m_mainFolder;
    std::unique_ptr<SubjectStore> m_subjects;
    PictureList m_pictures;
    std::unique_ptr<SessionTitleFile> m_titleFile;
    QString m_error;
    bool m_maximiseLocked = false;
    bool m_shrinkLayout = false;
};

} // namespace tessaro
