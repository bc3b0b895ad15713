#pragma once

#include "core/startup/sessionend.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace tessaro {

struct Theme;

// "Are you done with this folder?": the confirmation before a session ends, with the action on
// the active dictionary and, once no picture is left, the choice to remove the emptied folder.
// Yes accepts; No, Escape and the lack of a close button leave the session as it is.
class SessionEndWindow : public QDialog {
    Q_OBJECT
public:
    SessionEndWindow(const SessionEndForm& form, const Theme& theme, QWidget* parent = nullptr);

    SessionEndAnswer answer() const;

    QLabel* LblTop;
    QButtonGroup* RGActDic;
    QCheckBox* CBRemoveFolder;
    QPushButton* BtnYes;
    QPushButton* BtnNo;
    QPushButton* BtnHelp;

signals:
    // "&Help" or F1: the window's help page.
    void helpRequested();
    // The user changed "Remove source folder".
    void removeFolderChosen(bool on);

private:
    QWidget* buildTop(const SessionEndForm& form, const Theme& theme);
    QWidget* buildWarning();
    QWidget* buildActions(ActiveDicAction action);
    void buildRemoveFolder(const SessionEndForm& form);
    QWidget* buildButtons(const SessionEndForm& form, const Theme& theme);
    void placeOverOwner();
};

using TForm8 = SessionEndWindow;

// The hint of "Remove source folder": why the folder can or cannot be removed.
QString RemoveFolderHint(const QString& folder, bool removable);

} // namespace tessaro
