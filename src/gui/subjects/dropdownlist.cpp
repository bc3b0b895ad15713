/*
 * Ties the visibility of a combo box to its popup: dropDownOver places and shows the box before
 * opening the list, and two overrides hide it again.
 */
#include "gui/subjects/dropdownlist.h"

#include <QAbstractItemView>
#include <QFocusEvent>

namespace tessaro {

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    hide();
}

void DropDownList::dropDownOver(const QRect& area) {
    setGeometry(area);
    show();
    // Puts the box above the sibling widget whose area it covers.
    raise();
    setFocus();
    showPopup();
}

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    hide();
}

void DropDownList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Dropping the list down moves the focus into it.
    if (!view()->isVisible())
        hide();
}

} // namespace tessaro
