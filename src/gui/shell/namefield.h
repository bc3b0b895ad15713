#pragma once

class QLineEdit;

namespace tessaro {

class UserPrompts;

// Takes every character a file or folder name cannot hold out of the field again at once, and
// tells the user when it did.
void GuardNameField(QLineEdit& field, UserPrompts& prompts);

} // namespace tessaro
