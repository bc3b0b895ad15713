#pragma once

#include <QString>

namespace tessaro {

// The user's storage settings: the main folder of the storage tree and the fields of the user
// settings record that shape the tree and its "Date taken" folders.
struct StorageSettings {
    QString mainFolder;
    int dateLevels = 0;      // 0 = not set up, 1 = Date taken, 2 = Year/..., 3 = Year/Month/...
    int subjectPosition = 0; // 0 = no subject level, else the level the subject takes (1 = top)
    bool subjectOptional = false;
    bool subjectWarning = false;
    bool promptDescription = true;
    int midnightShift = 0; // hours
    bool addDayName = false;
    bool abbreviateDayName = false;

    bool operator==(const StorageSettings&) const = default;
};

} // namespace tessaro
