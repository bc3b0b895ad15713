/*
 * Runs the maintenance dialog on the stack and reports whether it changed anything, working on the
 * caller's subjects and session rows, which must stay alive while exec blocks.
 */
#include "gui/subjects/runsubjectmaintenance.h"

#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/subjects/subjectmaintenancewindow.h"

namespace tessaro {

bool RunSubjectMaintenance(QWidget* parent, UserData& user, Session& session, bool stage2Editing,
                           UserPrompts& prompts, const std::function<void()>& helpRequested) {
    SubjectMaintenanceWindow window(user.subjects(), session.rows(), user.mainFolder().folder(),
                                    stage2Editing, prompts, parent);
    QObject::connect(&window, &SubjectMaintenanceWindow::helpRequested, &window, helpRequested);
    window.exec();
    return window.changed();
}

} // namespace tessaro
