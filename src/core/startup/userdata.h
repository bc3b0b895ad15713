#pragma once

#include "core/startup/datafiles.h"
#include "core/startup/mainfolder.h"
#include "core/startup/storageuse.h"
#include "core/startup/usersettings.h"
#include "core/startup/viewingsettings.h"
#include "core/subjects/picaffixlist.h"
#include "core/subjects/subjectstore.h"

namespace tessaro {

struct SessionSettingsRec;

// The per-user data that outlives sessions: the files of the data folder, the user's settings,
// the storage tree's main folder, the subjects, the remembered picture prefixes and suffixes
// and the choices for seeing pictures. Made by the
// start sequence.
class UserData {
public:
    explicit UserData(const DataFiles& files);

    const DataFiles& files() const { return m_files; }
    UserSettings& settings() { return m_settings; }
    const UserSettings& settings() const { return m_settings; }
    MainFolder& mainFolder() { return m_mainFolder; }
    const MainFolder& mainFolder() const { return m_mainFolder; }
    SubjectStore& subjects() { return m_subjects; }
    const SubjectStore& subjects() const { return m_subjects; }
    PicAffixList& picPrefixes() { return m_picPrefixes; }
    PicAffixList& picSuffixes() { return m_picSuffixes; }
    ViewingSettings& viewing() { return m_viewing; }

    // Storage management is set up and its main folder is there.
    bool storageReady() const;
    StorageUse storageUse(const SessionSettingsRec& session) const;

private:
    DataFiles m_files;
    UserSettings m_settings;
    MainFolder m_mainFolder;
    SubjectStore m_subjects;
    PicAffixList m_picPrefixes;
    PicAffixList m_picSuffixes;
    ViewingSettings m_viewing;
};

} // namespace tessaro
