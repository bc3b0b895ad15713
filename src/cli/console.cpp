#include "cli/console.h"

namespace tessaro {

Console::Console(QTextStream& err, bool quiet, bool terminal)
    : prompts(err)
    , progress(err, terminal && !quiet) {
    prompts.setQuiet(quiet);
    prompts.setBeforeWrite([this] { progress.clear(); });
}

} // namespace tessaro
