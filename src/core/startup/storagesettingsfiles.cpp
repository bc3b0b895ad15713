/*
 * Carries storage settings between the StorageSettings value and the two places that keep them:
 * the folder path belongs to the main folder object, the other fields to the user settings record.
 * Storing changes both in memory first, then rewrites the main folder file and after it the
 * settings file.
 */
#include "core/startup/storagesettingsfiles.h"

#include "core/startup/userdata.h"

namespace tessaro {

StorageSettings StoredStorageSettings(const UserData& user) {
    const UserSettingsRec& rec = user.settings().record();
    return {.mainFolder = user.mainFolder().folder(),
            .dateLevels = rec.storageDateLevels,
            .subjectPosition = rec.subjectPosition,
            .subjectOptional = rec.subjectOptional,
            .subjectWarning = rec.subjectWarning,
            .promptDescription = rec.promptNewFolderDescription,
            .midnightShift = rec.midnightShift,
            .addDayName = rec.dayNameInDateFolders,
            .abbreviateDayName = rec.abbreviateDayNameInDateFolders};
}

bool StoreStorageSettings(UserData& user, const StorageSettings& settings, QString& error) {
    // A reference, not a copy: the assignments change the record that UserData holds, so its
    // readers see the new values even if a write below fails.
    UserSettingsRec& rec = user.settings().record();
    rec.storageDateLevels = settings.dateLevels;
    rec.subjectPosition = settings.subjectPosition;
    rec.subjectOptional = settings.subjectOptional;
    rec.subjectWarning = settings.subjectWarning;
    rec.promptNewFolderDescription = settings.promptDescription;
    rec.midnightShift = settings.midnightShift;
    rec.dayNameInDateFolders = settings.addDayName;
    rec.abbreviateDayNameInDateFolders = settings.abbreviateDayName;
    user.mainFolder().setFolder(settings.mainFolder);
    // If this write fails, the settings file is left as it was, and a later UpdateFPSM would still
    // write the new fields.
    if (!user.mainFolder().UpdateFMainFolder()) {
        error = user.mainFolder().errorString();
        return false;
    }
    if (!user.settings().UpdateFPSM()) {
        error = user.settings().errorString();
        return false;
    }
    return true;
}

} // namespace tessaro
