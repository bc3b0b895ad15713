#pragma once

#include "core/startup/sharedusersettings.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tessaro {

struct OverallSettingsRec;

// The 1584-byte user settings record of "PSMSet.dat": program options, message switches, the
// storage-management settings and bookkeeping.
struct UserSettingsRec : SharedUserSettings {
    static constexpr int kSize = 1584;

    qint32 totalRetitled = 0;
    bool promptNewFolderDescription = true;
    bool dayNameInDateFolders = false;
    bool abbreviateDayNameInDateFolders = false;
    bool subjectOptional = false;
    bool subjectWarning = false;
    bool descriptionsFilterDigits = true;
    qint32 storageDateLevels = 0; // 0 = storage management not set up
    qint32 midnightShift = 0;
    qint32 subjectPosition = 0;
    qint32 descriptionMinimumCharacters = 4;
    qint32 systemLanguageAtCreation = 0; // 0 English, 1 Dutch
    qint32 clipboardLineLength = 50;
    qint32 colourTheme = 0;
    qint32 maxDropDownEntries = 50;
    bool removeSourceFolder = false;
    bool maximiseOnWideScreens = false;
    bool showEditingHelp = true;
    bool listThumbnails = false; // the picture list shows a thumbnail before every title

    bool storageSetUp() const { return storageDateLevels > 0; }
    // "Show this message next time" of message m (1 to 10).
    bool showsMessage(int m) const { return showMessage.value(m - 1); }

    // A new record seeded from the installed overall settings. localLanguage is the language of
    // the system locale (-1 English, 0 Dutch).
    static UserSettingsRec fromOverall(const OverallSettingsRec& overall, int localLanguage,
                                       int screenWidth);
    static bool wideScreen(int screenWidth) { return screenWidth / 1024.0 > 1.7; }

    QByteArray encode() const;
    static UserSettingsRec decode(QByteArrayView bytes);

    bool operator==(const UserSettingsRec&) const = default;
};

} // namespace tessaro
