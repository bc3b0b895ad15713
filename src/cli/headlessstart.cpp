/*
 * Puts the overall settings in place for the data folder before InitApplication opens that folder,
 * and prompts only when a failure left an error text; the caller gets false either way.
 */
#include "cli/headlessstart.h"

#include "core/platform/datalocation.h"
#include "core/platform/installeddata.h"
#include "core/shell/userprompts.h"
#include "core/startup/startup.h"

namespace tessaro {

bool OpenUserDataHeadless(Startup& startup, UserPrompts& prompts) {
    const QString dataFolder = userDataFolder();
    provideOverallSettings(dataFolder);
    if (startup.InitApplication(dataFolder, {.headless = true}))
        return true;
    if (!startup.startupError().isEmpty())
        prompts.ask(PromptKind::Error, startup.startupError(), PromptButton::Ok);
    return false;
}

} // namespace tessaro
