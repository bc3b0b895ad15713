#pragma once

#include "core/platform/clock.h"
#include "core/retitle/retitlerun.h"

#include <QString>

namespace tessaro {

// What the start of a session did about retitle runs of its folder that were cut short.
enum class RecoveryOutcome { None, Finished, Undone };

struct RecoveryInputs {
    QString logsFolder;
    RetitleSession session;
    QString activeContextDic; // learns the free texts of the pictures the finished run renames
    Clock clock = systemNow;
    std::function<void()> journaled{}; // an entry of a journal reached the disk
};

// Looks for retitle runs of the session folder that were cut short (the program stopped inside
// them) and, for each, asks the user whether to finish the run or to undo what it did; an undo
// that was cut short is finished without asking. Finishing first moves back the files of the
// picture the run was at, then renames and deletes what the run had still to do. Either way no
// file is replaced or lost, and the session title file holds the rows of the pictures in the
// folder; the session is then opened as usual. Call it before the session's rows are filled.
RecoveryOutcome RecoverRetitleRuns(const RecoveryInputs& inputs);

} // namespace tessaro
