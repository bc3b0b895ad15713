#include "gui/retitle/retitleundocontroller.h"

#include "core/retitle/retitleundo.h"
#include "core/startup/session.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/userdata.h"
#include "gui/retitle/retitlerunswindow.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3controller.h"

#include <QApplication>
#include <QMenu>

namespace tessaro {

RetitleUndoController::RetitleUndoController(MainWindow& window, UserData& user, Session& session,
                                             Stage3Controller& stage3, UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_user(user)
    , m_session(session)
    , m_stage3(stage3)
    , m_prompts(prompts) {
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.UndoLast, this, [this] { undoLast(); });
    menu.onTriggered(menu.UndoEarlier, this, [this] { undoEarlier(); });
    // Connected after the menu's own handler, which makes every connected item usable.
    connect(menu.Retitle, &QMenu::aboutToShow, this, &RetitleUndoController::offerItems);
}

// "Undo last" stands for the newest run only: once that is undone, earlier runs are chosen from
// the list. Journals are read only up to the newest run that can be undone.
void RetitleUndoController::offerItems() {
    // Say the newest run is already undone and the one before it is not: the list holds these two,
    // so the first fails the test and the last passes, and only "earlier" is enabled. If no run
    // qualifies, the last fails as well.
    const QList<RetitleRunInfo> runs =
        RetitleRunsOf(m_user.files().logsFolder, m_session.folder(), Undoable);
    MainMenu& menu = *m_window.mainMenu;
    menu.UndoLast->setEnabled(!runs.isEmpty() && Undoable(runs.first()));
    menu.UndoEarlier->setEnabled(!runs.isEmpty() && Undoable(runs.last()));
}

void RetitleUndoController::undoLast() {
    // A condition that is true for any run stops the reading at the newest one. It is tested again
    // here, since this method can be called without the menu.
    const QList<RetitleRunInfo> newest = RetitleRunsOf(
        m_user.files().logsFolder, m_session.folder(), [](const RetitleRunInfo&) { return true; });
    if (!newest.isEmpty() && Undoable(newest.first()))
        undo(newest.first().journalPath);
}

void RetitleUndoController::undoEarlier() {
    // No condition is given, so all runs are read and the filter then keeps the undoable ones.
    RetitleRunsWindow window(
        UndoableRuns(RetitleRunsOf(m_user.files().logsFolder, m_session.folder())), &m_window);
    if (window.exec() != QDialog::Accepted)
        return;
    if (const std::optional<QString> chosen = window.chosen())
        undo(*chosen);
}

void RetitleUndoController::undo(const QString& journalPath) {
    const Session::Busy busy(m_session);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const UndoResult result =
        UndoRetitleRun(journalPath, {&m_user.settings(), &m_session.settings()});
    // The rows are refilled without looking at the result, as even an incomplete undo may have
    // changed files.
    SessionRows& rows = m_session.rows();
    rows.setResumed(true);
    if (!rows.fill(false))
        m_prompts.ask(PromptKind::Error, UpdateErrorMessage(rows.titleFile().path()),
                      PromptButton::Ok);
    m_window.SetFreeTextButtons(rows.selectedCount() > 0);
    m_stage3.showCounterStart();
    QApplication::restoreOverrideCursor();
    // Reported after the cursor is restored, so messages do not appear under the wait cursor.
    ReportUndo(result, m_prompts);
}

} // namespace tessaro
