/*
 * Writes the cleaned text back into a name field and tells the user, but only when something was
 * removed.
 */
#include "gui/shell/namefield.h"

#include "core/editing/illegalchars.h"

#include <QLineEdit>

namespace tessaro {

void GuardNameField(QLineEdit& field, UserPrompts& prompts) {
    const IllegalCharGuardResult guarded = IllegalCharGuard(field.text(), field.cursorPosition());
    if (guarded.removed) {
        field.setText(guarded.text);
        // setText leaves the caret at the end, so it is put back afterwards.
        field.setCursorPosition(guarded.caret);
        ShowIllegalChar(prompts);
    }
}

} // namespace tessaro
