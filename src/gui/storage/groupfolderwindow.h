#pragma once

#include "core/storage/groupfolderplan.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessaro {

class UserPrompts;

// The modal window that creates a group folder: one storage folder for a period of days, with the
// levels above it that are missing. The user picks the first and last date, a subject when the
// scheme has a subject level, and a description; "&Show folder structure" shows the folders of
// the plan (existing ones and the ones to be created), "&Create folder structure" makes them and
// "&Undo folder creation" removes them again. Closing with a plan that was not created asks first.
class GroupFolderWindow : public QDialog {
    Q_OBJECT
public:
    // subjects: the main window's subject list. While the main window edits pictures in Stage 2
    // subjects can only be added, and the subject button says so.
    GroupFolderWindow(const GroupFolderSettings& settings, const QStringList& subjects,
                      bool stage2Editing, UserPrompts& prompts, QWidget* parent = nullptr);

    // Offers the subjects again; the chosen one stays chosen while it is offered.
    void setSubjects(const QStringList& subjects);

    QLabel* LblPSM;
    QLabel* LblScheme;
    QLabel* LblDateFrom;
    QDateEdit* DPDateFrom;
    QLabel* LblDateTo;
    QDateEdit* DPDateTo;
    QLabel* LblDays;
    QLabel* LblSubject;
    QComboBox* CBSubject;
    QPushButton* BtnMaintSubj;
    QLabel* LblFolderDesc;
    QLineEdit* LEFolderDesc;
    QLabel* LblTV;
    QTreeWidget* TV;
    QLabel* ImToCreate;
    QLabel* LblToCreate;
    QLabel* ImExisting;
    QLabel* LblExisting;
    QPushButton* BtnShow;
    QPushButton* BtnCreate;
    QPushButton* BtnUndo;
    QPushButton* BtnClose;
    QPushButton* BtnDone;
    QPushButton* BtnHelp;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();
    // "&New/Edit" or "&New": the subjects are to be maintained.
    void subjectMaintenanceRequested();

public slots:
    // Close, Done and Escape: a plan that was shown but not created is given up only when the
    // user agrees.
    void reject() override;

private:
    void buildLayout();
    void connectControls();
    // A date, the subject or the description changed: the plan has to be shown again.
    void inputChanged();
    void BtnShowClick();
    void BtnCreateClick();
    void BtnUndoClick();
    GroupFolderChoice choice() const;
    void showDates(QDate first, QDate last);
    void showNodes(const QList<GroupFolderNode>& nodes);
    QTreeWidgetItem* nodeOf(const QString& folder) const;
    void markExisting(const QString& folder);

    GroupFolderSettings m_settings;
    UserPrompts& m_prompts;
    QList<QTreeWidgetItem*> m_nodes; // the tree's items, the main folder first
    QStringList m_toCreate;
    QStringList m_made; // the folders created, for undoing
};

using TForm18 = GroupFolderWindow;

} // namespace tessaro
