/*
 * Shows a program message if its switch is on, stores the state of its "show next time" box and
 * turns the button into a go-ahead or a stop. The storage setup offer shares this path, but its
 * result means "run the setup now", so its defaults are the other way round.
 */
#include "core/startup/runform6message.h"

#include "core/shell/language.h"
#include "core/startup/usersettings.h"

#include <QDir>

#include <optional>

namespace tessaro {

namespace {

std::optional<MessageAnswer> show(ProgramMessage message, UserPrompts& prompts,
                                  bool startedWithFolder) {
    if (message != ProgramMessage::StorageSetup)
        return prompts.messageWindow(
            messageWindowText(message, currentLanguage(), startedWithFolder));
    return prompts.offerStorageSetup();
}

QString writeError(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (currentLanguage().isEnglish())
        return QStringLiteral("Error writing to : ") + shown +
               QStringLiteral(" , disk might be full");
    return text(338, "") + shown;
}

void storeSwitch(ProgramMessage message, bool on, UserSettings& settings, UserPrompts& prompts) {
    // Message numbers start at 1 and the switches at index 0, so message 1 uses showMessage[0].
    settings.record().showMessage[static_cast<int>(message) - 1] = on;
    if (!settings.UpdateFPSM())
        prompts.ask(PromptKind::Error, writeError(settings.userPath()), PromptButton::Ok);
}

} // namespace

bool RunForm6Message(ProgramMessage message, UserSettings& settings, UserPrompts& prompts,
                     bool startedWithFolder) {
    const bool storageSetup = message == ProgramMessage::StorageSetup;
    // A message switched off counts as accepted and lets the caller go on, but a setup offer
    // switched off must not start the setup.
    if (!settings.record().showsMessage(static_cast<int>(message)))
        return !storageSetup;
    const std::optional<MessageAnswer> answer = show(message, prompts, startedWithFolder);
    // No window could be shown, so the switch stays as it was.
    if (!answer)
        return false;
    // Stored before the button is judged, so the box counts on Cancel too.
    storeSwitch(message, answer->showNextTime, settings, prompts);
    if (storageSetup)
        return answer->button == PromptButton::Ok;
    return answer->button != PromptButton::Cancel;
}

} // namespace tessaro
