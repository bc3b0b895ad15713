#pragma once

#include <functional>

class QLineEdit;

namespace tessaro {

// Limits a one-line field to what a record field of `capacity` bytes holds: typing and pasting
// stop at that many bytes of UTF-8, cut between two characters, as a maximum length cuts
// characters. `refused` (the error sound) is called whenever something typed or pasted was cut.
void limitToFieldBytes(QLineEdit& field, int capacity, std::function<void()> refused = {});

} // namespace tessaro
