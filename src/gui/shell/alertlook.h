#pragma once

#include <QColor>

class QWidget;

namespace tessaro {

// The red of a warning, as dark or light as the background under it needs to be readable.
QColor alertInk(const QColor& background);

// Gives a label the warning red over the colour of its window, or takes it away again; the
// label keeps no other colour of its own, so it follows the desktop's palette.
void setAlertLook(QWidget& label, bool alert);

} // namespace tessaro
