#pragma once

#include "core/editing/findreplacemodel.h"

#include <QDialog>
#include <QTextCursor>
#include <QTimer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tessaro {

class UserPrompts;
class UserSettings;

// The modal window that finds a string of characters in the free texts of the selected pictures
// and replaces it, one by one or all at once, or lets a line be edited in place. Apply accepts
// the changed lines; Cancel and Escape leave the pictures as they were.
class FindReplaceWindow : public QDialog {
    Q_OBJECT
public:
    FindReplaceWindow(QList<RFreeText> lines, UserSettings& settings, UserPrompts& prompts,
                      QWidget* parent = nullptr);

    const QList<RFreeText>& lines() const { return m_model.lines(); }
    // The line the one-line editor is open on, -1 while it is closed.
    int editedLine() const { return m_editedLine; }

    void accept() override;
    void reject() override;

    QTextEdit* MemoFreeText;
    QLineEdit* EdFind;
    QLineEdit* EdReplace;
    QPushButton* BtnFind;
    QPushButton* BtnReplaceAll;
    QPushButton* BtnReplaceOne;
    QPushButton* BtnEditMode;
    QPushButton* BtnApply;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
    QCheckBox* CBIgnoreCase;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    // The one-line editor over the current line.
    QLineEdit* EdLine;
    // "Replace ?" beside the occurrence being visited.
    QFrame* PanelReplace;
    QPushButton* BtnYes;
    QPushButton* BtnNo;
    QPushButton* BtnStop;
    QPushButton* BtnAll;

signals:
    // "&Help" or F1: the window's help topic is wanted.
    void helpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Answer { Yes, No, Cancel, All };

    void buildQuestion();
    void connectControls();
    void BtnFindClick();
    void startReplace(bool askEach);
    void answer(Answer given);
    // Selects the occurrence in the list and brings it into sight.
    QTextCursor selectOccurrence(int index);
    void showOccurrence();
    void finishReplace();
    // The list with the occurrences drawn in the colours of their state.
    void render();
    void openEditor(int line);
    void closeEditor(bool keep);
    bool editorKey(const QKeyEvent& key);
    void guardField(QLineEdit& field);
    void setReplaceControls(bool on);
    void setWalking(bool walking);
    int currentLine() const;

    FindReplaceModel m_model;
    UserSettings& m_settings;
    UserPrompts& m_prompts;
    QTimer m_messageTimer;
    bool m_coloured = false;
    int m_editedLine = -1;
};

using TForm11 = FindReplaceWindow;

} // namespace tessaro
