/*
 * Enables a control on request, but an Operable one only while it has an operation.
 */
#include "gui/shell/commandcontrol.h"

namespace tessaro {

void setUsable(QWidget* control, bool on) {
    if (!control)
        return;
    const auto* command = dynamic_cast<const Operable*>(control);
    control->setEnabled(on && (!command || command->hasOperation()));
}

} // namespace tessaro
