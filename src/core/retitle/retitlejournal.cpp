#include "core/retitle/retitlejournal.h"

#include "core/io/readonly.h"
#include "core/retitle/interruptedmove.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

const QString kJournalFolder = QStringLiteral("Journals");
const QString kJournalExtension = QStringLiteral(".jnl");
const QString kLogExtension = QStringLiteral(".txt");

} // namespace

RetitleJournal::RetitleJournal(Clock clock)
    : m_clock(std::move(clock)) {}

QString RetitleJournal::FolderIn(const QString& logsFolder) {
    return QDir(logsFolder).filePath(kJournalFolder);
}

// Only the last extension is exchanged, so dots in the folder part survive: "Logs/x_~a.b.txt"
// becomes "Logs/Journals/x_~a.b.jnl".
QString RetitleJournal::PathForLog(const QString& logPath) {
    const QFileInfo log(logPath);
    return QDir(FolderIn(log.path())).filePath(log.completeBaseName() + kJournalExtension);
}

bool RetitleJournal::IsJournalPath(const QString& path) {
    return path.endsWith(kJournalExtension);
}

QString RetitleJournal::LogPathFor(const QString& journalPath) {
    const QFileInfo journal(journalPath);
    // The journal lies one folder below its log; cleanPath folds the ".." away, so
    // "Logs/Journals/x.jnl" gives "Logs/x.txt".
    return QDir::cleanPath(journal.path() + QStringLiteral("/../") + journal.completeBaseName() +
                           kLogExtension);
}

bool RetitleJournal::begin(const QString& path, JournalEntry start,
                           const QList<JournalEntry>& planned) {
    m_folderDevices.clear();
    makeFolders(QFileInfo(path).path());
    if (!m_writer.create(path))
        return false;
    start.event = JournalEvent::Start;
    start.at = m_clock().toMSecsSinceEpoch();
    return written(m_writer.write(QList<JournalEntry>{start} + planned));
}

// An operation entered last that never took place is marked so before anything follows it.
bool RetitleJournal::resume(const QString& path) {
    m_folderDevices.clear();
    if (!m_writer.reopen(path))
        return false;
    const QList<JournalEntry> entries = ReadJournal(path).entries;
    m_cleanedUp = SettleInterruptedMove(entries);
    const qsizetype last = LastOperationOf(entries);
    if (last >= 0 && entries.at(last).touchesFile() && !entries.at(last).tookPlaceOnDisk())
        failed();
    return m_writer.isOpen();
}

bool RetitleJournal::moving(FileRole role, const QString& from, const QString& to) {
    return moving(role, from, to, FileFacts::of(from));
}

bool RetitleJournal::trashing(FileRole role, const QString& path) {
    return trashing(role, path, FileFacts::of(path));
}

bool RetitleJournal::moving(FileRole role, const QString& from, const QString& to,
                            const std::optional<FileFacts>& facts) {
    return fileEntry(JournalEvent::Move, role, from, to, facts);
}

bool RetitleJournal::trashing(FileRole role, const QString& path,
                              const std::optional<FileFacts>& facts) {
    return fileEntry(JournalEvent::Trash, role, path, {}, facts);
}

bool RetitleJournal::restoring(FileRole role, const QString& trashed, const QString& original) {
    return fileEntry(JournalEvent::Restore, role, trashed, original, FileFacts::of(trashed));
}

MoveWatch RetitleJournal::partFilesOf(const QString& from) {
    return {.beforePart =
                [this, source = QFile::encodeName(from)](const QString& part) {
                    return written(m_writer.write(JournalEntry{.event = JournalEvent::PartFile,
                                                               .from = source,
                                                               .to = QFile::encodeName(part)}));
                },
            .after = {}};
}

void RetitleJournal::failed() {
    // The entry carries no path: it refers to the operation entered just before it, so no other
    // entry may come between the two.
    written(m_writer.write(JournalEntry{.event = JournalEvent::Failed}));
}

bool RetitleJournal::mark(JournalEvent event) {
    return written(
        m_writer.write(JournalEntry{.event = event, .at = m_clock().toMSecsSinceEpoch()}));
}

bool RetitleJournal::end(qint32 counterAfter) {
    return written(m_writer.write(JournalEntry{.event = JournalEvent::End,
                                               .at = m_clock().toMSecsSinceEpoch(),
                                               .counterAfter = counterAfter}));
}

bool RetitleJournal::fileEntry(JournalEvent event, FileRole role, const QString& from,
                               const QString& to, const std::optional<FileFacts>& facts) {
    JournalEntry entry{.event = event,
                       .role = role,
                       .from = QFile::encodeName(from),
                       .to = to.isEmpty() ? QByteArray() : QFile::encodeName(to)};
    if (facts) {
        entry.size = facts->size;
        entry.modified = facts->modified;
        entry.device = facts->device;
        entry.inode = facts->inode;
    }
    if (!to.isEmpty())
        entry.toDevice = folderDevice(QFileInfo(to).path());
    return written(m_writer.write(entry));
}

// Folders stay on their file system while a run goes on: each is looked at once.
qint64 RetitleJournal::folderDevice(const QString& path) {
    const auto known = m_folderDevices.constFind(path);
    if (known != m_folderDevices.cend())
        return *known;
    const std::optional<FileIdentity> folder = FileIdentity::of(path);
    if (!folder)
        return 0; // a folder not there yet is looked at again
    return *m_folderDevices.insert(path, folder->device);
}

bool RetitleJournal::written(bool ok) {
    if (ok && m_written)
        m_written();
    return ok;
}

} // namespace tessaro
