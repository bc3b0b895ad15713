#pragma once

#include <QJsonObject>

class QTextStream;

namespace tessaro {

struct PreviewReportInput;
struct RetitleResult;
struct UndoResult;

// A test run as JSON: the checked folders, the synchronized extensions, the folders to be made,
// every picture to retitle in picture order with its current title, new title, destination
// folder, error and warning (code and text, null when none), the pictures to be deleted, the
// files that stay with them, and the counts.
QJsonObject testReportJson(const PreviewReportInput& report);

// What a retitle run did, as JSON: its counts and summary.
QJsonObject retitleJson(const RetitleResult& result);

// What undoing a run did, as JSON: the outcome ("undone", "alreadyUndone", "unreadable",
// "notWritable", "interrupted"), the run's folder, the counts, every file left alone with where
// it was before the run and why ("changed", "gone", "nameTaken", "notInTrash", "notMoved",
// "withPicture"), whether the title file took the rows back, and the error (null when none).
QJsonObject undoJson(const UndoResult& result);

// Writes the object as indented JSON and flushes the stream.
void writeJson(QTextStream& out, const QJsonObject& json);

} // namespace tessaro
