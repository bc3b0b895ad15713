#pragma once

#include "core/editing/subjectmaintenance.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tessaro {

class DropDownList;
class SessionRows;
class SubjectStore;
class UserPrompts;

// The modal window where the user adds, renames and removes subjects, takes one from the name of
// the picture folder or recreates them from the folders of the storage tree. The session's
// pictures follow a renamed or removed subject at once. Once something changed, "D&one" stands
// where "Cl&ose" was; both close the window, as Escape does.
class SubjectMaintenanceWindow : public QDialog {
    Q_OBJECT
public:
    // mainFolder: the top of the storage tree, empty when none is set. While the main window
    // edits pictures in Stage 2, subjects can only be added.
    SubjectMaintenanceWindow(SubjectStore& subjects, SessionRows& rows, const QString& mainFolder,
                             bool stage2Editing, UserPrompts& prompts, QWidget* parent = nullptr);

    // A subject was added, renamed or removed.
    bool changed() const { return m_maintenance.changed(); }

    QTableWidget* SGSubject;
    QLabel* LblType;
    QLineEdit* LEType;
    DropDownList* CBSourceFolder;
    QPushButton* BtnAdd;
    QPushButton* BtnCancel;
    QPushButton* BtnEdit;
    QPushButton* BtnRemove;
    QPushButton* BtnCopy;
    QPushButton* BtnGetFolder;
    QPushButton* BtnRecreate;
    QPushButton* BtnClose;
    QPushButton* BtnDone;
    QPushButton* BtnHelp;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    void BtnAddClick();
    void BtnEditClick();
    void BtnCancelClick();
    void BtnRemoveClick();
    void BtnCopyClick();
    void BtnGetFolderClick();
    void BtnRecreateClick();
    void CBSourceFolderChosen(int index);
    void LETypeChange();
    // Lists the active subjects and selects the given one, else the one the edit box holds, else
    // the first.
    void fillGrid(qint32 select = -1);
    void setEditing(bool editing);
    // Something changed: the window now closes with "D&one".
    void showDone();
    void enableButtons();
    qint32 selectedNumber() const;
    QString selectedText() const;

    SubjectMaintenance m_maintenance;
    UserPrompts& m_prompts;
    QString m_mainFolder;
    bool m_stage2Editing;
    qint32 m_edited = -1; // the subject being renamed; -1 while adding
};

using TForm17 = SubjectMaintenanceWindow;

} // namespace tessaro
