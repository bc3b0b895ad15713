#pragma once

#include "core/editing/subjectassignment.h"

#include <QObject>

class QComboBox;

namespace tessaro {

class BulkEditController;
class MainWindow;
class Session;
class Stage1Controller;
class UserData;
class UserPrompts;
struct ConfirmInput;
struct EditArea;

// The subjects of the pictures in the main window: the Stage 1 list with its buttons that assign
// and erase the subject of the selected pictures, the Stage 2 box of the picture being edited,
// the "Subjects" menu, "Only use subject" and the grid's subject column. All of them are shown
// only while the session uses picture storage management and its scheme has a subject level.
class SubjectController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& window;
        Session& session;
        UserData& user;
        Stage1Controller& stage1;
        UserPrompts& prompts;
    };

    explicit SubjectController(const Parts& parts);

    bool subjectsShown() const { return m_shown; }
    // Stage 2 opens a picture: its subject box shows the picture's subject.
    void showPictureSubject(const EditArea& area);
    // Stage 2 confirms a picture: what its subject box holds.
    void completeConfirm(ConfirmInput& input) const;

public slots:
    // Shows or hides the subject controls as the storage settings and the session ask.
    void HandleSubject();
    // Rebuilds both lists and the grid's subject texts from the subject store.
    void refillSubjects();

signals:
    // "New/Edit", "New" or "Maintenance subjects": the subjects are to be maintained.
    void maintenanceRequested();
    // The maintenance window asked for its help page.
    void maintenanceHelpRequested();

private:
    void connectControls();
    void FillCBSubject();
    void subjectChosen(int index);
    void assign();
    void erase();
    void SubjectsClick();
    bool subjectOptional() const;
    void watchDropDown(QComboBox* box, QWidget* newButton);

    MainWindow& m_window;
    Session& m_session;
    UserData& m_user;
    Stage1Controller& m_stage1;
    UserPrompts& m_prompts;
    SubjectAssignment m_assignment;
    bool m_shown = false;
};

} // namespace tessaro
