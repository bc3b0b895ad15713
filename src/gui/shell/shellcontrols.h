#pragma once

#include "gui/shell/toolicons.h"

#include <QLabel>
#include <QString>
#include <QStyle>
#include <QTableWidgetItem>
#include <QWidget>

namespace tessaro {

// Small helpers that build the window's controls alike: every control carries its member name
// as its object name, so tests and the menus find it.

template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A label that captions a control: its access key moves to the control, and screen readers say
// it as the control's name.
inline QLabel* captionOf(QWidget* control, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}

// A flat button with one of the program's pictures and a tool tip.
template <class Button>
Button* iconButton(const char* name, ToolIcon icon, const QString& hint, QWidget* parent) {
    auto* button = named(new Button(parent), name);
    button->setIcon(toolIcon(icon));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

// A table cell the user can select but not edit.
inline QTableWidgetItem* shownCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A push button of a dialog that Enter presses only when it is the dialog's default.
template <class Button>
Button* dialogButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = named(new Button(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

} // namespace tessaro
