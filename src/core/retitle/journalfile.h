#pragma once

#include "core/retitle/journalentry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

namespace tessaro {

// A journal file: a header, then one frame per entry: [payload length: 4 bytes, little endian]
// [payload: JournalEntry::encode()] [CRC-16 of the payload: 2 bytes, little endian].

// What a journal file holds. A program stopped while it wrote leaves at most one frame cut short
// (or never flushed) at the end: the entries before it are whole, the rest is left out.
struct JournalContents {
    bool readable = false; // the file could be read and is a journal
    QList<JournalEntry> entries;
    qint64 intactBytes = 0; // the header and the whole frames
    bool torn = false;      // bytes follow the last whole frame
};

JournalContents ReadJournal(const QString& path);
// The first entry of the journal at path alone (a run's start), read without the rest.
std::optional<JournalEntry> ReadFirstJournalEntry(const QString& path);

// Appends entries to a journal: each is handed to the system before write() returns (a killed
// program loses none) and reaches the disk at most 50 ms later, and at close().
class JournalWriter {
public:
    // Creates the journal anew (replacing a file of the same name) and makes its name durable.
    bool create(const QString& path);
    // Opens an existing journal to go on with it: a torn last frame is cut off first.
    bool reopen(const QString& path);
    bool write(const JournalEntry& entry);
    // Appends all entries at once.
    bool write(const QList<JournalEntry>& entries);
    // False when what was written may not have reached the disk.
    bool close();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    const QString& errorString() const { return m_error; }

private:
    bool append(QByteArrayView bytes);
    bool fail();
    bool fail(const QString& error);

    static constexpr qint64 kSyncIntervalMs = 50;

    QFile m_file;
    QString m_error;
    QElapsedTimer m_sinceSync; // since the entries last went to the disk
};

} // namespace tessaro
