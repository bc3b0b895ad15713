#include "core/retitle/runreversal.h"

#include "core/io/readonly.h"
#include "core/io/recordfile.h"
#include "core/platform/safemove.h"
#include "core/retitle/retitlejournal.h"
#include "core/startup/sessiontitlefile.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

// Only a folder of this name is ever removed by dropEmptiedFolderOf, so other folders a thumbnail
// leaves are kept.
const QString kThumbnailFolder = QStringLiteral("zelthumb");

bool isThumbnail(const FileChange& change) {
    return change.role == FileRole::Thumbnail;
}

// A thumbnail copy goes back into its folder even when the run removed the emptied folder.
void prepareFolderOf(const FileChange& change) {
    if (isThumbnail(change))
        makeFolders(QFileInfo(change.original).path());
}

// A thumbnail folder the run filled goes again once it is empty.
void dropEmptiedFolderOf(const FileChange& change) {
    const QFileInfo left(change.current);
    if (isThumbnail(change) && !change.trashed() && left.dir().dirName() == kThumbnailFolder)
        removeEmptyFolder(left.path());
}

} // namespace

RunReversal::RunReversal(const JournaledRun& run, RetitleJournal& journal)
    : m_run(run)
    , m_journal(journal)
    , m_bounds({run.folder(), run.storageTree()}) {}

bool RunReversal::reverse(const QList<FileChange>& changes,
                          const std::function<void(qint64 done, qint64 total)>& progress) {
    for (const FileChange& change : changes) {
        if (change.role != FileRole::Picture)
            continue;
        if (hindrance(change))
            m_stayingPictures.insert(change.original);
    }
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        const Outcome outcome = reverse(*change);
        if (outcome == Outcome::Stopped)
            return false;
        if (outcome != Outcome::LeftAlone)
            count(*change);
        if (progress)
            progress(change - changes.crbegin() + 1, changes.size());
    }
    return true;
}

std::optional<LeftAloneReason> RunReversal::hindrance(const FileChange& change) {
    if (!m_bounds.contains(change.original) ||
        (!change.trashed() && !m_bounds.contains(change.current)))
        return LeftAloneReason::Outside;
    if (change.trashed()) {
        if (!findInTrash(change))
            return LeftAloneReason::NotInTrash;
    } else if (!QFileInfo::exists(change.current)) {
        return LeftAloneReason::Gone;
    } else if (!isRunsFile(change.current, change.facts)) {
        return LeftAloneReason::Changed;
    }
    if (QFileInfo::exists(change.original))
        return LeftAloneReason::NameTaken;
    return std::nullopt;
}

std::optional<TrashedFile> RunReversal::findInTrash(const FileChange& change) {
    return m_trash.find(change.original,
                        [&](const QString& path) { return isRunsFile(path, change.facts); });
}

bool RunReversal::isRunsFile(const QString& path, const FileFacts& facts) const {
    if (m_run.identified() && facts.device == 0)
        return false;
    const std::optional<FileFacts> found = FileFacts::of(path);
    return found && found->matches(facts);
}

RunReversal::Outcome RunReversal::reverse(const FileChange& change) {
    // A copy back from another file system has a new inode.
    const FileFacts back{change.before.size, change.before.modified, change.before.device, 0};
    if (isRunsFile(change.original, back) && !QFileInfo::exists(change.current))
        return Outcome::AlreadyBack;
    if (change.role != FileRole::Picture && m_stayingPictures.contains(change.picture))
        return leaveAlone(change, LeftAloneReason::WithPicture);
    if (const std::optional<LeftAloneReason> reason = hindrance(change))
        return leaveAlone(change, *reason);
    prepareFolderOf(change);
    const Outcome outcome = change.trashed() ? restore(change) : moveBack(change);
    if (outcome == Outcome::Back)
        dropEmptiedFolderOf(change);
    return outcome;
}

