#pragma once

#include "core/platform/clock.h"
#include "core/startup/sessionsettingsrec.h"

#include <QString>

#include <functional>
#include <optional>

namespace tessaro {

// The session settings in their two files: the per-user defaults and the session's own copy in
// the picture folder. The windows bind to session(); every operation reports an I/O failure by
// returning false with the system's error text in errorString().
class SessionSettings {
public:
    explicit SessionSettings(QString defaultsPath, Clock clock = systemNow);

    // What opening a session needs to know of the user settings.
    struct SessionFacts {
        bool storageSetUp = false; // storage date levels above 0
        bool storageReady = false; // set up and its main folder exists
        int subjectPosition = 0;
        bool guideForNewSessions = false;
        bool olderTitleFileExists = false; // the folder holds a title file of an older version
    };

    // Opens or creates the per-user defaults file.
    bool InitFSession(const SessionFacts& facts);
    // Opens or creates the session's own file and takes its settings.
    bool InitFSession_Local(const QString& sessionPath, const SessionFacts& facts);
    // Saves the session's settings into its own file. With fromExifWindow the two Exif choices
    // are taken as given; other callers leave them as they are.
    bool UpdateFSession_Local(bool fromExifWindow = false, bool useExifTags = false,
                              bool listMissingExifTags = false);
    // Saves the session's settings as the per-user defaults, never changing the counter.
    bool UpdateFSession();
    // Saves the counter start and "Reset" into the per-user defaults, shared by all sessions.
    bool UpdateFSession_Counter_Attr(qint32 counterStart, bool resetCounter);

    SessionSettingsRec& session() { return m_session; }
    const SessionSettingsRec& session() const { return m_session; }
    const SessionSettingsRec& defaults() const { return m_defaults; }
    // The counter as the per-user defaults hold it.
    qint32 counterStart() const { return m_defaults.counterStart; }
    bool resetCounter() const { return m_defaults.resetCounter; }
    bool onlySubjectVisible() const { return m_onlySubjectVisible; }
    int currentGuideTopic() const { return m_session.guideTopic; }
    const QString& sessionPath() const { return m_sessionPath; }
    const QString& errorString() const { return m_error; }

private:
    bool createLocal(const SessionFacts& facts);
    std::optional<SessionSettingsRec> read(const QString& path);
    bool change(const QString& path, const std::function<void(SessionSettingsRec&)>& apply);
    bool readConverted(const QString& path, SessionSettingsRec& into);
    bool write(const QString& path, const SessionSettingsRec& rec);

    QString m_defaultsPath;
    QString m_sessionPath;
    Clock m_clock;
    SessionSettingsRec m_defaults;
    SessionSettingsRec m_session;
    bool m_onlySubjectVisible = false;
    bool m_savingAllowed = false;
    bool m_saving = false;
    QString m_error;
};

// Turns an element order of an older version (five codes) into the current one: the Exif element
// goes last and the old field is emptied. Returns whether the record changed.
bool ConvertSession32(SessionSettingsRec& rec);

} // namespace tessaro
