#include "gui/shell/okcancelbuttons.h"

#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tessaro {

QDialogButtonBox* okCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(messageBoxTexts().ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(text(8, "&Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace tessaro
