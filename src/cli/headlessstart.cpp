#include "cli/headlessstart.h"

#include "cli/consoleprompts.h"
#include "core/platform/datalocation.h"
#include "core/platform/installeddata.h"
#include "core/startup/startup.h"

namespace tessaro {

CommandFailure failureShown(Failure failure, const ConsolePrompts& prompts) {
    return {failure, prompts.lastMessage()};
}

CommandOutcome OpenUserDataHeadless(Startup& startup, ConsolePrompts& prompts) {
    const QString dataFolder = userDataFolder();
    provideOverallSettings(dataFolder);
    if (startup.InitApplication(dataFolder, {.headless = true}))
        return std::nullopt;
    if (!startup.startupError().isEmpty())
        prompts.ask(PromptKind::Error, startup.startupError(), PromptButton::Ok);
    return failureShown(Failure::UserDataNotOpened, prompts);
}

} // namespace tessaro
