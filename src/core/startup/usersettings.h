#pragma once

#include "core/startup/overallsettingsrec.h"
#include "core/startup/usersettingsrec.h"

#include <QString>

namespace tessaro {

// The user settings record "PSMSet.dat", seeded from the installed overall settings record
// "TessOverallSet.dat" on the first start and upgraded when a newer version opens it.
class UserSettings {
public:
    UserSettings(QString userPath, QString overallPath);

    // Facts of this run that the record depends on.
    struct StartFacts {
        int localLanguage = SharedUserSettings::kLanguageEnglish; // from the system locale
        int screenWidth = 0;
        QString programVersion;
    };

    // Reads the overall settings record.
    bool InitFOVerall();
    // Opens or creates "PSMSet.dat", runs the version and language check and writes it back.
    bool InitFPSM(const StartFacts& facts);
    // Rewrites "PSMSet.dat" from memory.
    bool UpdateFPSM();
    // Upgrades a record written by another version, then settles the language (999 becomes the
    // system's language) and rewrites the record.
    bool CheckVersionLanguage(const StartFacts& facts);

    UserSettingsRec& record() { return m_record; }
    const UserSettingsRec& record() const { return m_record; }
    const OverallSettingsRec& overall() const { return m_overall; }
    // The interface language of this run: -1 English, 0 Dutch.
    int language() const { return m_record.language; }
    const QString& userPath() const { return m_userPath; }
    const QString& overallPath() const { return m_overallPath; }
    const QString& errorString() const { return m_error; }

private:
    QString m_userPath;
    QString m_overallPath;
    OverallSettingsRec m_overall;
    UserSettingsRec m_record;
    QString m_error;
};

// The changes of a version upgrade, applied to a record last written by an older version.
void UpgradeUserSettings(UserSettingsRec& rec, const UserSettings::StartFacts& facts);

} // namespace tessaro
