#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

// Paths of everything in the per-user data folder.
struct DataFiles {
    QString root;
    QString onlineFolder, logsFolder, privateFolder;
    QString languageFile; // in OnLine, only checked for being read-only
    QString loadedDic, contextDic, folderUnique, syncExt;
    QString overallSettings, userSettings, sessionDefaults, mainFolder;
    QString subjects, picPrefix, picSuffix, exifEl;
    QString googleLensBat, googleLensHtml;
    QString viewingSettings;

    static DataFiles in(const QString& root);
};

// Paths of a session's work files in its picture folder.
struct WorkFiles {
    QString folder;
    QString titleFile, olderTitleFile, sessionSettings, activeDic, activeContextDic, picNewFolder;
    QString dicMerged;    // what the session's merge put into the static dictionaries, once made
    QString clockOffsets; // the corrections of the cameras' clocks, once the user set one

    static WorkFiles in(const QString& folder);
    // The files that ending the session deletes, in the order they are deleted.
    QStringList removable() const;
};

// Record sizes of the files created empty at start.
namespace RecordSize {
inline constexpr int loadedDic = 552;
inline constexpr int contextDic = 512;
inline constexpr int folderUnique = 257;
inline constexpr int syncExt = 12;
inline constexpr int subjects = 513;
inline constexpr int exifEl = 612;
inline constexpr int activeDic = 552;
inline constexpr int activeContextDic = 512;
inline constexpr int picNewFolder = 512;
} // namespace RecordSize

} // namespace tessaro
