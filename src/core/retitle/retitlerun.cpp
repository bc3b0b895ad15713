#include "core/retitle/retitlerun.h"

#include "core/io/readonly.h"
#include "core/platform/filefacts.h"
#include "core/platform/pathbounds.h"
#include "core/platform/safemove.h"
#include "core/platform/trash.h"
#include "core/retitle/companionnames.h"
#include "core/retitle/deletioncompanions.h"
#include "core/retitle/foldernameindex.h"
#include "core/retitle/interruptedmove.h"
#include "core/retitle/namedpaths.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/sessiontitlefile.h"
#include "core/startup/titlefilemessages.h"
#include "core/startup/usersettings.h"
#include "core/storage/storagemessages.h"
#include "core/titles/elementsettings.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace tessaro {
namespace {

const QString kThumbnailFolder = QStringLiteral("zelthumb");
const QString kLineBreak = QStringLiteral("\r\n");

QString pathIn(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// Every folder from the top down to the folder itself: "/a", "/a/b", "/a/b/c".
QStringList folderChain(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    QStringList chain;
    // The search starts at index 1 to pass over a leading slash. "/a/b/c" is cut at 2 and 4,
    // giving "/a" and "/a/b"; the full path is added after the loop.
    for (qsizetype at = clean.indexOf(u'/', 1); at > 0; at = clean.indexOf(u'/', at + 1))
        chain.append(clean.left(at));
    chain.append(clean);
    return chain;
}

QString FolderNotCreatedMessage(const QString& folder) {
    return text(419, "Could not create folder ") + QDir::toNativeSeparators(folder) + kLineBreak +
           text(420, "Medium not writable or you do not have the proper authorization") +
           kLineBreak + text(421, "Files can not be renamed and moved! Procedure termninated");
}

// A composed title names one file inside its destination folder, never a path into another.
bool isPlainFileName(const QString& title) {
    // "." and ".." name folders, and a null character would end the name early in system calls.
    // The backslash is refused on all platforms, even where a file name may hold one.
    return !title.isEmpty() && title != u"." && title != u".." && !title.contains(u'/') &&
           !title.contains(u'\\') && !title.contains(QChar(0));
}

// The files the run left alone because something else than a file took their place.
QString NotRegularMessage(const QStringList& paths) {
    return NamedPaths(text(671, "These are no longer plain files: a folder, a link or a special "
                                "file took their place after Test and Preview. They were left "
                                "as they are:"),
                      paths);
}

// "/p/a.jpg" gives "/p/zelthumb/a.jpg". The same rule serves for the old and the new path, so a
// moved picture finds its copy beside its new place.
QString thumbnailOf(const QString& picturePath) {
    const QFileInfo picture(picturePath);
    return pathIn(pathIn(picture.path(), kThumbnailFolder), picture.fileName());
}

} // namespace

bool CreateStorageFolders(const QString& mainFolder, const QStringList& folders,
                          UserPrompts& prompts, QStringList* made) {
    if (folders.isEmpty())
        return true;
    if (!QFileInfo(mainFolder).isDir()) {
        prompts.ask(PromptKind::Error, MainFolderGoneMessage(mainFolder), PromptButton::Ok);
        return false;
    }
    // New folders share most of their levels: each level is looked at once.
    QSet<QString> there;
    for (const QString& folder : folders) {
        for (const QString& level : folderChain(folder)) {
            if (there.contains(level))
                continue;
            if (!QFileInfo(level).isDir()) {
                // A file where a folder must go fails as mkdir does: nothing can be moved into it.
                if (!makeFolder(level)) {
                    prompts.ask(PromptKind::Error, FolderNotCreatedMessage(level),
                                PromptButton::Ok);
                    return false;
                }
                if (made)
                    made->append(level);
            }
            there.insert(level);
        }
    }
    return true;
}

QString RetitleSummary(const RetitleCounts& counts, bool storageOn) {
    QString summary = QString::number(counts.renamed);
    if (counts.renameFailures == 0) {
        summary += storageOn ? text(704, " picture(s) successfully retitled and moved")
                             : text(705, " picture(s) successfully retitled");
    } else {
        summary += (storageOn ? text(700, " picture(s) successfully retitled/moved, ")
                              : text(701, " picture(s) successfully retitled, ")) +
                   QString::number(counts.renameFailures) + text(703, " failure(s) occurred");
        if (!counts.firstFailure.isEmpty())
            summary += text(664, " (first failure: %1)").arg(counts.firstFailure);
    }
    if (counts.syncRenamed > 0)
        summary += QStringLiteral(", ") + QString::number(counts.syncRenamed) +
                   text(702, " file(s) synchronized");
    summary += CleanedUpRemark(counts.cleanedUp);
    if (counts.leftOut > 0)
        summary += QStringLiteral(", ") + QString::number(counts.leftOut) +
                   text(764, " duplicate(s) left where they are");
    if (counts.deletionAttempted())
        summary += text(788, " (Delete information...)");
    return summary;
}

// Empty when the run attempted no deletion. Otherwise the count of deleted pictures comes first,
// even when it is zero, and the other two lines follow only when they have something to tell.
QString DeleteInformation(const RetitleCounts& counts) {
    if (!counts.deletionAttempted())
        return {};
    QString information =
        QString::number(counts.deleted) + text(789, " picture(s) succesfully deleted");
    if (counts.deleteFailures > 0)
        information += kLineBreak + QString::number(counts.deleteFailures) +
                       text(791, " file(s) could not be deleted");
    if (counts.syncDeleted > 0)
        information += kLineBreak + QString::number(counts.syncDeleted) +
                       text(790, " synchronized file(s) deleted");
    return information;
}

RetitleRun::RetitleRun(RetitleSession session, QString logsFolder, Clock clock, FileMover mover)
    : m_session(std::move(session))
    , m_log(std::move(logsFolder), clock)
    , m_journal(std::move(clock))
    , m_mover(mover ? std::move(mover) : moveNoReplace) {}

// Defined here because destroying m_names needs the complete FolderNameIndex, which this file
// includes.
RetitleRun::~RetitleRun() = default;

RetitleResult RetitleRun::Retitle(const RtitleList& titles, const QStringList& extensions,
                                  qint64 nextCounter, const RetitleHooks& hooks,
                                  const QStringList& madeFolders) {
    m_journal.onWritten(hooks.journaled);
    // A run of the same second keeps the journal of the one before: its undo stays possible.
    if (!m_log.open(m_session.folder, [](const QString& log) {
            return QFileInfo::exists(RetitleJournal::PathForLog(log));
        }))
        return cannotWrite(m_log.path(), m_log.errorString());
    if (!beginJournal(titles, extensions, nextCounter, madeFolders))
        return cannotWrite(RetitleJournal::PathForLog(m_log.path()), m_journal.errorString());
    return run(titles, extensions, nextCounter, {}, hooks);
}

RetitleResult RetitleRun::Finish(const UnfinishedRun& unfinished, const RtitleList& titles,
                                 const RetitleHooks& hooks) {
    m_journal.onWritten(hooks.journaled);
    const QString logPath = RetitleJournal::LogPathFor(unfinished.journalPath);
    if (!m_log.append(logPath))
        return cannotWrite(logPath, m_log.errorString());
    if (!m_journal.resume(unfinished.journalPath))
        return cannotWrite(unfinished.journalPath, m_journal.errorString());
    RetitleCounts done = unfinished.done;
    done.cleanedUp += m_journal.cleanedUp();
    return run(titles, unfinished.extensions, unfinished.nextCounter, done, hooks);
}

// The journal opens with the run's start, the folders made for it and every picture it will
// delete or rename, each with its row as it is now.
bool RetitleRun::beginJournal(const RtitleList& titles, const QStringList& extensions,
                              qint64 nextCounter, const QStringList& madeFolders) {
    const SessionRows& rows = m_session.rows;
    const auto planned = [&](int row, const QString& to) {
        JournalEntry entry{
            .event = JournalEvent::Planned,
            .from = QFile::encodeName(pathIn(m_session.folder, rows.row(row).currentName)),
            .to = to.isEmpty() ? QByteArray() : QFile::encodeName(to)};
        entry.setRow(TitleRecordOf(rows.row(row)));
        return entry;
    };
    QList<JournalEntry> pictures;
    for (const QString& folder : madeFolders)
        pictures.append({.event = JournalEvent::FolderMade, .to = QFile::encodeName(folder)});
    for (int row = 0; row < rows.count(); ++row) {
        const PictureRow& picture = rows.row(row);
        if (picture.selection != SelectionMark::None && picture.markedForDeletion)
            pictures.append(planned(row, {}));
    }
    for (const Rtitle& title : titles) {
        if (rows.contains(title.FinalTitle_Row))
            pictures.append(planned(title.FinalTitle_Row, pathIn(title.Folder, title.FinalTitle)));
    }
    const SessionSettings& settings = m_session.sessionSettings;
    const FileIdentity folder = FileIdentity::of(m_session.folder).value_or(FileIdentity{});
    const QString& tree = m_session.storageTree;
    return m_journal.begin(
        RetitleJournal::PathForLog(m_log.path()),
        {.folder = QFile::encodeName(QDir::cleanPath(m_session.folder)),
         .nextCounter = nextCounter,
         .counterBefore = settings.counterStart(),
         .useCounter = settings.session().useCounter,
         .extensions = extensions,
         .storageTree = tree.isEmpty() ? QByteArray() : QFile::encodeName(QDir::cleanPath(tree)),
         .folderDevice = folder.device,
         .folderInode = folder.inode},
        pictures);
}

RetitleResult RetitleRun::cannotWrite(const QString& path, const QString& error) {
    reportUnwritten(path, error);
    m_log.close();
    return {};
}

void RetitleRun::reportUnwritten(const QString& path, const QString& error) {
    m_session.prompts.ask(PromptKind::Error, QDir::toNativeSeparators(path) + kLineBreak + error,
                          PromptButton::Ok);
}

RetitleResult RetitleRun::run(const RtitleList& titles, const QStringList& extensions,
                              qint64 nextCounter, const RetitleCounts& done,
                              const RetitleHooks& hooks) {
    RetitleResult result;
    result.ran = true;
    result.counts = done;
    result.counts.leftOut = m_session.leftOut;
    m_extensions = extensions;
    m_names = std::make_unique<FolderNameIndex>(QDir::cleanPath(m_session.folder));
    m_bounds = std::make_unique<PathBounds>(QStringList{m_session.folder, m_session.storageTree});
    m_notRegular.clear();
    m_thumbnails = QFileInfo(pathIn(m_session.folder, kThumbnailFolder)).isDir();
    {
        const SessionRows::Batch batch(m_session.rows);
        DeleteMarkedPictures(result.counts);
        RenamePictures(titles, result.counts, hooks);
    }
    finish(result, nextCounter, hooks);
    return result;
}

void RetitleRun::DeleteMarkedPictures(RetitleCounts& counts) {
    SessionRows& rows = m_session.rows;
    // Worked out once, before the first deletion clears any marks, so that companions of all
    // deleted pictures are judged by the same state.
    m_stayingStems = StayingStems(rows.list());
    for (int row = 0; row < rows.count(); ++row) {
        const PictureRow& picture = rows.row(row);
        if (picture.selection == SelectionMark::None || !picture.markedForDeletion)
            continue;
        const int deleted = DeleteIsSuccess(pathIn(m_session.folder, picture.currentName));
        if (deleted == 0) {
            ++counts.deleteFailures;
        } else {
            ++counts.deleted;
            // The result counts the picture itself, so 3 means one picture and two companions. A
            // result of 0 leaves the row untouched, still selected and marked.
            counts.syncDeleted += deleted - 1;
            rows.update(row, [](PictureRow& done) {
                done.selection = SelectionMark::None;
                done.freeText.clear();
                done.errorCode = 0;
                done.markedForDeletion = false;
            });
        }
        m_session.prompts.yieldToUi();
    }
}

void RetitleRun::RenamePictures(const RtitleList& titles, RetitleCounts& counts,
                                const RetitleHooks& hooks) {
    SessionRows& rows = m_session.rows;
    for (const Rtitle& title : titles) {
        const int row = title.FinalTitle_Row;
        if (!rows.contains(row))
            continue;
        if (hooks.currentRow)
            hooks.currentRow(row);
        const PictureRow& picture = rows.row(row);
        const QString oldPath = pathIn(m_session.folder, picture.currentName);
        const QString newPath = pathIn(title.Folder, title.FinalTitle);
        int renamed = 0;
        m_failure.clear();
        if (isPlainFileName(title.FinalTitle) && m_bounds->contains(newPath)) {
            renamed = RenameIsSuccess(oldPath, newPath);
        } else {
            m_log.WriteLog(LogEvent::RenameFailed, oldPath, newPath);
            failedBecause(text(666, "the new title is not a plain file name"));
        }
        if (renamed == 0) {
            ++counts.renameFailures;
            if (counts.firstFailure.isEmpty())
                counts.firstFailure = m_failure;
            keepRowOnDisk(row, newPath);
        } else {
            if (hooks.moved)
                hooks.moved(oldPath, newPath);
            if (hooks.learn)
                hooks.learn(picture.freeText);
            rows.update(row, [&title](PictureRow& done) {
                done.selection = SelectionMark::None;
                done.currentName = title.FinalTitle;
                done.freeText.clear();
                done.prefix.clear();
                done.suffix.clear();
                done.errorCode = 0;
                done.markedForDeletion = false;
            });
            ++counts.renamed;
            counts.syncRenamed += renamed - 1;
        }
        m_session.prompts.yieldToUi();
    }
}

int RetitleRun::DeleteIsSuccess(const QString& path) {
    if (!trash(FileRole::Picture, path)) {
        m_log.WriteLog(LogEvent::NotDeleted, path);
        return 0;
    }
    m_log.WriteLog(LogEvent::Deleted, path);
    const QString name = QFileInfo(path).fileName();
    m_names->removed(name);
    if (m_thumbnails)
        trash(FileRole::Thumbnail, thumbnailOf(path));
    int count = 1;
    if (!mayHaveCompanions(name))
        return count;
    for (const Companion& companion : CompanionsOf(name, m_extensions)) {
        const QString sync = m_names->find(CompanionName(name, companion));
        if (!sync.isEmpty() && FateOfCompanion(QFileInfo(sync).fileName(), name, m_stayingStems) ==
                                   CompanionFate::Deleted)
            count += DeleteCompanion(sync);
    }
    return count;
}

// Gives 1 or 0 for the caller to add up. A companion that could not be deleted shows in the log
// but does not turn the deletion of its picture into a failure.
int RetitleRun::DeleteCompanion(const QString& path) {
    if (!trash(FileRole::Companion, path)) {
        m_log.WriteLog(LogEvent::SyncNotDeleted, path);
        return 0;
    }
    m_log.WriteLog(LogEvent::SyncDeleted, path);
    m_names->removed(QFileInfo(path).fileName());
    return 1;
}

int RetitleRun::RenameIsSuccess(const QString& oldPath, const QString& newPath) {
    if (!move(FileRole::Picture, oldPath, newPath)) {
        m_log.WriteLog(LogEvent::RenameFailed, oldPath, newPath);
        return 0;
    }
    m_log.WriteLog(LogEvent::Renamed, oldPath, newPath);
    QList<Moved> moved;
    // Picture and companions go together or not at all: one failed companion takes back the whole
    // rename, and the result is 0 as if the picture itself had failed.
    if (!MoveSyncFiles(oldPath, newPath, moved)) {
        // Remembered for keepRowOnDisk(), because the result 0 does not tell whether the picture
        // is back under its old name.
        m_stranded = !Rollback(oldPath, newPath, moved);
        return 0;
    }
    // Only a picture that stays renamed takes its thumbnail copy along.
    MoveThumbnail(oldPath, newPath);
    return 1 + int(moved.size());
}

bool RetitleRun::MoveSyncFiles(const QString& oldPath, const QString& newPath,
                               QList<Moved>& moved) {
    const QString oldName = QFileInfo(oldPath).fileName();
    if (!mayHaveCompanions(oldName))
        return true;
    const QFileInfo target(newPath);
    for (const Companion& companion : CompanionsOf(oldName, m_extensions)) {
        const QString from = m_names->find(CompanionName(oldName, companion));
        if (from.isEmpty())
            continue;
        const QString to = pathIn(target.path(), CompanionName(target.fileName(), companion));
        if (!move(FileRole::Companion, from, to)) {
            m_log.WriteLog(LogEvent::SyncRenameFailed, from, to);
            return false;
        }
        m_log.WriteLog(LogEvent::SyncRenamed, from, to);
        moved.append({from, to});
    }
    return true;
}

bool RetitleRun::mayHaveCompanions(const QString& pictureName) const {
    return MayHaveCompanions(pictureName, m_extensions,
                             [this](const QString& stem) { return m_names->namesWithStem(stem); });
}

bool RetitleRun::Rollback(const QString& oldPath, const QString& newPath,
                          const QList<Moved>& moved) {
    m_log.WriteLog(LogEvent::RollbackStarts);
    // The picture goes back first. If that fails, its companions are left beside it under the new
    // name instead of being separated from it.
    if (!move(FileRole::Picture, newPath, oldPath)) {
        m_log.WriteLog(LogEvent::RollbackFailed, newPath, oldPath);
        m_log.WriteLog(LogEvent::RollbackTerminated);
        return false;
    }
    m_log.WriteLog(LogEvent::MovedBack, newPath, oldPath);
    for (const Moved& file : moved) {
        if (!QFileInfo::exists(file.to))
            continue;
        const bool back = move(FileRole::Companion, file.to, file.from);
        m_log.WriteLog(back ? LogEvent::SyncMovedBack : LogEvent::SyncRollbackFailed, file.to,
                       file.from);
    }
    // True means that the picture is back. A companion that could not follow is only logged and
    // does not change the result.
    return true;
}

// A picture that failed but could not be moved back stands under its new name: when that is in
// the session folder, its row names it (it stays selected, its free text kept).
void RetitleRun::keepRowOnDisk(int row, const QString& newPath) {
    // Reading the flag also clears it, so one stranded picture cannot affect the row of the next
    // failure.
    if (!std::exchange(m_stranded, false))
        return;
    const QFileInfo stranded(newPath);
    // Rows name files of the session folder only, so a picture stranded in another folder keeps
    // its old name in the row.
    if (QDir::cleanPath(stranded.path()) != m_names->folder())
        return;
    m_session.rows.update(row,
                          [name = stranded.fileName()](PictureRow& r) { r.currentName = name; });
}

void RetitleRun::MoveThumbnail(const QString& oldPath, const QString& newPath) {
    if (!m_thumbnails)
        return;
    const QString thumbnail = thumbnailOf(oldPath);
    if (!QFileInfo::exists(thumbnail))
        return;
    const QString target = thumbnailOf(newPath);
    // Failures are of no concern: the thumbnail copy is made again when needed.
    if (makeFolders(QFileInfo(target).path()))
        move(FileRole::Thumbnail, thumbnail, target);
}

// Every file operation is in the journal before the file is touched; without the entry the file
// stays where it is.
bool RetitleRun::move(FileRole role, const QString& from, const QString& to) {
    const PathLook look = PathLook::of(from);
    if (!touchable(role, from, look))
        return false;
    if (!m_journal.moving(role, from, to, look.regularFacts()))
        return failedBecause(m_journal.errorString());
    QString error;
    if (!m_mover(from, to, &error, m_journal.partFilesOf(from))) {
        // A part file that could not be entered stopped the move: the journal tells why.
        const bool journalWritten = m_journal.isOpen();
        m_journal.failed();
        return failedBecause(journalWritten ? error : m_journal.errorString());
    }
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (QDir::cleanPath(source.path()) == m_names->folder())
        m_names->removed(source.fileName());
    if (QDir::cleanPath(target.path()) == m_names->folder())
        m_names->added(target.fileName());
    return true;
}

bool RetitleRun::failedBecause(const QString& reason) {
    if (m_failure.isEmpty())
        m_failure = reason;
    return false;
}

bool RetitleRun::trash(FileRole role, const QString& path) {
    const PathLook file = PathLook::of(path);
    if (!touchable(role, path, file))
        return false;
    if (file.kind == PathLook::Kind::Regular && !m_journal.trashing(role, path, file.facts))
        return false;
    if (ToTheBin(path))
        return true;
    m_journal.failed();
    return false;
}

// Only regular files are moved: a folder, a link or a special file in a picture's place since the
// test would take along what is not the picture's. Such a file is named once the run is over;
// thumbnail copies are of no concern.
bool RetitleRun::touchable(FileRole role, const QString& path, const PathLook& look) {
    if (look.kind != PathLook::Kind::Other)
        return true;
    if (role != FileRole::Thumbnail)
        m_notRegular.append(path);
    return false;
}

void RetitleRun::finish(RetitleResult& result, qint64 nextCounter, const RetitleHooks& hooks) {
    if (hooks.dictionaryChanged)
        hooks.dictionaryChanged();
    m_log.close();
    const qint32 counterStart = counterStartAfter(nextCounter);
    // The journal that failed stopped the run where it failed; the log only loses lines.
    const bool ended = m_journal.end(counterStart);
    if (!(m_journal.close() && ended))
        reportUnwritten(m_journal.path(), m_journal.errorString());
    if (!m_log.errorString().isEmpty())
        reportUnwritten(m_log.path(), m_log.errorString());
    if (!m_notRegular.isEmpty())
        m_session.prompts.ask(PromptKind::Warning, NotRegularMessage(m_notRegular),
                              PromptButton::Ok);
    removeEmptyFolder(pathIn(m_session.folder, kThumbnailFolder)); // goes only when it is empty

    const RetitleCounts& counts = result.counts;
    const SessionSettingsRec& settings = m_session.sessionSettings.session();
    const bool failed = counts.renameFailures > 0;
    result.summary = RetitleSummary(counts, settings.usePSM);
    result.deleteInformation = DeleteInformation(counts);
    m_session.prompts.status(result.summary, 0, 0,
                             failed ? StatusColour::Red : StatusColour::Black);
    if (failed)
        m_session.prompts.errorSound();

    UserSettings& user = m_session.userSettings;
    user.record().totalRetitled += counts.renamed;
    if (!user.UpdateFPSM())
        m_session.prompts.ask(PromptKind::Error, user.errorString(), PromptButton::Ok);
    if (!failed && hooks.successSound)
        hooks.successSound();
    if (settings.useCounter)
        saveCounterStart(counterStart);
    m_extensions.clear();
    m_names.reset();
    m_bounds.reset();
    if (settings.usePSM || counts.deleted > 0)
        refill(result);
}

// The counter start the run leaves: the number after the last one used, when it used the counter.
qint32 RetitleRun::counterStartAfter(qint64 nextCounter) const {
    const SessionSettings& settings = m_session.sessionSettings;
    // nextCounter is considered only when the session uses the counter.
    return settings.session().useCounter
               ? CounterStartAfterRun(nextCounter, settings.resetCounter())
               : settings.counterStart();
}

void RetitleRun::saveCounterStart(qint32 counterStart) {
    SessionSettings& settings = m_session.sessionSettings;
    // The reset setting is passed back as it is; only the start value changes.
    if (!settings.UpdateFSession_Counter_Attr(counterStart, settings.resetCounter()))
        m_session.prompts.ask(PromptKind::Error, settings.errorString(), PromptButton::Ok);
}

void RetitleRun::refill(RetitleResult& result) {
    // The stored rows of the pictures still there are taken over.
    SessionRows& rows = m_session.rows;
    rows.setResumed(true);
    result.refilled = rows.fill(false);
    // On failure noPictureLeft is not set, so an unreadable list is not mistaken for an empty
    // folder.
    if (!result.refilled) {
        m_session.prompts.ask(PromptKind::Error, UpdateErrorMessage(rows.titleFile().path()),
                              PromptButton::Ok);
        return;
    }
    result.noPictureLeft = rows.count() == 0;
}

} // namespace tessaro
