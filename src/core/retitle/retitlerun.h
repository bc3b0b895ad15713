#pragma once

#include "core/platform/clock.h"
#include "core/platform/filefacts.h"
#include "core/platform/safemove.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlelog.h"
#include "core/retitle/rtitle.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tessaro {

class FolderNameIndex;
class PathBounds;
class SessionRows;
class SessionSettings;
class UserPrompts;
class UserSettings;

// Creates the new storage folders in list order, each with every missing folder above it, top
// down, below the main folder of the storage tree. A main folder that is not there (a drive
// unplugged since the test) is never made again: that is reported and nothing is created. The
// first folder that cannot be created is reported to the user and stops the work (false); the
// folders made before it stay. `made`, when given, receives every folder made, top down, for the
// run's journal.
bool CreateStorageFolders(const QString& mainFolder, const QStringList& folders,
                          UserPrompts& prompts, QStringList* made = nullptr);

// What one retitle run did.
struct RetitleCounts {
    int renamed = 0;
    int renameFailures = 0;
    int syncRenamed = 0;
    int deleted = 0;
    int deleteFailures = 0;
    int syncDeleted = 0;
    int cleanedUp = 0;      // left behind by a move the program was stopped in, and removed
    int leftOut = 0;        // copies of other files the test left where they are
    QString firstFailure{}; // why the first picture that failed could not be renamed or moved

    bool deletionAttempted() const { return deleted + deleteFailures > 0; }
};

// The summary in the status bar after a run, the deletion remark included.
QString RetitleSummary(const RetitleCounts& counts, bool storageOn);
// The status bar's hint after a run: how the deletions went; empty when none was attempted.
QString DeleteInformation(const RetitleCounts& counts);

// What the main window needs to know when a run is over.
struct RetitleResult {
    bool ran = false; // false: the log could not be created (reported), no file was touched
    RetitleCounts counts;
    QString summary;            // shown in the status bar
    QString deleteInformation;  // the status bar's hint; empty: no hint
    bool refilled = false;      // the picture list was filled anew from the folder
    bool noPictureLeft = false; // the folder holds no picture any more: the main window closes
};

// What the rest of the program does while a run goes on; every member may be left empty.
struct RetitleHooks {
    std::function<void(int row)> currentRow{};   // the row whose picture is being renamed
    std::function<void(const QString&)> learn{}; // a retitled free text for the context dictionary
    std::function<void()> dictionaryChanged{};   // the context dictionary's size bookkeeping
    std::function<void()> successSound{};        // no rename failed
    std::function<void()> journaled{};           // an entry of the run's journal reached the disk
    // A picture was renamed or moved, from its old path to its new one.
    std::function<void(const QString& from, const QString& to)> moved{};
};

// A run that was cut short, to be finished: its journal and what it had done.
struct UnfinishedRun {
    QString journalPath;
    QStringList extensions;
    qint64 nextCounter = 0;
    RetitleCounts done;
};

// The session a run works on.
struct RetitleSession {
    QString folder;
    SessionRows& rows;
    SessionSettings& sessionSettings;
    UserSettings& userSettings;
    UserPrompts& prompts;
    // The main folder of the storage tree the titles may go into; empty while storage management
    // is off. No picture goes anywhere but into the session folder or this tree.
    QString storageTree{};
    // The pictures the test left where they are as copies of other files, for the summary.
    int leftOut = 0;
};

// The retitle run: deletes the pictures marked for deletion to the trash, renames or moves every
// picture of the title list with its synchronized files and thumbnail copy, moves a picture back
// when one of its synchronized files cannot follow, logs every file operation and reports.
// No file is ever replaced: a name taken since the test makes that picture fail. Beside the log,
// a journal holds every file operation before it happens, so that the run can be undone, and
// finished or undone after the program stopped inside it.
class RetitleRun {
public:
    // Moves one file without replacing one, as moveNoReplace does (the default).
    using FileMover = std::function<bool(const QString& from, const QString& to, QString* error,
                                         const MoveWatch& watch)>;

