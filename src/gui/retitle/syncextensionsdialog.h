#pragma once

#include "core/retitle/syncextensions.h"

#include <QDialog>
#include <QStringListModel>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessaro {

class UserPrompts;

// "Maintain list of Extensions to be synchronized": the check list of "SyncExt.dat" with a field
// to type new extensions into. OK writes the list as it stands and hands it to the store; Cancel
// and Escape leave both the file and the store as they were.
class SyncExtensionsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFieldLength = 30;

    // Shows the entries the store holds.
    SyncExtensionsDialog(SyncExtensions& store, UserPrompts& prompts, QWidget* parent = nullptr);

    // Reads the file into the store and shows it; a failure is shown as an error and gives false.
    bool load();
    // Reads the file and lets the user edit the list modally; true when the changes were made
    // permanent. When the file cannot be read the error is shown and the dialog never opens.
    bool edit();

    // Writes the list; a failure is shown as an error and the dialog stays open.
    void accept() override;

signals:
    // "Help" or F1: the dialog's help topic.
    void helpRequested();

private:
    void offerSuggestions();
    void showEntries();
    void guardField();
    void BtnAddClick();
    void BtnRemoveClick();
    void itemChanged(QListWidgetItem* item);

    SyncExtensions& m_store;
    SyncExtensions m_list; // the entries as edited
    UserPrompts& m_prompts;
    QLineEdit* LEExtension;
    QPushButton* BtnAdd;
    QListWidget* CLBExtensions;
    QPushButton* BtnRemove;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
    QStringListModel m_suggestions; // the common extensions not listed yet
};

} // namespace tessaro
