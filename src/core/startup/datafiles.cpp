#include "startup/datafiles.h"

#include <QDir>

namespace tessaro {
namespace {

// A path inside a folder; the file-system root gives "/name", never "//name".
QString inside(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

DataFiles DataFiles::in(const QString& root) {
    const auto at = [&root](const char* name) {
        return inside(root, QString::fromLatin1(name));
    };
    DataFiles f;
    f.root = root;
    f.onlineFolder = at("OnLine");
    f.logsFolder = at("Logs");
    f.privateFolder = at("Private");
    f.languageFile = inside(f.onlineFolder, QStringLiteral("Language.dat"));
    f.loadedDic = at("LoadedDic.dat");
    f.contextDic = at("ContextDic.dat");
    f.folderUnique = at("FolderUnique.dat");
    f.syncExt = at("SyncExt.dat");
    f.overallSettings = at("TessOverallSet.dat");
    f.userSettings = at("PSMSet.dat");
    f.sessionDefaults = at("TessSessionSet.dat");
    f.mainFolder = at("MainFolder.dat");
    f.subjects = at("Subjects.dat");
    f.picPrefix = at("PicPrefix.dat");
    f.picSuffix = at("PicSuffix.dat");
    f.exifEl = at("ExifEl.dat");
    f.googleLensBat = at("GoogleLens.bat");
    f.googleLensHtml = at("GoogleLens.html");
    return f;
}

WorkFiles WorkFiles::in(const QString& folder) {
    const auto at = [&folder](const char* name) {
        return inside(folder, QString::fromLatin1(name));
    };
    WorkFiles f;
    f.folder = folder;
    f.titleFile = at("TessSGTitle2.dat");
    f.olderTitleFile = at("TessSGTitle.dat");
    f.sessionSettings = at("TessSessionSet.dat");
    f.activeDic = at("TessActiveDic.dat");
    f.activeContextDic = at("TessAContextDic.dat");
    f.picNewFolder = at("PicNewFolder.dat");
    return f;
}

} // namespace tessaro
