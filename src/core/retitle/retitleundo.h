#pragma once

#include <functional>

#include "core/platform/clock.h"
#include "core/retitle/runreversal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

class SessionSettings;
class UserPrompts;
class UserSettings;

// What undoing a retitle run did.
struct UndoResult {
    enum class Outcome {
        Undone,
        AlreadyUndone, // nothing was done
        Unreadable,    // no journal of a run at the path: nothing was done
        NotWritable,   // the journal cannot be written: nothing was done
        Interrupted,   // the journal could not be written on: the files after it stay
    };
    Outcome outcome = Outcome::Unreadable;
    QString folder;    // the session folder of the run
    int movedBack = 0; // files back where they were before the run (thumbnail copies not counted)
    int picturesBack = 0; // renamed pictures among them
    QList<LeftAloneFile> leftAlone;
    int cleanedUp = 0;        // left behind by a move the program was stopped in, and removed
    int foldersRemoved = 0;   // storage folders the run made, empty again
    QStringList foldersLeft;  // storage folders the run made that hold something else now
    bool rowsRestored = true; // the session title file took the pictures' rows back
    bool sessionGone = false; // they are not back: the folder holds no session any more
    QString error;            // a journal or settings file could not be written: what to show
};

// The settings an undo sets back: the running total of retitled pictures shrinks by the renamed
// pictures moved back, and a counter start the run stored (and nothing changed since) returns
// to what it was. Either may be missing, as for a command line that has no session open.
struct UndoSettings {
    UserSettings* user = nullptr;
    SessionSettings* session = nullptr;
};

// Undoes the retitle run of the journal at journalPath: every file it moved, renamed or sent to
// the trash goes back, newest first, never replacing a file; a file changed or moved since, or
// whose old name is taken, is left alone and listed. Then the storage folders the run made go,
// the newest first, each once it is empty; one that holds something else stays and is listed. The
// pictures' rows in the session title file become what they were before the run, so a session
// refilled from the folder shows them as they were. The journal records that the run was undone: a
// second undo does nothing.
// How far a long run is: done of total files or pictures.
using RunProgress = std::function<void(qint64 done, qint64 total)>;

UndoResult UndoRetitleRun(const QString& journalPath, const UndoSettings& settings,
                          Clock clock = systemNow, const RunProgress& progress = {});

// The error shown when a journal cannot be written: its path and the system's text.
QString JournalErrorText(const QString& path, const QString& error);
// The status bar's words after an undo: how many files went back.
QString UndoSummary(const UndoResult& result);
// The files left alone, under a line that says why; empty when none was.
QString LeftAloneMessage(const UndoResult& result);
// The storage folders the run made that stay, under a line that says why; empty when none does.
QString FoldersLeftMessage(const UndoResult& result);
// The error when the session title file could not take the pictures' rows back.
QString RowsNotRestoredMessage(const UndoResult& result);
// The notice when the folder holds no session to take them back.
QString SessionGoneMessage();
// Tells the user how an undo went: the summary in the status bar, then a file that could not be
// written (a journal, a settings file, the session title file), the files and the folders left
// alone in message boxes.
void ReportUndo(const UndoResult& result, UserPrompts& prompts);
// The message boxes of ReportUndo alone.
void ReportUndoProblems(const UndoResult& result, UserPrompts& prompts);

} // namespace tessaro
