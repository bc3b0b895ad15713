/*
 * Builds the per-user stores from the paths in DataFiles and works out from them whether storage
 * management can be used. The state of a session combines that readiness with the session's own
 * switch.
 */
#include "core/startup/userdata.h"

#include "core/startup/sessionsettingsrec.h"

#include <QFileInfo>

namespace tessaro {

UserData::UserData(const DataFiles& files)
    : m_files(files)
    , m_settings(files.userSettings, files.overallSettings)
    , m_mainFolder(files.mainFolder)
    , m_subjects(files.subjects)
    , m_picPrefixes(AffixKind::Prefix, files.picPrefix)
    , m_picSuffixes(AffixKind::Suffix, files.picSuffix)
    , m_viewing(files.viewingSettings) {}

bool UserData::storageReady() const {
    const QString folder = m_mainFolder.folder();
    return m_settings.record().storageSetUp() && !folder.isEmpty() && QFileInfo(folder).isDir();
}

// With storage ready and usePSM false this gives on = false and switchedOff = true; with storage
// not ready and usePSM false both are false.
StorageUse UserData::storageUse(const SessionSettingsRec& session) const {
    return {.on = session.usePSM, .switchedOff = storageReady() && !session.usePSM};
}

} // namespace tessaro
