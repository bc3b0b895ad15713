#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tessaro {

class SelectionStrings;
class UserPrompts;

// The modal window that maintains the selection strings: add strings (20 at most, no exact
// duplicates), remove the highlighted ones, check or uncheck them. OK makes the list permanent;
// Cancel and Escape leave the strings as they were.
class SelectionStringsWindow : public QDialog {
    Q_OBJECT
public:
    SelectionStringsWindow(SelectionStrings& strings, UserPrompts& prompts,
                           QWidget* parent = nullptr);

    void accept() override;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();

private:
    void BtnAddClick();
    void BtnRemoveClick();
    void addItem(const QString& text, bool checked);
    void updateControls();

    SelectionStrings& m_strings;
    UserPrompts& m_prompts;
    QListWidget* CLBStrings;
    QLineEdit* EdNewString;
    QPushButton* BtnAdd;
    QPushButton* BtnRemove;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
};

using TForm7 = SelectionStringsWindow;

} // namespace tessaro