    RetitleRun(RetitleSession session, QString logsFolder, Clock clock = systemNow,
               FileMover mover = {});
    ~RetitleRun();

    // Runs over the title list of the last test. `extensions` are the synchronized extensions
    // of that test; `nextCounter` is the running counter after it (the counter start to come
    // when the counter is in use and "Reset" is off). `madeFolders` are the storage folders
    // CreateStorageFolders made for the run, which its undo removes again.
    RetitleResult Retitle(const RtitleList& titles, const QStringList& extensions,
                          qint64 nextCounter, const RetitleHooks& hooks = {},
                          const QStringList& madeFolders = {});
    // Goes on with a run that was cut short, over the titles it had still to do, writing on in its
    // log and journal; the result counts what the run did before too.
    RetitleResult Finish(const UnfinishedRun& unfinished, const RtitleList& titles,
                         const RetitleHooks& hooks = {});

private:
    // A file moved during one picture's rename, for the way back.
    struct Moved {
        QString from;
        QString to;
    };

    bool beginJournal(const RtitleList& titles, const QStringList& extensions, qint64 nextCounter,
                      const QStringList& madeFolders);
    RetitleResult cannotWrite(const QString& path, const QString& error);
    // Tells the user that the run's log or journal could not be written, and why.
    void reportUnwritten(const QString& path, const QString& error);
    RetitleResult run(const RtitleList& titles, const QStringList& extensions, qint64 nextCounter,
                      const RetitleCounts& done, const RetitleHooks& hooks);
    void DeleteMarkedPictures(RetitleCounts& counts);
    void RenamePictures(const RtitleList& titles, RetitleCounts& counts, const RetitleHooks& hooks);
    // The number of files deleted: 0 on failure, else 1 + the synchronized files.
    int DeleteIsSuccess(const QString& path);
    // 1 when the synchronized file went to the bin, else 0.
    int DeleteCompanion(const QString& path);
    // The number of files renamed: 0 on failure, else 1 + the synchronized files.
    int RenameIsSuccess(const QString& oldPath, const QString& newPath);
    // Moves the synchronized files of the picture after it; false when one cannot follow.
    bool MoveSyncFiles(const QString& oldPath, const QString& newPath, QList<Moved>& moved);
    // False when no file of the session folder can travel with the picture.
    bool mayHaveCompanions(const QString& pictureName) const;
    // Moves the picture and its synchronized files back; false when the picture cannot go back.
    bool Rollback(const QString& oldPath, const QString& newPath, const QList<Moved>& moved);
    void keepRowOnDisk(int row, const QString& newPath);
    void MoveThumbnail(const QString& oldPath, const QString& newPath);
    bool move(FileRole role, const QString& from, const QString& to);
    // Keeps why the picture under way failed, when it is the first reason it met; false.
    bool failedBecause(const QString& reason);
    bool trash(FileRole role, const QString& path);
    // False for a folder, a link or a special file at path (as `look` saw it), which is noted.
    bool touchable(FileRole role, const QString& path, const PathLook& look);
    void finish(RetitleResult& result, qint64 nextCounter, const RetitleHooks& hooks);
    qint32 counterStartAfter(qint64 nextCounter) const;
    void saveCounterStart(qint32 counterStart);
    void refill(RetitleResult& result);

    RetitleSession m_session;
    RetitleLog m_log;
    RetitleJournal m_journal;
    FileMover m_mover;
    QStringList m_extensions;
    std::unique_ptr<FolderNameIndex> m_names; // the session folder, during a run
    std::unique_ptr<PathBounds> m_bounds;     // the session folder and the storage tree
    QStringList m_notRegular;     // files a folder, a link or a special file took the place of
    bool m_thumbnails = false;    // the session folder held its thumbnail folder when the run began
    bool m_stranded = false;      // the last failed picture could not be moved back
    QString m_failure;            // why the picture under way failed
    QSet<QString> m_stayingStems; // of the pictures not deleted by this run
};

} // namespace tessaro
