#pragma once

#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/exitcode.h"

class QTextStream;

namespace tessaro {

// Undoes the retitle run of the command line's log as the window's Retitle menu does: the files
// go back, the session title file takes the pictures' rows back, and the per-user data (the
// running total, the shared counter) follows. What was done goes to out, every message to err.
ExitCode UndoFromCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);

struct UndoResult;

// The worst of what went wrong in an undo, with the text the window shows for it; noRun is the
// text for a journal that could not be read.
CommandOutcome UndoOutcome(const UndoResult& result, const QString& noRun);

} // namespace tessaro
