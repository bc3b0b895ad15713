#pragma once

#include <QObject>
#include <QString>

namespace tessaro {

class MainWindow;
class Session;
class Stage3Controller;
class UserData;
class UserPrompts;

// The undo items of the Retitle menu: "Undo last retitle run" undoes the newest run of the
// session folder, "Undo an earlier retitle run of this folder..." lists the runs that can still be
// undone and undoes the chosen one. An item is only offered while it has a run to undo. After an
// undo the rows are filled anew from the folder and the counter shows its start again.
class RetitleUndoController : public QObject {
    Q_OBJECT
public:
    RetitleUndoController(MainWindow& window, UserData& user, Session& session,
                          Stage3Controller& stage3, UserPrompts& prompts);

    void undoLast();
    void undoEarlier();
    // Undoes the run of the journal; the session follows.
    void undo(const QString& journalPath);

private:
    void offerItems();

    MainWindow& m_window;
    UserData& m_user;
    Session& m_session;
    Stage3Controller& m_stage3;
    UserPrompts& m_prompts;
};

} // namespace tessaro
