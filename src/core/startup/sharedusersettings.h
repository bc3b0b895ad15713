#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

// The user settings that the installed overall settings record seeds: the same values at other
// offsets in "TessOverallSet.dat" and in "PSMSet.dat".
struct SharedUserSettings {
    static constexpr int kSelectionStrings = 20;
    static constexpr int kSelectionStringCapacity = 30;
    static constexpr int kMessages = 10;
    static constexpr int kFolderCapacity = 255;
    static constexpr int kVersionCapacity = 10;
    static constexpr int kLanguageEnglish = -1;
    static constexpr int kLanguageDutch = 0;
    static constexpr int kLanguageFromSystem = 999;

    QStringList selectionStrings = QStringList(kSelectionStrings);
    QList<bool> selectionChecked = QList<bool>(kSelectionStrings, false);
    bool selectionStartsWith = false; // false: the strings are looked for anywhere in a title
    bool showThumbnail = false;
    QList<bool> showMessage = QList<bool>(kMessages, false); // message m at index m - 1
    QString lastDicFolder;
    QString lastSessionFolder;
    bool findIgnoresCase = false;
    bool guideForNewSessions = false;
    qint32 staticDicMaximum = 0; // entries
    qint32 maximumHits = 0;
    qint32 language = kLanguageFromSystem; // -1 English, 0 Dutch, 999 from the system
    qint32 activeDicAction = 0;
    QString version;

    bool operator==(const SharedUserSettings&) const = default;
};

} // namespace tessaro
