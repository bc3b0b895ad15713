#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

enum class PromptKind { Warning, Error, Information, Confirmation };

enum class PromptButton {
    None = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Continue = 0x10,
    Abort = 0x20,
    Retry = 0x40,
    Ignore = 0x80,
};
Q_DECLARE_FLAGS(PromptButtons, PromptButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PromptButtons)

enum class StatusColour { Black, Red, Blue };

// What the message window shows: a bold header over its lines (an empty line leaves a gap) and
// its buttons (Ok, or Cancel and Continue), all in the language of the run.
struct MessageWindowText {
    QString header;
    QStringList lines;
    PromptButtons buttons;
};

// How the message window was closed: Ok (also for Continue) or Cancel, and the state of its
// "Show this message next time" box.
struct MessageAnswer {
    PromptButton button = PromptButton::Cancel;
    bool showNextTime = true;
};

// Everything the core asks of the user or shows to the user goes through this interface: message
// boxes, status-bar messages, the error sound and letting the window system catch up during long
// loops. The program implements it with real windows; tests with a scripted fake.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // Shows a message box and returns the button pressed.
    virtual PromptButton ask(PromptKind kind, const QString& text, PromptButtons buttons) = 0;
    // Shows the message window modally.
    virtual MessageAnswer messageWindow(const MessageWindowText& message) = 0;
    // Offers the setup of picture storage management in its own window, which answers Ok for
    // "&Run Setup now" and has the message window's "Show this message next time" box; nothing
    // when no such window can be shown.
    virtual std::optional<MessageAnswer> offerStorageSetup() = 0;
    // Shows text in status panel 0 or 1, cleared after the given seconds (0 keeps it).
    virtual void status(const QString& text, int panel = 0, int seconds = 5,
                        StatusColour colour = StatusColour::Red) = 0;
    virtual void errorSound() = 0;
    // Lets pending window messages run (painting, progress).
    virtual void yieldToUi() = 0;
};

} // namespace tessaro
