#pragma once

#include "core/platform/clock.h"
#include "core/platform/filefacts.h"
#include "core/platform/safemove.h"
#include "core/retitle/journalfile.h"

#include <QHash>
#include <QString>

#include <functional>

namespace tessaro {

// The journal of one retitle run as the run and its undo write it. Every file operation is
// entered, with the file's size and time, and on the disk before the file is touched; an
// operation that then fails is followed by a Failed entry.
class RetitleJournal {
public:
    // Called after each entry reached the disk.
    using Written = std::function<void()>;

    explicit RetitleJournal(Clock clock = systemNow);

    void onWritten(Written written) { m_written = std::move(written); }

    // The folder of the journals beside the logs in logsFolder.
    static QString FolderIn(const QString& logsFolder);
    // The journal of the log at logPath: the same name with ".jnl", in "Journals" beside it.
    static QString PathForLog(const QString& logPath);
    // The path names a journal rather than a log.
    static bool IsJournalPath(const QString& path);
    // The log of the journal at journalPath.
    static QString LogPathFor(const QString& journalPath);

    // Creates the journal with the run's start (now) and what precedes its first file operation:
    // the storage folders made for it and the pictures it will rename or delete.
    bool begin(const QString& path, JournalEntry start, const QList<JournalEntry>& planned);
    // Opens the journal of a run that was cut short, to go on with it; what a move across file
    // systems it was stopped in left behind is cleaned up (SettleInterruptedMove), and an
    // operation it entered last that never took place is marked failed first.
    bool resume(const QString& path);
    // The files the last resume cleaned up.
    int cleanedUp() const { return m_cleanedUp; }

    // Each false when the entry could not be written: the file must then stay untouched.
    bool moving(FileRole role, const QString& from, const QString& to);
    bool trashing(FileRole role, const QString& path);
    // The same, with the facts of the file looked at just before (nothing: no regular file).
    bool moving(FileRole role, const QString& from, const QString& to,
                const std::optional<FileFacts>& facts);
    bool trashing(FileRole role, const QString& path, const std::optional<FileFacts>& facts);
    bool restoring(FileRole role, const QString& trashed, const QString& original);
    // For the move of `from` entered last: enters the part file of a copy across file systems
    // before the copy makes it.
    MoveWatch partFilesOf(const QString& from);
    // The operation entered last did not happen.
    void failed();
    // Enters a moment of the run (UndoStarted, Undone) with the time.
    bool mark(JournalEvent event);
    // Enters the end of the run with the counter start it stores.
    bool end(qint32 counterAfter);
    bool close() { return m_writer.close(); }

    bool isOpen() const { return m_writer.isOpen(); }
    QString path() const { return m_writer.path(); }
    const QString& errorString() const { return m_writer.errorString(); }

private:
    bool fileEntry(JournalEvent event, FileRole role, const QString& from, const QString& to,
                   const std::optional<FileFacts>& facts);
    // The device of the folder at path, looked at once a journal.
    qint64 folderDevice(const QString& path);
    bool written(bool ok);

    JournalWriter m_writer;
    Clock m_clock;
    Written m_written;
    int m_cleanedUp = 0;
    QHash<QString, qint64> m_folderDevices;
};

} // namespace tessaro
