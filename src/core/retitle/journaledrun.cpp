#include "core/retitle/journaledrun.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace tessaro {
namespace {

// Whether the operation of the entry took place: the journal says so by what follows it, and for
// the last entry of a run cut short the disk does.
bool tookPlace(const QList<JournalEntry>& entries, int index) {
    const qsizetype outcome = OutcomeEntryOf(entries, index);
    if (outcome >= 0)
        return entries.at(outcome).event != JournalEvent::Failed;
    return entries.at(index).tookPlaceOnDisk();
}

// Follows every file from entry to entry to where it stands now.
class ChangeTracker {
public:
    void apply(const JournalEntry& entry, int index) {
        qsizetype at = -1;
        if (entry.event == JournalEvent::Restore) {
            at = m_inTrash.value(entry.to, -1);
            m_inTrash.remove(entry.to);
        } else {
            at = m_at.value(entry.from, -1);
            m_at.remove(entry.from);
            if (at < 0) {
                const QString original = QFile::decodeName(entry.from);
                if (entry.role == FileRole::Picture) {
                    m_picture = original;
                    m_pictureStart = index;
                }
                m_tracked.append(
                    {{entry.role, original, {}, m_picture, {}, entry.factsBefore(), index},
                     entry.from});
                at = m_tracked.size() - 1;
            }
            m_tracked[at].change.facts = entry.factsAfter();
        }
        if (at >= 0)
            place(at, entry.event == JournalEvent::Trash ? QByteArray() : entry.to, index);
    }

    int pictureStart() const { return m_pictureStart; }

    QList<FileChange> changes() const {
        QList<FileChange> changes;
        for (const Tracked& tracked : m_tracked) {
            if (!tracked.back)
                changes.append(tracked.change);
        }
        // m_tracked is in order of first appearance; the result is ordered by each file's latest
        // operation instead.
        std::stable_sort(changes.begin(), changes.end(),
                         [](const FileChange& a, const FileChange& b) { return a.last < b.last; });
        return changes;
    }

private:
    struct Tracked {
        FileChange change;
        QByteArray original;
        bool back = false; // where it was before the run: no change
    };

    // Files the change under its new whereabouts. One that is back at its original path goes into
    // neither hash, so a later operation on it starts a new Tracked.
    void place(qsizetype at, const QByteArray& to, int index) {
        Tracked& tracked = m_tracked[at];
        tracked.change.current = QFile::decodeName(to);
        tracked.change.last = index;
        tracked.back = to == tracked.original;
        if (to.isEmpty())
            m_inTrash.insert(tracked.original, at);
        else if (!tracked.back)
            m_at.insert(to, at);
    }

    // Only ever appended to, because both hashes hold positions in it.
    QList<Tracked> m_tracked;
    QString m_picture;                      // the picture whose operations the entries are
    int m_pictureStart = -1;                // the entry that began them
    QHash<QByteArray, qsizetype> m_at;      // by where the file is now
    QHash<QByteArray, qsizetype> m_inTrash; // by where a trashed file came from
};

} // namespace

QString JournaledRun::folder() const {
    return QFile::decodeName(start.folder);
}

QString JournaledRun::storageTree() const {
    return identified() ? QFile::decodeName(start.storageTree) : QString();
}

int JournaledRun::fileCount() const {
    return int(std::count_if(changes.cbegin(), changes.cend(), [](const FileChange& change) {
        // Thumbnails are tracked like other files but not counted.
        return change.role != FileRole::Thumbnail;
    }));
}

const JournalEntry* JournaledRun::plannedFor(const QString& path) const {
    // plannedIndex is keyed by file-system bytes, unlike changeIndex, so the path is encoded
    // first.
    const qsizetype at = plannedIndex.value(QFile::encodeName(path), -1);
    return at < 0 ? nullptr : &planned.at(at);
}

const FileChange* JournaledRun::changeOf(const QString& path) const {
    const qsizetype at = changeIndex.value(path, -1);
    return at < 0 ? nullptr : &changes.at(at);
}

JournaledRun ReadJournaledRun(const QString& path) {
    const JournalContents contents = ReadJournal(path);
    JournaledRun run;
    const QList<JournalEntry>& entries = contents.entries;
    if (!contents.readable || entries.isEmpty() || entries.front().event != JournalEvent::Start)
        return run;
    run.readable = true;
    run.start = entries.front();
    ChangeTracker tracker;
    for (int index = 1; index < entries.size(); ++index) {
        const JournalEntry& entry = entries.at(index);
        switch (entry.event) {
        case JournalEvent::Planned:
            run.plannedIndex.insert(entry.from, run.planned.size());
            run.planned.append(entry);
            break;
        case JournalEvent::End:
            run.ended = true;
            run.counterAfter = entry.counterAfter;
            break;
        case JournalEvent::UndoStarted:
            run.undoStarted = true;
            break;
        case JournalEvent::Undone:
            run.undone = true;
            break;
        case JournalEvent::FolderMade:
            run.madeFolders.append(QFile::decodeName(entry.to));
            break;
        default:
            break;
        }
        if (entry.touchesFile() && tookPlace(entries, index))
            tracker.apply(entry, index);
    }
    run.changes = tracker.changes();
    run.lastPictureEntry = tracker.pictureStart();
    for (qsizetype at = 0; at < run.changes.size(); ++at)
        run.changeIndex.insert(run.changes.at(at).original, at);
    return run;
}

} // namespace tessaro
