#pragma once

#include "cli/commandfailure.h"
#include "core/places/placenaming.h"
#include "core/titles/takentime.h"

#include <QJsonObject>

class QTextStream;

namespace tessaro {

struct PreviewReportInput;
struct RetitleResult;
struct SettledRun;
struct UndoResult;

// A test run as JSON: the checked folders, the synchronized extensions, the folders to be made,
// every picture to retitle in picture order with its current title, new title, destination
// folder, error and warning (code and text, null when none), the pictures to be deleted, the
// files that stay with them, and the counts. Each picture gives its date taken as the titles use
// it (after the clock correction or in the local time of its position) and the known place it
// was taken near, each null when it has none.
struct PictureWhereabouts {
    QString folder; // the session's
    TakenTimeRule takenTime;
    PlaceNaming naming;
};
QJsonObject testReportJson(const PreviewReportInput& report, const PictureWhereabouts& where);

// What a retitle run did, as JSON: its counts, why its first failure failed and its summary.
QJsonObject retitleJson(const RetitleResult& result);

// What undoing a run did, as JSON: the outcome ("undone", "alreadyUndone", "unreadable",
// "notWritable", "interrupted"), the run's folder, the counts, every file left alone with where
// it was before the run and why ("changed", "gone", "nameTaken", "notInTrash", "notMoved",
// "withPicture"), the storage folders it removed and left, and whether the title file took the
// rows back.
QJsonObject undoJson(const UndoResult& result);

// A run cut short as --finish settled it: its log, the outcome ("finished", "undone",
// "notFinished"), and what the finished run or the undo did (null for the other).
QJsonObject settledRunJson(const SettledRun& run);

// Writes the one JSON document of a command, indented, and flushes the stream: the command's
// own keys (none when it failed before it had any), and "error", null when it did all it was
// asked, else the failure's code and text.
void writeJson(QTextStream& out, QJsonObject document, const CommandOutcome& outcome);

} // namespace tessaro
