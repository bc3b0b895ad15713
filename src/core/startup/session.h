#pragma once

#include "core/startup/clockoffsets.h"
#include "core/startup/datafiles.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sessionsettings.h"

#include <QObject>

namespace tessaro {

class SubjectStore;
class UserPrompts;

// One open picture folder: its work files, its settings and its picture rows. Also knows when a
// long operation (a retitle run) is going on, so that nothing starts a second one inside it.
class Session : public QObject {
    Q_OBJECT
public:
    // The settings are the session's own, read from its work file; they outlive the session.
    Session(const WorkFiles& files, SessionSettings& settings, SubjectStore& subjects,
            UserPrompts& prompts, QObject* parent = nullptr);

    const WorkFiles& workFiles() const { return m_files; }
    const QString& folder() const { return m_files.folder; }
    SessionSettings& settings() { return m_settings; }
    const SessionSettings& settings() const { return m_settings; }
    SessionRows& rows() { return m_rows; }
    const SessionRows& rows() const { return m_rows; }

    // The corrections of the cameras' clocks, read from the work file when the session opened.
    const ClockOffsets& clockOffsets() const { return m_clockOffsets; }
    // Keeps new corrections with the session; false, the user told why, when they could not be
    // written (the old ones stay in force).
    bool setClockOffsets(const ClockOffsets& offsets);

    bool busy() const { return m_busyDepth > 0; }

    // While it lives, the session is busy: commands that change it are not offered.
    class Busy {
    public:
        explicit Busy(Session& session);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Session& m_session;
    };

signals:
    void busyChanged(bool busy);

private:
    WorkFiles m_files;
    SessionSettings& m_settings;
    SessionRows m_rows;
    UserPrompts& m_prompts;
    ClockOffsets m_clockOffsets;
    int m_busyDepth = 0;
};

} // namespace tessaro
