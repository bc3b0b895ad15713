#pragma once

#include "core/io/readonly.h"
#include "core/platform/clock.h"

#include <QFile>
#include <QString>

#include <functional>

namespace tessaro {

// What a retitle run writes to its log, one line each.
enum class LogEvent {
    Deleted,
    NotDeleted,
    SyncDeleted,
    SyncNotDeleted,
    Renamed,
    RenameFailed,
    SyncRenamed,
    SyncRenameFailed,
    RollbackStarts,
    MovedBack,
    RollbackFailed,
    RollbackTerminated,
    SyncMovedBack,
    SyncRollbackFailed,
};

// The log line of an event. A deletion names its file; a rename or move names the old path and
// then the new one; a rollback names the path it moves back from and then the one it moves to.
QString LogLine(LogEvent event, const QString& path = {}, const QString& other = {});

// The log of one retitle run: a text file in the per-user "Logs" folder named after the start of
// the run and the session folder, with one line per file operation in the system's encoding,
// each ended by CR LF. Lines reach the disk as they are written.
class RetitleLog {
public:
    explicit RetitleLog(QString logsFolder, Clock clock = systemNow);

    // "yyyymmddhhnnss_" + the session folder with every separator and ":" made "~" + ".txt";
    // a later run of the same second has "_002", "_003"... before ".txt". A name too long for the
    // file system keeps the end of the folder part.
    static QString LogFileName(const QDateTime& start, const QString& sessionFolder, int run = 1);

    // Creates the log of a run on the session folder now, replacing a log of the same name; a
    // name that `taken` refuses gives way to the next run's name of the same second.
    bool open(const QString& sessionFolder,
              const std::function<bool(const QString& path)>& taken = {});
    // Opens the log at path to go on with it after a run that was cut short.
    bool append(const QString& path);
    // Appends one line to the open log; a line the system refuses leaves the first such reason in
    // errorString(), and the run goes on.
    void WriteLog(const QString& line);
    void WriteLog(LogEvent event, const QString& path = {}, const QString& other = {});
    void close();

    QString path() const { return m_file.fileName(); }
    const QString& errorString() const { return m_error; }

private:
    bool openAs(const QString& path, QIODevice::OpenMode mode, FolderChange change);

    QString m_folder;
    Clock m_clock;
    QFile m_file;
    QString m_error;
};

} // namespace tessaro
