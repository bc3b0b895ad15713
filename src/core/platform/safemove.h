#pragma once

#include <QString>

#include <functional>

namespace tessaro {

// The steps of a move across file systems, in their order.
enum class MoveStep {
    PartMade, // the copy's part file exists, empty
    Copied,   // the part file holds the whole copy, on the disk
    Placed,   // the copy has its name; the source is still there
};

// What the caller of a move hears of a copy across file systems; either member may be empty.
struct MoveWatch {
    // Before the copy's part file is made, with its path: false stops the move before anything
    // is made (so that a caller can enter the part file in a journal first).
    std::function<bool(const QString& part)> beforePart{};
    // After each step.
    std::function<void(MoveStep step)> after{};
};

// Moves the file `from` to the path `to` and never replaces a file that is there, not even one
// that appears while the move runs. Within one file system this is a single rename. Across file
// systems the file is copied into the target folder under a hidden part name, flushed to disk,
// given its name and only then removed at its source. A failure leaves the source as it was and
// nothing at the target; `error`, when given, then receives the system's text.
bool moveNoReplace(const QString& from, const QString& to, QString* error = nullptr,
                   const MoveWatch& watch = {});

} // namespace tessaro
