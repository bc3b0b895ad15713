#pragma once

#include <QString>

class QWidget;

namespace tessaro {

// Gives every control of a window that takes the focus and has no name of its own (its caption,
// or a label beside it in the same panel) the name a screen reader says when it is reached: the
// text of the label that is its buddy anywhere in the window, else its hint, else the text it
// shows while empty. A name taken from a hint follows the hint when it changes, and controls
// added to the window later are named when it shows.
void nameControls(QWidget& window);

// Names a control after the caption that tells what it is for, when that caption is not a label
// (the check box that switches on the drop-down beside it).
void nameAfter(QWidget& control, const QString& caption);

} // namespace tessaro
