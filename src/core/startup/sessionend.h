#pragma once

#include "core/startup/activedicaction.h"
#include "core/startup/workfileremoval.h"

#include <QString>

#include <functional>

namespace tessaro {

class Session;
class UserPrompts;
class UserSettings;

// How the confirmation window shows itself.
struct SessionEndForm {
    bool noPictureLeft = false; // the folder's picture list is empty: "You are done"
    bool throughQuit = false;   // asked by "Quit session", not by closing after a retitle run
    ActiveDicAction action = ActiveDicAction::AddToStatic; // preselected
    QString folder;
    bool folderRemovable = false; // "Remove source folder" can be chosen
    bool removeFolder = false;    // and is checked
};

// How the user left the confirmation window.
struct SessionEndAnswer {
    bool yes = false;
    ActiveDicAction action = ActiveDicAction::AddToStatic;
    bool removeFolder = false;
};

// What an end of the session did.
struct SessionEndResult {
    bool confirmed = false;         // the user answered Yes
    bool dictionariesSaved = false; // the action on the active dictionary succeeded
    WorkFileRemoval removal;
};

// Facts of this run that the last message of a closing window depends on.
struct SessionEndFacts {
    // The program can be started from the file manager's folder menu: a reminder of the other
    // way to start is shown when the main window closes.
    bool folderMenuEntry = false;
    bool startedWithFolder = false;
};

// The end of a session. "Quit session" asks for confirmation and, on Yes, applies the chosen
// action to the active dictionary, deletes the work files and can remove the emptied folder.
// Closing the main window keeps the session, unless a retitle run of this run makes it ask the
// same question. The window and the dictionaries are reached through the hooks.
class SessionEnd {
public:
    struct Hooks {
        // Shows the confirmation window modally.
        std::function<SessionEndAnswer(const SessionEndForm&)> confirm;
        // Applies the action to the dictionary files; false when they could not be written:
        // then nothing of the session is removed.
        std::function<bool(ActiveDicAction)> saveDictionaries;
    };

    SessionEnd(Session& session, UserSettings& settings, UserPrompts& prompts,
               const SessionEndFacts& facts, Hooks hooks);

    // A retitle run started in this run.
    void retitleStarted() { m_retitledThisRun = true; }
    bool retitledThisRun() const { return m_retitledThisRun; }
    bool quitPressed() const { return m_quitPressed; }

    // "Quit session": asks whether the session is to end (the main window closes afterwards,
    // whatever the answer).
    SessionEndResult BtnQuitClick();
    // The main window closes, having saved its own state: the session settings are saved, and
    // unless for a language restart, a retitle run of this run asks whether the session is to
    // end and the reminder of the other way to start follows.
    void windowClosing(bool languageRestart);

    // The confirmation window; whatever the answer, the chosen action is stored; on Yes the
    // session ends.
    SessionEndResult ShowForm8();
    SessionEndForm form() const;
    // Stores the action on the active dictionary when it changed.
    void UpdateActDicAction(ActiveDicAction action);
    // Stores the choice "Remove source folder" when it changed.
    void storeRemoveSourceFolder(bool on);

private:
    void writeUserSettings();

    Session& m_session;
    UserSettings& m_settings;
    UserPrompts& m_prompts;
    SessionEndFacts m_facts;
    Hooks m_hooks;
    bool m_retitledThisRun = false;
    bool m_quitPressed = false;
};

} // namespace tessaro
