#pragma once

#include "cli/consoleprompts.h"
#include "cli/progressline.h"

class QTextStream;

namespace tessaro {

// Standard error of a command: its messages, and the progress line when it is a terminal. A
// message takes the progress line away first; quiet leaves only errors and no progress line.
class Console {
public:
    Console(QTextStream& err, bool quiet, bool terminal = standardErrorIsTerminal());
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    ConsolePrompts prompts;
    ProgressLine progress;
};

} // namespace tessaro
