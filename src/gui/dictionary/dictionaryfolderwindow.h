#pragma once

#include "core/dictionary/dictionaries.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tessaro {

class BuildChoiceBox;
class UserPrompts;

// The modal window that picks the folder to build the static dictionary from, whether to add to
// it or replace it, and whether subfolders are read. "&Make dictionary" is usable only while the
// chosen folder exists; a network path is refused. Cancel and Escape close it without building.
class DictionaryFolderWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the system's folder chooser with the title, starting at the folder; empty when the
    // user cancels.
    using FolderDialog = std::function<QString(const QString& title, const QString& start)>;

    DictionaryFolderWindow(const QString& folder, DicMode mode, UserPrompts& prompts,
                           FolderDialog dialog, QWidget* parent = nullptr);

    QString folder() const { return m_folder; }
    DicMode mode() const;
    bool includeSubfolders() const;

    void accept() override;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BtnBrowseClick();
    void setFolder(const QString& folder);
    void showFolder();

    UserPrompts& m_prompts;
    FolderDialog m_dialog;
    QString m_folder;
    BuildChoiceBox* RGAddReplace;
    QCheckBox* CBSubfolders;
    QLabel* LblFolder;
    QPushButton* BtnBrowse;
    QPushButton* BtnMakeDictionary;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
};

using TForm2 = DictionaryFolderWindow;

// The folder chooser of the desktop, owned by owner, file-system folders only.
DictionaryFolderWindow::FolderDialog systemStartingFolderDialog(QWidget* owner);

} // namespace tessaro
