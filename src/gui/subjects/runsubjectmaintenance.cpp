#include "gui/subjects/runsubjectmaintenance.h"

#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/shell/helpbook.h"
#include "gui/subjects/subjectmaintenancewindow.h"

namespace tessaro {

bool RunSubjectMaintenance(QWidget* parent, UserData& user, Session& session, bool stage2Editing,
                           UserPrompts& prompts, HelpBook& help) {
    SubjectMaintenanceWindow window(user.subjects(), session.rows(), user.mainFolder().folder(),
                                    stage2Editing, prompts, parent);
    QObject::connect(&window, &SubjectMaintenanceWindow::helpRequested, &help,
                     [&help] { help.ShowHTMLHelp(HelpTopic::Subjects); });
    window.exec();
    return window.changed();
}

} // namespace tessaro
