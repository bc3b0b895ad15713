#pragma once

#include "core/io/recordliststore.h"
#include "core/shell/userprompts.h"

#include <QList>
#include <QString>

class QListWidget;
class QPushButton;
class QWidget;

namespace tessaro {

// The controls and steps the list dialogs of the Retitle menu share: a check list that mirrors a
// stored list entry by entry, and buttons that Enter never presses unasked.

// A check list in which several items can be selected at once.
QListWidget* checkList(const char* name, QWidget* parent);

// Appends an item with a check box.
void addCheckItem(QListWidget& list, const QString& text, bool checked);

// Deletes the selected items and gives their rows.
QList<int> takeSelectedRows(QListWidget& list);

// Keeps the button enabled exactly while items of the list are selected.
void enableWhileSelected(QPushButton* button, QListWidget* list);

// A push button with its member name as object name and a tool tip; it never becomes the
// dialog's default button.
QPushButton* listButton(const char* name, const QString& caption, const QString& hint,
                        QWidget* parent);

// Reads or writes a stored list; a failure is shown as an error with the system's text.
template <class Rec>
bool runReported(RecordListStore<Rec>& store, bool (RecordListStore<Rec>::*operation)(),
                 UserPrompts& prompts) {
    if ((store.*operation)())
        return true;
    prompts.ask(PromptKind::Error, store.errorString(), PromptButton::Ok);
    return false;
}

} // namespace tessaro
