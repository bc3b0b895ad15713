#pragma once

class QDialog;
class QDialogButtonBox;

namespace tessaro {

// The "OK" and "Cancel" buttons of a dialog in the run's language, accepting and rejecting it.
QDialogButtonBox* okCancelButtons(QDialog* dialog);

} // namespace tessaro
