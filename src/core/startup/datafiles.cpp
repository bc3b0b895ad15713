#include "core/startup/datafiles.h"

#include <QDir>

namespace tessaro {
namespace {

// A path inside a folder; the file-system root gives "/name", never "//name".
QString inside(const QString& folder, QLatin1String name) {
    // Adds a separator just where the folder lacks one: "/data" and "Logs" give "/data/Logs", "/"
    // and "Logs" give "/Logs". An empty folder would give "/Logs" too, so callers must pass a real
    // one.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

DataFiles DataFiles::in(const QString& root) {
    DataFiles f;
    f.root = root;
    f.onlineFolder = inside(root, QLatin1String("OnLine"));
    f.logsFolder = inside(root, QLatin1String("Logs"));
    f.privateFolder = inside(root, QLatin1String("Private"));
    // Built from onlineFolder, so that field has to be set before this line.
    f.languageFile = inside(f.onlineFolder, QLatin1String("Language.dat"));
    f.loadedDic = inside(root, QLatin1String("LoadedDic.dat"));
    f.contextDic = inside(root, QLatin1String("ContextDic.dat"));
    f.folderUnique = inside(root, QLatin1String("FolderUnique.dat"));
    f.syncExt = inside(root, QLatin1String("SyncExt.dat"));
    f.overallSettings = inside(root, QLatin1String("TessOverallSet.dat"));
    f.userSettings = inside(root, QLatin1String("PSMSet.dat"));
    // The same file name as WorkFiles::sessionSettings; only the folder keeps the two apart.
    f.sessionDefaults = inside(root, QLatin1String("TessSessionSet.dat"));
    f.mainFolder = inside(root, QLatin1String("MainFolder.dat"));
    f.subjects = inside(root, QLatin1String("Subjects.dat"));
    f.picPrefix = inside(root, QLatin1String("PicPrefix.dat"));
    f.picSuffix = inside(root, QLatin1String("PicSuffix.dat"));
    f.exifEl = inside(root, QLatin1String("ExifEl.dat"));
    f.googleLensBat = inside(root, QLatin1String("GoogleLens.bat"));
    f.googleLensHtml = inside(root, QLatin1String("GoogleLens.html"));
    f.viewingSettings = inside(root, QLatin1String("Viewing.ini"));
    return f;
}

WorkFiles WorkFiles::in(const QString& folder) {
    WorkFiles f;
    f.folder = folder;
    f.titleFile = inside(folder, QLatin1String("TessSGTitle2.dat"));
    f.olderTitleFile = inside(folder, QLatin1String("TessSGTitle.dat"));
    f.sessionSettings = inside(folder, QLatin1String("TessSessionSet.dat"));
    f.activeDic = inside(folder, QLatin1String("TessActiveDic.dat"));
    f.activeContextDic = inside(folder, QLatin1String("TessAContextDic.dat"));
    f.picNewFolder = inside(folder, QLatin1String("PicNewFolder.dat"));
    f.dicMerged = inside(folder, QLatin1String("TessDicMerged.dat"));
    f.clockOffsets = inside(folder, QLatin1String("TessClockSet.dat"));
    return f;
}

QStringList WorkFiles::removable() const {
    // The merge record goes last: while an active file is left, it keeps the session from
    // being merged twice.
    return {sessionSettings, clockOffsets,     activeDic, titleFile,
            picNewFolder,    activeContextDic, dicMerged};
}

} // namespace tessaro
