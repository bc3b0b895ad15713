#pragma once

#include "gui/storage/storagesetupwindow.h"

#include <QObject>

#include <functional>

namespace tessaro {

class MainWindow;
class SubjectController;
class UserData;
class UserPrompts;

// Storage management in the main window: the File menu's setup item, and the box "Use Picture
// Storage Management", which is switched on only over a finished setup whose main folder is
// there (else the user is offered the setup). A finished setup switches storage management on
// for the session, an undone one off, and the subject controls follow.
class StorageSetupController : public QObject {
    Q_OBJECT
public:
    // Shows the wizard and returns its result; by default modally.
    using WindowRunner = std::function<int(StorageSetupWindow&)>;

    StorageSetupController(MainWindow& window, UserData& user, SubjectController& subjects,
                           UserPrompts& prompts);

    void setWindowRunner(WindowRunner runner) { m_runner = std::move(runner); }
    void setFolderPicker(StorageSetupWindow::FolderPicker picker) { m_picker = std::move(picker); }

    // Opens the wizard; true when it was finished.
    bool SetupPicManClick();

signals:
    // "&Help" or F1 in the wizard.
    void helpRequested();

private:
    void CBUsePSMClick(bool checked);
    void applyFinish(bool undone);

    MainWindow& m_window;
    UserData& m_user;
    SubjectController& m_subjects;
    UserPrompts& m_prompts;
    WindowRunner m_runner;
    StorageSetupWindow::FolderPicker m_picker;
};

} // namespace tessaro
