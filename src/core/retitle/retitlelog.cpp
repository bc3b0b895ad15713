#include "core/retitle/retitlelog.h"

#include "core/io/durablefile.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <utility>

namespace tessaro {
namespace {

// The table below must keep the order of LogEvent, because the number of the event is the index.
// twoPaths adds ", new: " and the second path after the first.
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

// Characters the log writes as escapes of their own.
constexpr std::array<std::pair<char16_t, const char*>, 4> kNamedEscapes = {{
    {u'\\', "\\\\"},
    {u'\n', "\\n"},
    {u'\r', "\\r"},
    {u'\t', "\\t"},
}};

// A path as the log shows it. A file name may hold any character but "/": control characters
// and line separators are written as escapes ("\n", "\x1b", "\u2028"), so that every event
// stays on its line, and a backslash is doubled, so that the escapes read back unchanged.
QString shown(const QString& path) {
    QString escaped;
    for (const QChar ch : QDir::toNativeSeparators(path)) {
        const auto named = std::find_if(kNamedEscapes.cbegin(), kNamedEscapes.cend(),
                                        [&](const auto& escape) { return escape.first == ch; });
        const QChar::Category category = ch.category();
        if (named != kNamedEscapes.cend())
            escaped += QLatin1String(named->second);
        else if (category == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QChar(u'0'));
        else if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            escaped += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QChar(u'0'));
        else
            escaped += ch;
    }
    return escaped;
}

} // namespace

QString LogLine(LogEvent event, const QString& path, const QString& other) {
    const LineForm& form = kLineForms.at(std::size_t(event));
    QString line = QString::fromLatin1(form.head) + shown(path);
    if (form.twoPaths)
        line += QStringLiteral(", new: ") + shown(other);
    return line;
}

RetitleLog::RetitleLog(QString logsFolder, Clock clock)
    : m_folder(std::move(logsFolder))
    , m_clock(std::move(clock)) {}

QString RetitleLog::LogFileName(const QDateTime& start, const QString& sessionFolder, int run) {
    const QString stamp = start.toString(QStringLiteral("yyyyMMddHHmmss_"));
    // The number sorts the runs of one second in their order, after the first.
    const QString ext = (run > 1 ? QStringLiteral("_%1").arg(run, 3, 10, QChar(u'0')) : QString()) +
                        QStringLiteral(".txt");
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

bool RetitleLog::open(const QString& sessionFolder,
                      const std::function<bool(const QString& path)>& taken) {
    makeFolders(m_folder);
    const QDateTime start = m_clock();
    QString path;
    for (int run = 1; path.isEmpty() || (taken && taken(path)); ++run)
        path = QDir(m_folder).filePath(LogFileName(start, sessionFolder, run));
    return openAs(path, QIODevice::WriteOnly | QIODevice::Truncate, FolderChange::Name);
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
    // Straight to the system, so the line is in the file when the next file operation starts.
    const int code = writeAll(m_file.handle(), line.toLocal8Bit() + "\r\n");
    if (code != 0 && m_error.isEmpty())
        m_error = systemErrorText(code);
}

void RetitleLog::WriteLog(LogEvent event, const QString& path, const QString& other) {
    WriteLog(LogLine(event, path, other));
}

void RetitleLog::close() {
    m_file.close();
}

} // namespace tessaro
