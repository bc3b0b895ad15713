// The keys of the free-text field and what entering it does.

#include "core/editing/wordmove.h"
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

bool withCtrl(const QKeyEvent& key, int code) {
    return key.key() == code && key.modifiers().testFlag(Qt::ControlModifier) &&
           !key.modifiers().testFlag(Qt::AltModifier);
}

TextSelection selectionOf(const QLineEdit& field) {
    if (!field.hasSelectedText())
        return {field.cursorPosition(), 0};
    return {field.selectionStart(), int(field.selectedText().size())};
}

} // namespace

bool Stage2Controller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_column.TitleEd || !m_editor.editing())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        recaption();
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
    else if (withCtrl(key, Qt::Key_U) || withCtrl(key, Qt::Key_L))
        changeInitialCase(key.key() == Qt::Key_U);
    else if (alt && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right))
        moveWord(key.key() == Qt::Key_Right);
    else if (key.key() == Qt::Key_Up && m_editor.mode() == EditMode::All)
        GoBack();
    else if (key.key() == Qt::Key_F4) {
        if (!field->text().trimmed().isEmpty())
            FillPnlHist(false);
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        enter(key.modifiers());
    else if (key.key() == Qt::Key_Down) {
        m_savedSelection = selectionOf(*field);
        if (marked)
            field->setCursorPosition(0);
        else if (m_column.PnlHist->isVisible())
            m_column.PnlHist->REHist->stepDown();
        else
            m_column.StringsRE->stepDown();
    } else
        return false;
    return true;
}

// The keys that edit: true when the key was used.
bool Stage2Controller::TitleEdKeyPress(const QKeyEvent& key) {
    QLineEdit* field = m_column.TitleEd;
    if (m_editor.markShown()) {
        // The mark text comes back by itself; typing starts at its beginning.
        if (!key.text().isEmpty())
            field->setCursorPosition(0);
        return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    }
    const int caret = field->cursorPosition();
    if (key.key() == Qt::Key_Backspace && key.modifiers().testFlag(Qt::ControlModifier)) {
        removeWordBeforeCaret();
    } else if (key.key() == Qt::Key_Tab) {
        field->setCursorPosition(WordJumpPosition(field->text(), caret, WordDirection::Forward));
    } else if (key.key() == Qt::Key_Backtab) {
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
    const TextSelection words = WordSelectionRange(field->text(), current.start, current.length);
    field->setSelection(words.start, words.length);
    TitleEdChange();
}

void Stage2Controller::showUndo(const std::optional<QString>& text) {
    if (!text) {
        m_prompts.errorSound();
        return;
    }
    setField(*text, int(text->size()));
}

void Stage2Controller::changeInitialCase(bool upper) {
    if (m_editor.markShown())
        return;
    QLineEdit* field = m_column.TitleEd;
    const int caret = field->cursorPosition();
    setField(
        ChangeInitialCase(field->text(), upper ? InitialCase::Upper : InitialCase::Lower, caret),
        caret);
}

// Alt+Left and Alt+Right: the word at the caret changes places with its neighbour.
void Stage2Controller::moveWord(bool forward) {
    QLineEdit* field = m_column.TitleEd;
    if (m_editor.markShown() || !field->text().contains(u' '))
        return;
    const ResRemoveWord moved =
        ReinsertWord(RemoveWordAt(field->text(), field->cursorPosition()),
                     forward ? WordDirection::Forward : WordDirection::Backward);
    setField(moved.Title, moved.NewPosition);
}

// Ctrl+Backspace: the word at the caret goes with one blank.
void Stage2Controller::removeWordBeforeCaret() {
    QLineEdit* field = m_column.TitleEd;
    const int caret = PreviousWordEnd(field->cursorPosition(), field->text());
    setField(RemoveWordAt(field->text(), field->cursorPosition()).Title, caret);
}

} // namespace tessaro
