#pragma once

#include "core/dictionary/dictionaries.h"

#include <QGroupBox>

class QRadioButton;

namespace tessaro {

// "Add to or Replace current dictionary": whether a build adds to the static dictionary or
// starts it anew.
class BuildChoiceBox : public QGroupBox {
    Q_OBJECT
public:
    BuildChoiceBox(DicMode mode, QWidget* parent);

    // Add or Replace.
    DicMode mode() const;

    QRadioButton* RBAdd;
    QRadioButton* RBReplace;
};

} // namespace tessaro
