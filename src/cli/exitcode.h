#pragma once

namespace tessaro {

// How a run from the command line ended; the help text and the README list the same codes.
enum class ExitCode {
    Done = 0,          // the report was made (and the run renamed every picture, or was undone)
    TitleErrors = 1,   // some new title has an error: nothing was renamed
    RunFailures = 2,   // the retitle run or its undo failed in part: a picture or a new folder
    NotRun = 3,        // no session could be opened, its last run was cut short, a check before
                       // the test stopped it, or the journal to finish or undo cannot be read
                       // or written
    WrongCommand = 64, // the command line could not be understood
};

} // namespace tessaro
