#pragma once

#include <QString>
#include <QStyle>
#include <QWidget>

namespace tessaro {

// Small helpers that build the window's controls alike: every control carries its member name
// as its object name, so tests and the menus find it.

template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A flat button with a standard icon and a tool tip.
template <class Button>
Button* iconButton(const char* name, QStyle::StandardPixmap icon, const QString& hint,
                   QWidget* parent) {
    auto* button = named(new Button(parent), name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

} // namespace tessaro
