#pragma once

#include "core/platform/clock.h"
#include "core/platform/systemfacts.h"
#include "core/startup/datafiles.h"
#include "core/startup/session.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/userdata.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace tessaro {

class UserPrompts;

// The start of the program up to an open session: the per-user data folder with its files and
// settings (InitApplication, giving the user's data), and the checks and work files of the
// picture folder (InitSession, giving the session). A failing step leaves the message to show in
// startupError(); an empty message after a failure means the user chose to stop.
class Startup {
public:
    struct ScreenFacts {
        int width = 0;
        int height = 0;
        bool taskbarAtSide = false; // the taskbar stands at the left or right edge
        bool headless = false;      // a run without windows: no screen is checked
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

    UserPrompts& prompts() { return m_prompts; }
    // After InitApplication: the per-user data.
    UserData& userData() { return *m_user; }
    // After InitSession: the folder session.
    Session& session() { return *m_session; }
    // After InitApplication: the session settings (the per-user defaults, with the counter all
    // sessions share, until InitSession reads the folder's own).
    SessionSettings& sessionSettings() { return *m_sessionSettings; }

private:
    bool fail(const QString& message);
    bool FillErrorMessage(const QString& path, bool couldNotCreate, bool isReadOnly);
    bool failInitialization(const QString& path, int dutchPosition = 334);
    bool ensureFolder(const QString& path);
    bool ensureRecordFile(const QString& path, int recordSize, int dutchPosition = 334);
    bool checkScreen(const ScreenFacts& screen);
    bool checkProgramVolume();
    bool openSettings(const QLocale& locale, const ScreenFacts& screen);
    // Opens a per-user store with open; a read-only file is refused first.
    bool openStore(const QString& path, const std::function<bool()>& open);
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
    std::unique_ptr<UserData> m_user;
    // The session's settings: the per-user defaults until a session reads its own.
    std::unique_ptr<SessionSettings> m_sessionSettings;
    std::unique_ptr<Session> m_session;
    QString m_error;
    bool m_maximiseLocked = false;
    bool m_shrinkLayout = false;
};

} // namespace tessaro
