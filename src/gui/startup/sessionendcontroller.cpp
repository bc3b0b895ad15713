#include "gui/startup/sessionendcontroller.h"

#include "core/dictionary/dictionaries.h"
#include "core/startup/session.h"
#include "gui/editing/stage1controller.h"
#include "gui/shell/guidecontroller.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionendwindow.h"

#include <QEvent>

namespace tessaro {

SessionEndController::SessionEndController(const Parts& parts, const SessionEndFacts& facts)
    : QObject(&parts.window.controllers())
    , m_window(parts.window)
    , m_stage1(parts.stage1)
    , m_end(parts.session, parts.settings, parts.prompts, facts,
            {.confirm = [this](const SessionEndForm& form) { return confirm(form); },
             .saveDictionaries =
                 [&dictionaries = parts.dictionaries,
                  &session = parts.session](ActiveDicAction action) {
                     return dictionaries.SaveActDicContents(action,
                                                            session.rows().list().freeTexts());
                 }}) {
    MainMenu& menu = *m_window.mainMenu;
    menu.onTriggered(menu.QuitSession, this, [this] { BtnQuitClick(); });
    m_window.installEventFilter(this);
}

void SessionEndController::BtnQuitClick() {
    m_end.BtnQuitClick();
    m_window.close();
}

bool SessionEndController::eventFilter(QObject* watched, QEvent* event) {
    // The window is still whole while the end of the run is settled.
    if (watched == &m_window && event->type() == QEvent::Close && !m_closed) {
        // Set before FormClose runs, so a second Close event, even one sent while the first is
        // being handled, does not settle the session twice.
        m_closed = true;
        FormClose();
    }
    // The event is passed on, not swallowed, so the window still gets to close.
    return QObject::eventFilter(watched, event);
}

void SessionEndController::FormClose() {
    const bool languageRestart = m_window.closingForLanguageRestart();
    // Saved first, and also on a language restart; only the guide's step is left out then.
    m_stage1.saveSelectionStrings();
    if (!languageRestart && m_guide)
        m_guide->windowClosing();
    m_end.windowClosing(languageRestart);
}

SessionEndAnswer SessionEndController::confirm(const SessionEndForm& form) {
    SessionEndWindow window(form, Theme::at(m_window.themeIndex()), &m_window);
    connect(&window, &SessionEndWindow::helpRequested, this, &SessionEndController::helpRequested);
    // The choice is stored at each toggle, so it is kept whatever button ends the dialog.
    connect(&window, &SessionEndWindow::removeFolderChosen, this,
            [this](bool on) { m_end.storeRemoveSourceFolder(on); });
    window.exec();
    return window.answer();
}

} // namespace tessaro
