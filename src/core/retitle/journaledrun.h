#pragma once

#include "core/platform/filefacts.h"
#include "core/retitle/journalfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

// A file whose place a retitle run changed, as its journal tells: a move and the move back
// cancel out, so only files that ended up elsewhere are left.
struct FileChange {
    FileRole role = FileRole::Picture;
    QString original; // where it was before the run
    QString current;  // where the run left it; empty: in the trash
    QString picture;  // where the picture it went with was before the run (a picture: itself)
    FileFacts facts;  // what it is where the run left it
    FileFacts before; // what it was before the run
    int last = 0;     // the index of the entry that put it there

    bool trashed() const { return current.isEmpty(); }
};

// What the journal of a retitle run says about it.
struct JournaledRun {
    bool readable = false;
    JournalEntry start;
    QList<JournalEntry> planned;
    QList<FileChange> changes; // in the order of their last entry
    QStringList madeFolders;   // for the storage tree, top down
    int lastPictureEntry = -1; // the entry that began the operations of the last picture moved
    qint32 counterAfter = 0;   // of the End entry
    bool ended = false;
    bool undoStarted = false;
    bool undone = false;
    QHash<QByteArray, qsizetype> plannedIndex; // by the picture's path
    QHash<QString, qsizetype> changeIndex;     // by the path a file had before the run

    QString folder() const;
    // The main folder of the storage tree the run filed into; empty when none is named, and for
    // a journal that records no identities, whose tree cannot be trusted.
    QString storageTree() const;
    // The journal records the identity of what it touched (a journal of an older version does
    // not): an entry without one is not to be trusted.
    bool identified() const { return start.folderDevice != 0 || start.folderInode != 0; }
    // Cut short while it ran or while it was being undone.
    bool unfinished() const { return (!ended && !undone) || (undoStarted && !undone); }
    // The files of the run that show in counts: thumbnail copies left out.
    int fileCount() const;
    // The planned entry of a picture that was at path before the run; null when none.
    const JournalEntry* plannedFor(const QString& path) const;
    // The change of the file that was at path before the run; null when it did not move.
    const FileChange* changeOf(const QString& path) const;
};

// Reads the journal at path. An operation entered last whose outcome the journal cannot know (the
// program stopped before or after it) is looked up on the disk: it counts when its file left.
JournaledRun ReadJournaledRun(const QString& path);

} // namespace tessaro
