#pragma once

#include "core/dictionary/dictionaries.h"

#include <QObject>

namespace tessaro {

class MainWindow;
class SessionSettings;
class UserData;
class UserPrompts;

// Building the static dictionary from the main window: the Stage 2 buttons and the Dictionary menu
// open the folder window or the clipboard window, and an accepted window runs the build with its
// progress shown and a way to stop it.
class DictionaryBuildController : public QObject {
    Q_OBJECT
public:
    DictionaryBuildController(MainWindow& window, Dictionaries& dictionaries, UserData& user,
                              SessionSettings& session, UserPrompts& prompts);

    // "Make static dictionary from folder" and the menu's "Folder(s)".
    void SBMakeDictionaryClick();
    // The clipboard button and the menu's "Tessaro Clipboard".
    void MClipboardClick();

signals:
    // "&Help" or F1 in either window.
    void helpRequested();

private:
    // The session's default: add to the static dictionary or replace it.
    DicMode buildChoice() const;

    MainWindow& m_window;
    Dictionaries& m_dictionaries;
    UserData& m_user;
    SessionSettings& m_session;
    UserPrompts& m_prompts;
};

} // namespace tessaro
