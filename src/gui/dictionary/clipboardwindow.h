#pragma once

#include "core/dictionary/dictionaries.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace tessaro {

class BuildChoiceBox;
class UserPrompts;

// The modal window whose text becomes part of the static dictionary: pasted or typed text, lines
// loaded from private dictionaries and saved into one, and whether to add to the static
// dictionary or replace it. "&Make dictionary" and "&Save Clipboard into" need at least one line.
class ClipboardWindow : public QDialog {
    Q_OBJECT
public:
    // File choosers starting in the private folder: several text files to load, one to save into
    // (empty when the user cancels).
    using OpenDialog = std::function<QStringList(const QString& folder)>;
    using SaveDialog = std::function<QString(const QString& folder)>;

    ClipboardWindow(DicMode mode, QString privateFolder, UserPrompts& prompts, OpenDialog open,
                    SaveDialog save, QWidget* parent = nullptr);

    QStringList lines() const;
    DicMode mode() const;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();

private:
    void BtnLoadClick();
    void BtnSaveClick();
    void updateControls();

    QString m_privateFolder;
    UserPrompts& m_prompts;
    OpenDialog m_open;
    SaveDialog m_save;
    QString m_loadedName; // the private dictionary loaded last
    bool m_saved = false; // the text is as it was saved
    QPlainTextEdit* MemoClipboard;
    BuildChoiceBox* RGAddReplace;
    QPushButton* BtnLoad;
    QPushButton* BtnSave;
    QPushButton* BtnMakeDictionary;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
};

using TForm25 = ClipboardWindow;

// The desktop's file choosers for text files, owned by owner.
ClipboardWindow::OpenDialog systemOpenTextFiles(QWidget* owner);
ClipboardWindow::SaveDialog systemSaveTextFile(QWidget* owner);

} // namespace tessaro
