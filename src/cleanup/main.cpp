// UnTess removes the per-user data Tessaro keeps, for use by an uninstaller. Run without
// arguments it shows nothing, asks nothing, skips whatever it cannot delete and ends with exit
// code 0. "--help" and "--version" print and delete nothing; any other argument is a usage
// error (exit code 64) that deletes nothing either.
//
// Symbolic links are never followed out of the data folder: when the data folder or one of
// its sub-folders is a link, nothing is deleted through it, and a link found inside a
// sub-folder is removed as a link, never its target.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

constexpr int kUsageError = 64; // EX_USAGE of <sysexits.h>

constexpr char kHelp[] =
    "Usage: untess [--help | --version]\n"
    "\n"
    "Removes the data Tessaro keeps for the user who runs it: the settings, dictionaries,\n"
    "subjects, lists and retitle logs in $XDG_DATA_HOME/Tessaro (by default\n"
    "~/.local/share/Tessaro), and that folder when nothing else is left in it. Run it as\n"
    "each user before Tessaro is removed. Without arguments it deletes at once, without\n"
    "asking; the work files in picture folders are left alone.\n"
    "\n"
    "  --help     Print this help and delete nothing.\n"
    "  --version  Print the version and delete nothing.\n"
    "\n"
    "Exit codes: 0 done (whatever could not be deleted is skipped), 1 the text could not be\n"
    "printed, 64 the command line is wrong (nothing was deleted).\n";

constexpr char kVersion[] = "UnTess (Tessaro) " UNTESS_VERSION "\n";

// Prints the text on standard output; a failed or short write (a closed or full output) is
// reported on standard error and gives exit code 1.
int print(const char* text) {
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    if (written)
        return 0;
    std::fprintf(stderr, "untess: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return print(kHelp);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return print(kVersion);
    if (argc > 1) {
        std::fprintf(stderr,
                     "untess: unexpected argument '%s': untess takes no arguments and has deleted "
                     "nothing\nTry 'untess --help'.\n",
                     argv[1]);
        return kUsageError;
    }

    const QString folder = dataFolder();
    if (!folder.isEmpty())
        removeUserData(folder);
    return 0;
}
