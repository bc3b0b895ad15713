#include "core/startup/usersettings.h"

#include "core/io/recordfile.h"
#include "core/shell/filemessages.h"

#include <QFileInfo>

namespace tessaro {

// The steps run from old to new and add up: a stored "2.1.4" is cut to "2.1", skips the first
// three and gets those for 3.0, 3.1 and 4.0. An empty version sorts below each threshold, so it
// gets them all.
void UpgradeUserSettings(UserSettingsRec& rec, const UserSettings::StartFacts& facts) {
    // The stored version's first three characters, compared as text with each threshold.
    const QString stored = rec.version.left(3);
    const auto below = [&stored](const char* threshold) {
        return stored < QLatin1String(threshold);
    };
    if (below("1.1")) {
        rec.guideForNewSessions = true;
        rec.language = SharedUserSettings::kLanguageFromSystem;
    }
    if (below("1.2"))
        rec.activeDicAction = 0;
    if (below("2.1"))
        rec.language = SharedUserSettings::kLanguageFromSystem;
    if (below("3.0")) {
        rec.systemLanguageAtCreation = facts.localLanguage == SharedUserSettings::kLanguageDutch;
        rec.clipboardLineLength = 50;
    }
    if (below("3.1")) {
        rec.maximiseOnWideScreens = UserSettingsRec::wideScreen(facts.screenWidth);
        rec.clipboardLineLength = 50;
    }
    if (below("4.0")) {
        rec.maxDropDownEntries = 50;
        rec.showEditingHelp = true;
    }
}

UserSettings::UserSettings(QString userPath, QString overallPath)
    : m_userPath(std::move(userPath))
    , m_overallPath(std::move(overallPath)) {}

bool UserSettings::InitFOVerall() {
    OneRecordFile file(m_overallPath, OverallSettingsRec::kSize);
    const auto bytes = file.read();
    if (!bytes) {
        m_error = file.errorString();
        return false;
    }
    m_overall = OverallSettingsRec::decode(*bytes);
    return true;
}

bool UserSettings::InitFPSM(const StartFacts& facts) {
    OneRecordFile file(m_userPath, UserSettingsRec::kSize);
    if (file.exists()) {
        const auto bytes = file.read();
        if (!bytes) {
            m_error = file.errorString();
            return false;
        }
        m_record = UserSettingsRec::decode(*bytes);
    } else {
        // The seeded record also takes over the version of the overall record, so the check below
        // can upgrade a new record too.
        m_record = UserSettingsRec::fromOverall(m_overall, facts.localLanguage, facts.screenWidth);
        if (!UpdateFPSM())
            return false;
    }
    return CheckVersionLanguage(facts);
}

bool UserSettings::UpdateFPSM() {
    OneRecordFile file(m_userPath, UserSettingsRec::kSize);
    if (!file.write(m_record.encode())) {
        m_error = FileNotWrittenMessage(m_userPath, file.errorString());
        return false;
    }
    return true;
}

bool UserSettings::CheckVersionLanguage(const StartFacts& facts) {
    // Any difference leads here, also a record from a newer program; its version is then replaced,
    // while thresholds it has already reached change nothing.
    if (m_record.version != facts.programVersion) {
        UpgradeUserSettings(m_record, facts);
        m_record.version = facts.programVersion.left(SharedUserSettings::kVersionCapacity);
    }
    // This has to follow the upgrade, which may itself set the language to "from system". The
    // saved record then holds the language found, and later starts no longer follow the system.
    if (m_record.language == SharedUserSettings::kLanguageFromSystem)
        m_record.language = facts.localLanguage;
    return UpdateFPSM();
}

} // namespace tessaro
