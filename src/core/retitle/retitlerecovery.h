#pragma once

#include "core/platform/clock.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/retitleundo.h"

#include <QList>
#include <QString>

namespace tessaro {

// What the start of a session did about retitle runs of its folder that were cut short.
enum class RecoveryOutcome { None, Finished, Undone };

// How a run cut short while it ran is settled: the user is asked whether to finish or undo it,
// or it is finished without asking.
enum class RecoveryChoice { Ask, Finish };

struct RecoveryInputs {
    QString logsFolder;
    RetitleSession session;
    QString activeContextDic; // learns the free texts of the pictures the finished run renames
    Clock clock = systemNow;
    std::function<void()> journaled{}; // an entry of a journal reached the disk
    RecoveryChoice choice = RecoveryChoice::Ask;
    RunProgress progress{}; // of each run finished or undone
};

// One run that was cut short, and what became of it.
struct SettledRun {
    QString journalPath;
    RecoveryOutcome outcome = RecoveryOutcome::None; // None: it could not be finished (told)
    RetitleResult finished;                          // of a run finished
    UndoResult undone;                               // of a run undone
};

struct RecoveryResult {
    RecoveryOutcome outcome = RecoveryOutcome::None; // of the last run settled
    QList<SettledRun> runs;                          // oldest first
    // A finished run moved every picture out of the folder: the session ends as after a run
    // that does so, asking the user first.
    bool noPictureLeft = false;
};

// Looks for retitle runs of the session folder that were cut short (the program stopped inside
// them) and, for each, asks the user whether to finish the run or to undo what it did; an undo
// that was cut short is finished without asking. Finishing first moves back the files of the
// picture the run was at, then renames and deletes what the run had still to do. Either way no
// file is replaced or lost, and the session title file holds the rows of the pictures in the
// folder; the session is then opened as usual. Call it before the session's rows are filled.
RecoveryResult RecoverRetitleRuns(const RecoveryInputs& inputs);

// The retitle runs of the folder that were cut short, oldest first.
QList<RetitleRunInfo> UnfinishedRunsOf(const QString& logsFolder, const QString& folder);

} // namespace tessaro
