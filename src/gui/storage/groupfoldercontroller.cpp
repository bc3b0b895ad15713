#include "gui/storage/groupfoldercontroller.h"

#include "core/editing/subjectassignment.h"
#include "core/startup/storagesettingsfiles.h"
#include "core/startup/userdata.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/storage/groupfolderwindow.h"
#include "gui/subjects/runsubjectmaintenance.h"

namespace tessaro {
namespace {

GroupFolderSettings settingsOf(const UserData& user) {
    return {StoredStorageSettings(user)};
}

} // namespace

GroupFolderController::GroupFolderController(const Parts& parts)
    : QObject(&parts.window.controllers())
    , m_window(parts.window)
    , m_user(parts.user)
    , m_session(parts.session)
    , m_subjects(parts.subjects)
    , m_prompts(parts.prompts)
    , m_runner([](GroupFolderWindow& window) { return window.exec(); }) {
    MainMenu& menu = *m_window.mainMenu;
    menu.onTriggered(menu.GroupFolders, this, [this] { CreateGroupFolderClick(); });
    menu.enableWhile(menu.GroupFolders, [this] { return usable(); });
}

bool GroupFolderController::usable() const {
    return m_user.storageReady();
}

void GroupFolderController::CreateGroupFolderClick() {
    // Guards direct calls, which do not pass through the menu's enabled state.
    if (!usable())
        return;
    // The window lives on the stack, so its connections end with this function and the captured
    // reference below cannot outlive it.
    GroupFolderWindow window(settingsOf(m_user), subjectItems(), m_window.isEditing(), m_prompts,
                             &m_window);
    connect(&window, &GroupFolderWindow::helpRequested, this,
            &GroupFolderController::helpRequested);
    connect(&window, &GroupFolderWindow::subjectMaintenanceRequested, this,
            [this, &window] { maintainSubjects(window); });
    m_runner(window);
}

QStringList GroupFolderController::subjectItems() const {
    return SubjectItems(m_user.subjects(), m_user.settings().record().subjectOptional);
}

// The maintenance window over the group-folder window; afterwards both windows offer the
// subjects as they are now.
void GroupFolderController::maintainSubjects(GroupFolderWindow& window) {
    if (RunSubjectMaintenance(&window, m_user, m_session, m_window.isEditing(), m_prompts,
                              [this] { emit m_subjects.maintenanceHelpRequested(); }))
        m_subjects.refillSubjects();
    // Runs whatever the result was, so the open window always gets the current list.
    window.setSubjects(subjectItems());
}

} // namespace tessaro
