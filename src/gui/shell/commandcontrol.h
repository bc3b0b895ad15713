#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>

namespace tessaro {

// A control that runs an operation when used. The stages enable it only while an operation is
// connected to it, so a control whose operation the program does not have stays disabled.
class Operable {
public:
    virtual ~Operable() = default;
    virtual bool hasOperation() const = 0;
};

template <class Button> class Command : public Button, public Operable {
public:
    using Button::Button;

    bool hasOperation() const override {
        return this->isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
               this->isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::toggled));
    }
};

using CommandButton = Command<QPushButton>;
using CommandToolButton = Command<QToolButton>;
using CommandCheckBox = Command<QCheckBox>;

// Enables the control when on, unless it is a command control without an operation; a null
// control is left alone.
void setUsable(QWidget* control, bool on);

} // namespace tessaro
