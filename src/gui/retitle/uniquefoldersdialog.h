#pragma once

#include "core/retitle/uniquefolders.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessaro {

class FolderChooser;
class UserPrompts;

// "Folders (and their subfolders) that will be checked to qualify new picture titles to be
// unique": the check list of "FolderUnique.dat". OK writes the list as it stands and hands it to
// the store; Cancel and Escape leave both the file and the store as they were.
class UniqueFoldersDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the entries the store holds.
    UniqueFoldersDialog(UniqueFolders& store, const FolderChooser& chooser, UserPrompts& prompts,
                        QWidget* parent = nullptr);

    // Reads the file into the store and shows it; a failure is shown as an error and gives false.
    bool load();
    // Reads the file and lets the user edit the list modally; true when the changes were made
    // permanent. When the file cannot be read the error is shown and the dialog never opens.
    bool edit();

    // Writes the list; a failure is shown as an error and the dialog stays open.
    void accept() override;

signals:
    // F1: the dialog's help topic.
    void helpRequested();

private:
    void showEntries();
    void BtnAddFolderClick();
    void BtnRemoveClick();
    void itemChanged(QListWidgetItem* item);
    void changed();

    UniqueFolders& m_store;
    UniqueFolders m_list; // the entries as edited
    const FolderChooser& m_chooser;
    UserPrompts& m_prompts;
    QListWidget* CLBFolders;
    QPushButton* BtnAddFolder;
    QPushButton* BtnRemove;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
};

// The error shown for a chosen folder the list file cannot hold as it is: a path longer in UTF-8
// than a record's field.
QString FolderNotStorableText(const QString& folder);

} // namespace tessaro
