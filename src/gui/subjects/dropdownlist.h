#pragma once

#include <QComboBox>

namespace tessaro {

// A pick-only list that is seen only while it is dropped down: it hides again when its list
// closes, whether an item was chosen or not, and when it loses the focus.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent = nullptr);

    // Shows the list over the given area of its parent and drops it down.
    void dropDownOver(const QRect& area);
    void hidePopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tessaro
