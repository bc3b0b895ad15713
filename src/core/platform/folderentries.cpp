/*
 * Lists a folder with opendir and readdir, settling for each entry whether it is a folder or a
 * regular file before the visitor sees it. The end of the listing, a read error and a visitor that
 * returns false all leave the loop by break, so the stream is closed in one place; only the read
 * error makes the result false.
 */
#include "core/platform/folderentries.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace tessaro {
namespace {

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The kind of entry, from the folder listing when it tells, else from the entry it leads to.
void settleKind(DIR* dir, const dirent& raw, FolderEntry& entry) {
    // Links and entries of unknown type go on to fstatat, which follows links.
    if (raw.d_type == DT_DIR || raw.d_type == DT_REG) {
        entry.isFolder = raw.d_type == DT_DIR;
        entry.isFile = raw.d_type == DT_REG;
        return;
    }
    struct stat target {};
    // A dangling link ends here with both flags still false.
    if (::fstatat(::dirfd(dir), raw.d_name, &target, 0) != 0)
        return;
    entry.isFolder = S_ISDIR(target.st_mode);
    entry.isFile = S_ISREG(target.st_mode);
}

} // namespace

bool ReadFolderEntries(const QString& folder, const std::function<bool(const FolderEntry&)>& visit,
                       QString& error) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    bool read = true;
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is cleared before each call.
        errno = 0;
        const dirent* raw = ::readdir(dir);
        if (!raw) {
            if (errno != 0) {
                error = QString::fromLocal8Bit(std::strerror(errno));
                read = false;
            }
            break;
        }
        if (isDotOrDotDot(raw->d_name))
            continue;
        FolderEntry entry{QFile::decodeName(raw->d_name)};
        settleKind(dir, *raw, entry);
        if (!visit(entry))
            break;
    }
    ::closedir(dir);
    return read;
}

QString PathInFolder(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace tessaro