RunReversal::Outcome RunReversal::moveBack(const FileChange& change) {
    if (!m_journal.moving(change.role, change.current, change.original))
        return Outcome::Stopped;
    if (moveNoReplace(change.current, change.original, nullptr,
                      m_journal.partFilesOf(change.current)))
        return Outcome::Back;
    m_journal.failed();
    return leaveAlone(change, LeftAloneReason::NotMoved);
}

RunReversal::Outcome RunReversal::restore(const FileChange& change) {
    const std::optional<TrashedFile> trashed = findInTrash(change);
    // Two failures meet here: a file no longer in the trash is left alone, while an entry that
    // cannot be written stops the whole reversal.
    if (!trashed || !m_journal.restoring(change.role, trashed->path, change.original))
        return trashed ? Outcome::Stopped : leaveAlone(change, LeftAloneReason::NotInTrash);
    if (RestoreFromTrash(*trashed, change.original))
        return Outcome::Back;
    m_journal.failed();
    return leaveAlone(change, LeftAloneReason::NotMoved);
}

RunReversal::Outcome RunReversal::leaveAlone(const FileChange& change, LeftAloneReason reason) {
    if (!isThumbnail(change))
        m_leftAlone.append(
            {change.trashed() ? change.original : change.current, change.original, reason});
    return Outcome::LeftAlone;
}

void RunReversal::count(const FileChange& change) {
    if (isThumbnail(change))
        return;
    ++m_movedBack;
    const JournalEntry* planned = m_run.plannedFor(change.original);
    // An empty target in the plan marks a deletion. With one renamed and one deleted picture both
    // back, m_movedBack is 2 and m_picturesBack is 1.
    if (change.role == FileRole::Picture && planned && !planned->to.isEmpty())
        ++m_picturesBack;
}

QList<TitleRowRestore> RowsOfPicturesBack(const JournaledRun& run) {
    const QDir folder(QDir::cleanPath(run.folder()));
    QList<TitleRowRestore> rows;
    for (const JournalEntry& planned : run.planned) {
        const QString path = QFile::decodeName(planned.from);
        const QFileInfo picture(path);
        // A picture with a change still standing in the journal is not back, and one from another
        // folder has no row in this title file.
        if (run.changeOf(path) || QDir::cleanPath(picture.path()) != folder.path())
            continue;
        QString leftName = QFileInfo(QFile::decodeName(planned.to)).fileName();
        if (planned.to.isEmpty() || QFileInfo::exists(folder.filePath(leftName)))
            leftName.clear();
        rows.append({leftName, picture.fileName(), planned.rowRecord(picture.fileName())});
    }
    return rows;
}

RowsRestore RestoreTitleRows(const QString& folder, const QList<TitleRowRestore>& rows) {
    RecordFile file(QDir(folder).filePath(SessionTitleFile::kFileName), SGTitleRec::kSize);
    if (rows.isEmpty())
        return RowsRestore::Restored;
    if (!file.exists())
        return RowsRestore::NoSession;
    std::optional<QList<QByteArray>> records = file.readAll();
    if (!records)
        return RowsRestore::NotWritten;
    QSet<QString> replaced;
    for (const TitleRowRestore& row : rows) {
        replaced.insert(row.name);
        if (!row.leftName.isEmpty())
            replaced.insert(row.leftName);
    }
    records->removeIf([&](const QByteArray& bytes) {
        return replaced.contains(SGTitleRec::decode(bytes).STOld);
    });
    for (const TitleRowRestore& row : rows)
        records->append(row.record.encode());
    return file.rewrite(*records) ? RowsRestore::Restored : RowsRestore::NotWritten;
}

RowsRestore RestoreRowsOfPicturesBack(const QString& journalPath) {
    const JournaledRun run = ReadJournaledRun(journalPath);
    return RestoreTitleRows(run.folder(), RowsOfPicturesBack(run));
}

} // namespace tessaro
