// UnTess removes the per-user data Tessaro keeps, for use by an uninstaller. It shows nothing,
// asks nothing, skips whatever it cannot delete and always ends with exit code 0.
//
// Symbolic links are never followed out of the data folder: when the data folder or one of
// its sub-folders is a link, nothing is deleted through it, and a link found inside a
// sub-folder is removed as a link, never its target.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>

namespace {

// The data files; the last three are left only by a dictionary replacement that was cut short.
constexpr std::array dataFiles{
    "LoadedDic.dat",      "ContextDic.dat",     "PicPrefix.dat",     "PicSuffix.dat",
    "TessOverallSet.dat", "TessSessionSet.dat", "FolderUnique.dat",  "SyncExt.dat",
    "MainFolder.dat",     "Subjects.dat",       "PSMSet.dat",        "ExifEl.dat",
    "Viewing.ini",        "DicReplacing.dat",   "LoadedDic.dat.new", "ContextDic.dat.new",
};

constexpr std::array dataSubFolders{"Logs", "Guide", "OnLine", "Private"};

QString absoluteEnvironmentPath(const char* name) {
    const QString path = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// Tessaro's data folder: "Tessaro" under $XDG_DATA_HOME, or under ~/.local/share when that is
// unset, empty or not an absolute path. Read from the environment rather than QStandardPaths,
// which falls back to "/" without a home and accepts a relative $XDG_DATA_HOME; without an
// absolute location the result is empty and nothing is touched.
QString dataFolder() {
    QString dataHome = absoluteEnvironmentPath("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        const QString home = absoluteEnvironmentPath("HOME");
        if (home.isEmpty())
            return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/Tessaro");
}

// Deletes every entry of the folder that is not a folder (a link is removed as a link) and
// tells whether the folder is now empty. A missing folder counts as emptied; a folder that is
// a link, or not a folder at all, is left alone.
bool emptyFolder(const QString& path) {
    const QFileInfo folder(path);
    if (!folder.exists() && !folder.isSymLink())
        return true;
    if (folder.isSymLink() || !folder.isDir())
        return false;

    bool emptied = true;
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(path).entryInfoList(filter)) {
        if (entry.isDir() || !QFile::remove(entry.filePath()))
            emptied = false;
    }
    return emptied;
}

void removeUserData(const QString& folderPath) {
    const QFileInfo folder(folderPath);
    if (folder.isSymLink() || !folder.isDir())
        return;

    QDir dir(folderPath);
    for (const char* name : dataFiles)
        dir.remove(QLatin1StringView(name));
    for (const char* name : dataSubFolders) {
        if (emptyFolder(dir.filePath(QLatin1StringView(name))))
            dir.rmdir(QLatin1StringView(name));
    }
    QDir().rmdir(folderPath);
}

} // namespace

int main() {
    const QString folder = dataFolder();
    if (!folder.isEmpty())
        removeUserData(folder);
    return 0;
}
