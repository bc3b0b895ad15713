#pragma once

#include "core/storage/storagesettings.h"

#include <QString>

namespace tessaro {

class UserData;

// The user's storage settings as the main folder file and the user settings record hold them.
StorageSettings StoredStorageSettings(const UserData& user);

// Puts the settings into the main folder and the user settings record and rewrites both files.
// On failure gives the reason in error; what was written stays written.
bool StoreStorageSettings(UserData& user, const StorageSettings& settings, QString& error);

} // namespace tessaro
