#pragma once

#include <QObject>

#include <functional>

namespace tessaro {

class GroupFolderWindow;
class MainWindow;
class Session;
class SubjectController;
class UserData;
class UserPrompts;

// The File menu's "Create group folder for a period of days": usable while storage management is
// set up over a main folder that is there, it opens the group-folder window with the storage
// settings and the main window's subjects. Subjects maintained from that window reach the main
// window's lists too.
class GroupFolderController : public QObject {
    Q_OBJECT
public:
    // Shows the window and returns its result; by default modally.
    using WindowRunner = std::function<int(GroupFolderWindow&)>;

    struct Parts {
        MainWindow& window;
        UserData& user;
        Session& session;
        SubjectController& subjects;
        UserPrompts& prompts;
    };

    explicit GroupFolderController(const Parts& parts);

    void setWindowRunner(WindowRunner runner) { m_runner = std::move(runner); }

    // The menu item's rule: the main folder is set and there, and date levels are set up.
    bool usable() const;
    void CreateGroupFolderClick();

signals:
    // "&Help" or F1 in the window.
    void helpRequested();

private:
    QStringList subjectItems() const;
    void maintainSubjects(GroupFolderWindow& window);

    MainWindow& m_window;
    UserData& m_user;
    Session& m_session;
    SubjectController& m_subjects;
    UserPrompts& m_prompts;
    WindowRunner m_runner;
};

} // namespace tessaro
