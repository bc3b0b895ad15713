#pragma once

#include <functional>

#include "core/platform/pathbounds.h"
#include "core/platform/trash.h"
#include "core/retitle/journaledrun.h"
#include "core/startup/sgtitlerec.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tessaro {

class RetitleJournal;

// Why a file of a run stays where the run left it.
enum class LeftAloneReason {
    Changed,     // it is not the file the run left: its size, time or identity differs
    Gone,        // nothing is where the run left it
    NameTaken,   // another file has its old name now
    NotInTrash,  // it is no longer in the trash
    NotMoved,    // the move back failed
    WithPicture, // a file of a picture that stays where the run left it
    Outside,     // it, or its old place, lies outside the session folder and the storage tree
};

struct LeftAloneFile {
    QString path;     // where the run left it (for a trashed file: where it came from)
    QString original; // where it was before the run
    LeftAloneReason reason;
};

// A picture's row in the session title file as it was before the run, to be put back under the
// picture's old name; the row under the name the run gave it goes.
struct TitleRowRestore {
    QString leftName; // empty when no row of the run's name is to go
    QString name;
    SGTitleRec record;
};

// The rows of the pictures of the run that are where they were before it (moved back or never
// moved), as they were before the run. The row under the name the run gave a picture goes
// unless another file of that name is in the session folder now.
QList<TitleRowRestore> RowsOfPicturesBack(const JournaledRun& run);

// Puts the files of a run back where they were, newest first, each entered in the run's journal
// before it is touched. A file is only moved back within the session folder and the storage
// tree the journal's start names, when it is still the file the run left (its size, time and,
// as the journal records them, its device and inode) and its old name is free; any other file
// is left alone and listed. A picture that stays keeps the
// files that went with it; thumbnail copies follow their picture silently.
class RunReversal {
public:
    RunReversal(const JournaledRun& run, RetitleJournal& journal);

    // False when the journal could not be written: the files not yet moved back stay.
    // Tells progress after each change, when given.
    bool reverse(const QList<FileChange>& changes,
                 const std::function<void(qint64 done, qint64 total)>& progress = {});

    // Files back where they were (thumbnail copies not counted).
    int movedBack() const { return m_movedBack; }
    // Pictures back that the run had renamed (not deleted).
    int picturesBack() const { return m_picturesBack; }
    const QList<LeftAloneFile>& leftAlone() const { return m_leftAlone; }

private:
    enum class Outcome { Back, AlreadyBack, LeftAlone, Stopped };

    // Why the file cannot go back; nothing when it can.
    std::optional<LeftAloneReason> hindrance(const FileChange& change);
    Outcome reverse(const FileChange& change);
    Outcome moveBack(const FileChange& change);
    Outcome restore(const FileChange& change);
    std::optional<TrashedFile> findInTrash(const FileChange& change);
    // The file at path is the one the run left: a journal that records identities is trusted
    // only with an entry that holds one.
    bool isRunsFile(const QString& path, const FileFacts& facts) const;
    Outcome leaveAlone(const FileChange& change, LeftAloneReason reason);
    void count(const FileChange& change);

    const JournaledRun& m_run;
    RetitleJournal& m_journal;
    PathBounds m_bounds; // the session folder and the storage tree of the run
    TrashIndex m_trash;
    QSet<QString> m_stayingPictures; // by where they were before the run
    int m_movedBack = 0;
    int m_picturesBack = 0;
    QList<LeftAloneFile> m_leftAlone;
};

// What became of the rows of the pictures that went back.
enum class RowsRestore {
    Restored,   // the title file holds them (or there were none)
    NoSession,  // the folder holds no title file (its session was ended): they are gone
    NotWritten, // the title file could not be read or written
};

// Writes the rows back into the title file of the session folder; a folder without one is left
// as it is.
RowsRestore RestoreTitleRows(const QString& folder, const QList<TitleRowRestore>& rows);
// After files of the run of the journal at journalPath went back: the rows of its pictures that
// are where they were before the run, as RestoreTitleRows writes them.
RowsRestore RestoreRowsOfPicturesBack(const QString& journalPath);

} // namespace tessaro
