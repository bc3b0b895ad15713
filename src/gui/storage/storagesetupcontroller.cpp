#include "gui/storage/storagesetupcontroller.h"

#include "core/shell/userprompts.h"
#include "core/startup/userdata.h"
#include "core/storage/storageswitch.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3panel.h"

#include <QCheckBox>

namespace tessaro {

StorageSetupController::StorageSetupController(MainWindow& window, UserData& user,
                                               SubjectController& subjects, UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_user(user)
    , m_subjects(subjects)
    , m_prompts(prompts)
    , m_runner([](StorageSetupWindow& wizard) { return wizard.exec(); }) {
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.SetupStorage, this, [this] { SetupPicManClick(); });
    connect(window.stage3->CBUsePSM, &QAbstractButton::clicked, this,
            &StorageSetupController::CBUsePSMClick);
}

bool StorageSetupController::SetupPicManClick() {
    StorageSetupWindow wizard(m_user, m_prompts, m_picker, &m_window);
    connect(&wizard, &StorageSetupWindow::helpRequested, this,
            &StorageSetupController::helpRequested);
    if (m_runner(wizard) != QDialog::Accepted)
        return false;
    applyFinish(wizard.undone());
    return true;
}

void StorageSetupController::CBUsePSMClick(bool checked) {
    QCheckBox* usePSM = m_window.stage3->CBUsePSM;
    // An empty text means there is no objection; switching off is never refused. The qualified
    // name is needed because the member function hides the free one.
    const QString refusal =
        checked ? tessaro::CBUsePSMClick(m_user.mainFolder().folder(),
                                         m_user.settings().record().storageDateLevels)
                : QString();
    if (!refusal.isEmpty()) {
        // The box goes off before the question, so it stays off if the setup is declined or
        // cancelled. setChecked does not emit clicked, so this slot is not entered again.
        usePSM->setChecked(false);
        if (m_prompts.ask(PromptKind::Confirmation, refusal,
                          PromptButton::Ok | PromptButton::Cancel) == PromptButton::Ok)
            SetupPicManClick();
    }
    m_subjects.HandleSubject();
}

// The session follows the stored setup: on over a scheme, off when undone; checking the box saves
// the session's settings and shows the subject controls the scheme asks for.
void StorageSetupController::applyFinish(bool undone) {
    QCheckBox* usePSM = m_window.stage3->CBUsePSM;
    usePSM->setChecked(!undone);
    if (!undone && m_user.settings().record().subjectPosition > 0)
        m_subjects.refillSubjects();
    // Runs after the box has its final state.
    m_subjects.HandleSubject();
}

} // namespace tessaro
