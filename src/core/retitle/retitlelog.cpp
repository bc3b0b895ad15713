#include "core/retitle/retitlelog.h"

#include <QDir>

#include <array>

namespace tessaro {
namespace {

struct LineForm {
    const char* head;
    bool twoPaths;
};

// Indexed by LogEvent.
constexpr std::array<LineForm, 14> kLineForms = {{
    {"Succesfully deleted: ", false},
    {"Error occured deleting: ", false},
    {"  Succesfully sync deleted: ", false},
    {"  Error occured sync deleting: ", false},
    {"Succesfully renamed/moved: old: ", true},
    {"Rename/move failed: old: ", true},
    {"  Succesfully sync renamed/moved: old: ", true},
    {"  Rename/move sync failed: old: ", true},
    {"  Rollback", false},
    {"Succesful rollback: ", true},
    {"Rollback failed: ", true},
    {"Rollback terminated.. (there will be no attempt to rollback files with extensions to "
     "synchronize)",
     false},
    {"  Succesful sync rollback: ", true},
    {"  Rollback sync failed: ", true},
}};

// The longest file name most file systems hold, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

} // namespace

QString LogLine(LogEvent event, const QString& path, const QString& other) {
    const LineForm& form = kLineForms.at(std::size_t(event));
    QString line = QString::fromLatin1(form.head) + QDir::toNativeSeparators(path);
    if (form.twoPaths)
        line += QStringLiteral(", new: ") + QDir::toNativeSeparators(other);
    return line;
}

RetitleLog::RetitleLog(QString logsFolder, Clock clock)
    : m_folder(std::move(logsFolder))
    , m_clock(std::move(clock)) {}

QString RetitleLog::LogFileName(const QDateTime& start, const QString& sessionFolder) {
    const QString stamp = start.toString(QStringLiteral("yyyyMMddHHmmss_"));
    const QString ext = QStringLiteral(".txt");
    QString folder = sessionFolder;
    for (QChar& ch : folder) {
        if (ch == u'/' || ch == u'\\' || ch == u':')
            ch = u'~';
    }
    const auto fits = [&] {
        return QFile::encodeName(stamp + folder + ext).size() <= kMaxNameBytes;
    };
    while (!fits())
        folder.remove(0, folder.at(0).isHighSurrogate() ? 2 : 1);
    return stamp + folder + ext;
}

bool RetitleLog::open(const QString& sessionFolder) {
    makeFolders(m_folder);
    return openAs(QDir(m_folder).filePath(LogFileName(m_clock(), sessionFolder)),
                  QIODevice::WriteOnly | QIODevice::Truncate, FolderChange::Name);
}

bool RetitleLog::append(const QString& path) {
    return openAs(path, QIODevice::WriteOnly | QIODevice::Append, FolderChange::None);
}

bool RetitleLog::openAs(const QString& path, QIODevice::OpenMode mode, FolderChange change) {
    close();
    m_error.clear();
    m_file.setFileName(path);
    if (refuseReadOnly(path, change, m_error))
        return false;
    if (!m_file.open(mode)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void RetitleLog::WriteLog(const QString& line) {
    if (!m_file.isOpen())
        return;
    m_file.write(line.toLocal8Bit() + "\r\n");
    m_file.flush();
}

void RetitleLog::WriteLog(LogEvent event, const QString& path, const QString& other) {
    WriteLog(LogLine(event, path, other));
}

void RetitleLog::close() {
    m_file.close();
}

} // namespace tessaro
