/*
 * Offers the choice between Add and Replace as two radio buttons, with the mode passed in checked
 * at the start. mode() reads the buttons afresh at each call.
 */
#include "gui/dictionary/buildchoicebox.h"

#include "core/shell/language.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaro {

BuildChoiceBox::BuildChoiceBox(DicMode mode, QWidget* parent)
    : QGroupBox(text(951, "Add to or Replace current dictionary"), parent)
    , RBAdd(new QRadioButton(text(952, "&Add to"), this))
    , RBReplace(new QRadioButton(text(953, "&Replace"), this)) {
    setObjectName(QStringLiteral("RGAddReplace"));
    RBAdd->setObjectName(QStringLiteral("RBAdd"));
    RBReplace->setObjectName(QStringLiteral("RBReplace"));
    (mode == DicMode::Replace ? RBReplace : RBAdd)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RBAdd);
    layout->addWidget(RBReplace);
}

DicMode BuildChoiceBox::mode() const {
    // Both buttons have the box as parent, so Qt keeps them exclusive: Replace unchecked means
    // Add.
    return RBReplace->isChecked() ? DicMode::Replace : DicMode::Add;
}

} // namespace tessaro
