#pragma once

#include "core/startup/sessionend.h"

#include <QObject>

namespace tessaro {

class Dictionaries;
class GuideController;
class MainWindow;
class Session;
class Stage1Controller;
class UserPrompts;
class UserSettings;

// The end of a session in the main window: "Quit session" asks whether the session is to end
// and closes the window; closing the window (by "Close Tessaro", its close button or a retitle
// run that left no picture) saves what the window holds, then ends the run as the core's
// SessionEnd decides, before the window goes. The confirmation window runs modally over it.
class SessionEndController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& window;
        Session& session;
        UserSettings& settings;
        Dictionaries& dictionaries;
        Stage1Controller& stage1;
        UserPrompts& prompts;
    };

    SessionEndController(const Parts& parts, const SessionEndFacts& facts);

    // The guide's topic is settled when the window closes.
    void attachGuide(GuideController& guide) { m_guide = &guide; }
    SessionEnd& sessionEnd() { return m_end; }

    // "Quit session": the confirmation, then the window closes whatever the answer.
    void BtnQuitClick();

signals:
    // "&Help" or F1 in the confirmation window.
    void helpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SessionEndAnswer confirm(const SessionEndForm& form);
    void FormClose();

    MainWindow& m_window;
    Stage1Controller& m_stage1;
    GuideController* m_guide = nullptr;
    SessionEnd m_end;
    bool m_closed = false;
};

} // namespace tessaro
