#pragma once

#include "core/platform/filefacts.h"
#include "core/startup/sgtitlerec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <optional>

namespace tessaro {

// What a retitle run's journal records, one entry each. Every entry that touches a file is
// written before the file is touched: the last entry of a run that was cut short may name a
// move that never happened.
enum class JournalEvent : quint8 {
    Start = 1,   // the run begins: its session folder, time, counter and extensions
    Planned,     // a picture the run will rename (`to` its new path) or delete (`to` empty)
    Move,        // a file goes from one path to another
    Trash,       // a file goes to the trash
    Restore,     // a trashed file (`from`, in the trash) goes back to `to`
    Failed,      // the operation of the entry before did not happen
    End,         // the run is over
    UndoStarted, // the run is being undone
    Undone,      // the run was undone
    PartFile,    // the Move before copies `from` across file systems into the part file `to`
    FolderMade,  // the run made the folder `to` (for its storage tree)
};

// What a moved or trashed file is to its picture.
enum class FileRole : quint8 { Picture, Companion, Thumbnail };

// One entry. Paths are the file system's own bytes (QFile::encodeName), so every name comes back
// as it was; fields an event does not use keep their defaults.
struct JournalEntry {
    JournalEvent event = JournalEvent::Start;
    FileRole role = FileRole::Picture;
    QByteArray from{};
    QByteArray to{};
    qint64 size = -1;    // of the file before its operation
    qint64 modified = 0; // ms since the epoch, of the file before its operation
    qint64 device = 0;   // the file system of the file before its operation; 0: not known
    qint64 inode = 0;    // its number there; 0: not known
    qint64 toDevice = 0; // Move, Restore: the file system of the folder the file goes to
    qint64 at = 0;       // Start, End, Undone: when, ms since the epoch

    // Start
    QByteArray folder{};      // the session folder
    qint64 nextCounter = 0;   // the counter the run goes on from
    qint32 counterBefore = 0; // the stored counter start before the run
    bool useCounter = false;  // the titles hold the counter
    QStringList extensions{}; // the synchronized extensions
    QByteArray storageTree{}; // the main folder of the storage tree the run files into; empty: none
    qint64 folderDevice = 0;  // the identity of the session folder; 0: not known (an older journal)
    qint64 folderInode = 0;

    // End
    qint32 counterAfter = 0; // the counter start the run stored

    // Planned: the picture's row as the session title file held it before the run
    QString rowMark{};
    QString rowFreeText{};
    QString rowError{};
    qint32 rowSubject = -1;
    QString rowPrefix{};
    QString rowSuffix{};
    bool rowMarkDelete = false;

    // The payload of the entry: its event, then every field that differs from its default.
    QByteArray encode() const;
    // Nothing when the bytes are no entry (an unknown event, a field cut short).
    static std::optional<JournalEntry> decode(QByteArrayView bytes);

    // A Move, Trash or Restore entry.
    bool touchesFile() const;
    // The file of a Move, Trash or Restore entry as the run saw it before the operation, and as
    // it is once the operation took place: a copy to another file system has a new inode there.
    FileFacts factsBefore() const;
    FileFacts factsAfter() const;
    // An entry that tells more of the operation before it rather than one of its own.
    bool addsToOperation() const { return event == JournalEvent::PartFile; }
    // For the last entry of a journal, which nothing follows up: the operation took place, as the
    // disk shows (the file left and, for a move, arrived).
    bool tookPlaceOnDisk() const;

    // The row of a Planned entry as a record of the title file, for the picture's name.
    SGTitleRec rowRecord(const QString& name) const;
    void setRow(const SGTitleRec& record);

    bool operator==(const JournalEntry&) const = default;
};

// The entry after entries[index] that tells whether its operation took place (part-file entries
// come between a move and that entry); -1 when the journal ends before.
qsizetype OutcomeEntryOf(const QList<JournalEntry>& entries, qsizetype index);
// The last entry that is no addition to the operation before it; -1 when none is.
qsizetype LastOperationOf(const QList<JournalEntry>& entries);

} // namespace tessaro
