#pragma once

#include "core/startup/sharedusersettings.h"

#include <QStringView>

namespace tessaro {

class UserPrompts;
class UserSettings;
struct UserSettingsRec;

// The range and step of a number option, and the one rule that brings a value into it.
struct OptionRange {
    int minimum;
    int maximum;
    int step;

    // Below the minimum gives the minimum, above the maximum the maximum.
    int clamp(qint64 value) const;
    // A typed number (digits only): as clamp, and an empty text gives the maximum.
    int clampTyped(QStringView digits) const;
};

// The options of the options window as data, read from and stored into the user settings record.
struct ProgramOptions {
    static constexpr OptionRange kStaticDicThousands{1, 100, 1};
    static constexpr OptionRange kMaximumHits{10, 500, 10};
    static constexpr OptionRange kClipboardLineLength{30, 100, 10};
    static constexpr OptionRange kDropDownEntries{10, 100, 10};
    static constexpr int kEntriesPerThousand = 1000;

    bool guideForNewSessions = false;
    // All ten message switches and the editing-features help are on; storing it on turns them
    // all on, storing it off changes none.
    bool showAllMessages = false;
    int language = SharedUserSettings::kLanguageEnglish; // -1 English, 0 Dutch
    int staticDicThousands = kStaticDicThousands.maximum;
    int maximumHits = kMaximumHits.maximum;
    int clipboardLineLength = kClipboardLineLength.maximum;
    int dropDownEntries = kDropDownEntries.maximum;

    // The options a record holds; a value out of its range is brought into it, an unknown
    // language is English.
    static ProgramOptions of(const UserSettingsRec& rec);
    static bool allMessagesShown(const UserSettingsRec& rec);
    void applyTo(UserSettingsRec& rec) const;

    bool operator==(const ProgramOptions&) const = default;
};

// Confirms the options: stores them in the record; a language other than the run's asks the
// restart question in that language, and only its OK stores the new language. Then the record is
// written (a failure is shown). Returns true when the program is to close for the restart.
bool StoreProgramOptions(const ProgramOptions& options, UserSettings& settings, int runLanguage,
                         UserPrompts& prompts);

} // namespace tessaro
