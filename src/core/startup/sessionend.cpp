/*
 * Runs the end of a session, started by the quit button or by the closing window. Both paths meet
 * in ShowForm8, which builds the form from the rows and the user settings, gets the answer through
 * a hook, stores the chosen action, and saves the dictionaries before any work file is deleted. A
 * failed save therefore keeps the work files. BtnQuitClick clears the retitle flag, so the window
 * that closes after it does not ask again.
 */
#include "core/startup/sessionend.h"

#include "core/shell/userprompts.h"
#include "core/startup/runform6message.h"
#include "core/startup/session.h"
#include "core/startup/usersettings.h"

namespace tessaro {
namespace {

// The record holds a plain number, so it is checked before the cast: anything but the two other
// known actions becomes AddToStatic.
ActiveDicAction storedAction(const UserSettingsRec& record) {
    const int stored = record.activeDicAction;
    if (stored == int(ActiveDicAction::ReplaceStatic) || stored == int(ActiveDicAction::Erase))
        return ActiveDicAction(stored);
    return ActiveDicAction::AddToStatic;
}

} // namespace

SessionEnd::SessionEnd(Session& session, UserSettings& settings, UserPrompts& prompts,
                       const SessionEndFacts& facts, Hooks hooks)
    : m_session(session)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_facts(facts)
    , m_hooks(std::move(hooks)) {}

SessionEndResult SessionEnd::BtnQuitClick() {
    m_retitledThisRun = false;
    m_quitPressed = true;
    return ShowForm8();
}

void SessionEnd::windowClosing(bool languageRestart) {
    SessionSettings& settings = m_session.settings();
    // A failed save is reported but does not stop the close. Saving comes before the restart
    // check, so a language restart keeps the settings too.
    if (!settings.UpdateFSession_Local())
        m_prompts.ask(PromptKind::Error, settings.errorString(), PromptButton::Ok);
    if (languageRestart)
        return;
    if (m_retitledThisRun)
        ShowForm8();
    if (m_facts.folderMenuEntry)
        RunForm6Message(ProgramMessage::AnotherWayToStart, m_settings, m_prompts,
                        m_facts.startedWithFolder);
}

SessionEndResult SessionEnd::ShowForm8() {
    const SessionEndForm shown = form();
    const SessionEndAnswer answer = m_hooks.confirm(shown);
    UpdateActDicAction(answer.action);
    SessionEndResult result;
    result.confirmed = answer.yes;
    if (!answer.yes)
        return result;
    result.dictionariesSaved = m_hooks.saveDictionaries(answer.action);
    // The folder is removed only if the shown form offered it, whatever the answer says.
    if (result.dictionariesSaved)
        result.removal = RemoveWorkFiles(m_session.workFiles(),
                                         answer.removeFolder && shown.folderRemovable, m_prompts);
    return result;
}

SessionEndForm SessionEnd::form() const {
    SessionEndForm form;
    form.noPictureLeft = m_session.rows().count() == 0;
    form.throughQuit = m_quitPressed;
    form.action = storedAction(m_settings.record());
    form.folder = m_session.folder();
    // The empty-list test comes first, so a folder that still has rows is not examined.
    form.folderRemovable = form.noPictureLeft && FolderHoldsOnlyWorkFiles(form.folder);
    form.removeFolder = form.folderRemovable && m_settings.record().removeSourceFolder;
    return form;
}

void SessionEnd::UpdateActDicAction(ActiveDicAction action) {
    if (m_settings.record().activeDicAction == int(action))
        return;
    m_settings.record().activeDicAction = int(action);
    writeUserSettings();
}

void SessionEnd::storeRemoveSourceFolder(bool on) {
    if (m_settings.record().removeSourceFolder == on)
        return;
    m_settings.record().removeSourceFolder = on;
    writeUserSettings();
}

void SessionEnd::writeUserSettings() {
    if (!m_settings.UpdateFPSM())
        m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
}

} // namespace tessaro
