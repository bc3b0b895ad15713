// The keys of the free-text field and what entering it does.

#include "core/editing/wordkeys.h"
#include "core/shell/userprompts.h"
#include "gui/dictionary/contextpanel.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/stage2controller.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tessaro {
namespace {

// Alt is ruled out because Windows reports AltGr as Ctrl+Alt; without this test a character typed
// with AltGr could run a command instead of reaching the field. Shift is not looked at.
bool withCtrl(const QKeyEvent& key, int code) {
    return key.key() == code && key.modifiers().testFlag(Qt::ControlModifier) &&
           !key.modifiers().testFlag(Qt::AltModifier);
}

// QLineEdit reports a selection start of -1 when nothing is selected, so the caret then stands in
// with length 0. A caret at 4 without a selection gives {4, 0}.
TextSelection selectionOf(const QLineEdit& field) {
    if (!field.hasSelectedText())
        return {field.cursorPosition(), 0};
    return {field.selectionStart(), int(field.selectedText().size())};
}

} // namespace

// Returning true keeps a key from the field; false lets QLineEdit handle it, which is how ordinary
// typing gets through. Outside editing the filter leaves the field's events alone.
bool Stage2Controller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_column.TitleEd || !m_editor.editing())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        recaption();
        // A start of -1 means nothing was saved. The saved selection is put back once and then
        // cleared, so a later focus change does not bring back an old one.
        if (m_savedSelection.start >= 0)
            m_column.TitleEd->setSelection(m_savedSelection.start, m_savedSelection.length);
        m_savedSelection = {-1, 0};
        m_column.PnlHist->hidePanel();
        offerEditingHelp();
    } else if (event->type() == QEvent::KeyPress) {
        // A key arriving while another is handled is dropped.
        if (m_keyBusy)
            return true;
        m_keyBusy = true;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The commands come first, and a key they use never reaches TitleEdKeyPress.
        const bool used = TitleEdKeyDown(key) || TitleEdKeyPress(key);
        m_keyBusy = false;
        return used;
    }
    return QObject::eventFilter(watched, event);
}

// The keys that command: true when the key was used.
bool Stage2Controller::TitleEdKeyDown(const QKeyEvent& key) {
    const bool marked = m_editor.markShown();
    QLineEdit* field = m_column.TitleEd;
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    if (withCtrl(key, Qt::Key_S))
        selectWords();
    else if (withCtrl(key, Qt::Key_Z))
        showUndo(m_editor.undo());
    else if (withCtrl(key, Qt::Key_Y))
        showUndo(m_editor.redo());
    else if (withCtrl(key, Qt::Key_U))
        applyWordKey(WordKey::UpperInitial);
    else if (withCtrl(key, Qt::Key_L))
        applyWordKey(WordKey::LowerInitial);
    else if (alt && key.key() == Qt::Key_Left)
        applyWordKey(WordKey::MoveBackward);
    else if (alt && key.key() == Qt::Key_Right)
        applyWordKey(WordKey::MoveForward);
    else if (key.key() == Qt::Key_Up && m_editor.mode() == EditMode::All)
        GoBack();
    else if (key.key() == Qt::Key_F4) {
        // F4 on a blank field is still used up, but opens no panel.
        if (!field->text().trimmed().isEmpty())
            FillPnlHist(false);
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        enter(key.modifiers());
    else if (key.key() == Qt::Key_Down) {
        // Saved before the step down may move the focus into a list; the FocusIn branch of
        // eventFilter restores it on the return.
        m_savedSelection = selectionOf(*field);
        if (marked)
            field->setCursorPosition(0);
        else if (m_column.PnlHist->isVisible())
            m_column.PnlHist->REHist->stepDown();
        else
            m_column.StringsRE->stepDown();
    } else
        return false;
    // Reached for each recognised key, even when its command changed nothing. This also keeps
    // Ctrl+Z and Ctrl+Y from QLineEdit's own undo history, which would compete with the editor's.
    return true;
}

// The keys that edit: true when the key was used.
bool Stage2Controller::TitleEdKeyPress(const QKeyEvent& key) {
    QLineEdit* field = m_column.TitleEd;
    if (m_editor.markShown()) {
        // The mark text comes back by itself; typing starts at its beginning.
        if (!key.text().isEmpty())
            field->setCursorPosition(0);
        // While the mark is shown only Tab and Shift+Tab are used up; other keys go on to the
        // field.
        return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    }
    const int caret = field->cursorPosition();
    if (key.key() == Qt::Key_Backspace && key.modifiers().testFlag(Qt::ControlModifier)) {
        applyWordKey(WordKey::RemoveWord);
    } else if (key.key() == Qt::Key_Tab) {
        // Using up Tab here stops Qt from moving the focus to the next control.
        field->setCursorPosition(WordJumpPosition(field->text(), caret, WordDirection::Forward));
    } else if (key.key() == Qt::Key_Backtab) {
        // Shift+Tab leaves the field only from its very beginning, and only while the subject box
        // is visible; elsewhere it jumps back within the text.
        if (caret == 0 && m_column.PanelStage2Subject->isVisible())
            m_column.CBSubject2->setFocus();
        else
            field->setCursorPosition(
                WordJumpPosition(field->text(), caret, WordDirection::Backward));
    } else {
        return false;
    }
    return true;
}

// Ctrl+S: the word at the caret, then one more word to the left with every press; its
// completions follow.
void Stage2Controller::selectWords() {
    QLineEdit* field = m_column.TitleEd;
    const TextSelection current = selectionOf(*field);
    // Passing in the present selection is what lets repeated presses grow it; the first press
    // starts from length 0.
    const TextSelection words = WordSelectionRange(field->text(), current.start, current.length);
    field->setSelection(words.start, words.length);
    // Selecting does not change the text, so QLineEdit sends no change signal and the handler has
    // to be called directly.
    TitleEdChange();
}

void Stage2Controller::showUndo(const std::optional<QString>& text) {
    // No value means there is no step to take. An empty string is a real step and empties the
    // field.
    if (!text) {
        m_prompts.errorSound();
        return;
    }
    setField(*text, int(text->size()));
}

// Ctrl+U, Ctrl+L, Alt+Left, Alt+Right and Ctrl+Backspace change the word at the caret.
void Stage2Controller::applyWordKey(WordKey key) {
    if (m_editor.markShown())
        return;
    QLineEdit* field = m_column.TitleEd;
    // Without a result the field keeps its text and caret, and no sound is given.
    if (const auto edited = ApplyWordKey(key, field->text(), field->cursorPosition()))
        setField(edited->text, edited->caret);
}

} // namespace tessaro
