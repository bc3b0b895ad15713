/*
 * Moves the options window's values out of the user settings record and back into it. Reading
 * brings each number into its range and replaces an unknown language, so the window starts from
 * values it can show. Storing settles the language question first, then changes the record in
 * memory and writes it to disk.
 */
#include "core/startup/programoptions.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/usersettings.h"

#include <algorithm>

namespace tessaro {

namespace {

// More digits than any option can use: the value is above every maximum.
constexpr qsizetype kLongestNumber = 9;

bool knownLanguage(int language) {
    return language == SharedUserSettings::kLanguageEnglish ||
           language == SharedUserSettings::kLanguageDutch;
}

} // namespace

int OptionRange::clamp(qint64 value) const {
    // Limits only, without rounding to the step: with the range 10 to 500 and step 10, 7 becomes
    // 10 and 15 stays 15.
    return int(std::clamp<qint64>(value, minimum, maximum));
}

int OptionRange::clampTyped(QStringView digits) const {
    if (digits.isEmpty())
        return maximum;
    if (digits.size() > kLongestNumber)
        return maximum;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? clamp(value) : maximum;
}

bool ProgramOptions::allMessagesShown(const UserSettingsRec& rec) {
    return rec.showEditingHelp && std::ranges::all_of(rec.showMessage, std::identity());
}

ProgramOptions ProgramOptions::of(const UserSettingsRec& rec) {
    // The dictionary maximum is divided as a whole number before it is limited: 2500 entries
    // become 2 thousands, and 500 become 0 and then 1. Storing that again writes 2000 and 1000.
    return {.guideForNewSessions = rec.guideForNewSessions,
            .showAllMessages = allMessagesShown(rec),
            .language =
                knownLanguage(rec.language) ? rec.language : SharedUserSettings::kLanguageEnglish,
            .staticDicThousands =
                kStaticDicThousands.clamp(rec.staticDicMaximum / kEntriesPerThousand),
            .maximumHits = kMaximumHits.clamp(rec.maximumHits),
            .clipboardLineLength = kClipboardLineLength.clamp(rec.clipboardLineLength),
            .dropDownEntries = kDropDownEntries.clamp(rec.maxDropDownEntries)};
}

void ProgramOptions::applyTo(UserSettingsRec& rec) const {
    rec.guideForNewSessions = guideForNewSessions;
    // There is no branch for off: switches the user turned off one by one must survive confirming
    // the options.
    if (showAllMessages) {
        rec.showMessage.fill(true);
        rec.showEditingHelp = true;
    }
    rec.language = language;
    rec.staticDicMaximum = staticDicThousands * kEntriesPerThousand;
    rec.maximumHits = maximumHits;
    rec.clipboardLineLength = clipboardLineLength;
    rec.maxDropDownEntries = dropDownEntries;
}

bool StoreProgramOptions(const ProgramOptions& options, UserSettings& settings, int runLanguage,
                         UserPrompts& prompts) {
    ProgramOptions stored = options;
    bool restart = false;
    if (options.language != runLanguage) {
        const QString question = restartQuestion(Language::fromIndex(options.language));
        restart = prompts.ask(PromptKind::Confirmation, question,
                              PromptButton::Ok | PromptButton::Cancel) == PromptButton::Ok;
        // Refusing the restart keeps the run's language but still stores the other options: with
        // run language -1 and 0 chosen, Cancel stores -1.
        if (!restart)
            stored.language = runLanguage;
    }
    stored.applyTo(settings.record());
    if (!settings.UpdateFPSM())
        prompts.ask(PromptKind::Error, settings.errorString(), PromptButton::Ok);
    // A failed write does not change the result; the record in memory already holds the new
    // options.
    return restart;
}

} // namespace tessaro
