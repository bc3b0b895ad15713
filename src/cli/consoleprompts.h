#pragma once

#include "core/shell/userprompts.h"

#include <functional>

class QTextStream;

namespace tessaro {

// The user of a run from the command line, who cannot be asked: every message and question is
// written to the stream with the answer taken, and that answer is always the safe one: Cancel,
// Abort or No where offered, so nothing is deleted, replaced or begun on a doubt. Status
// messages are written as they come; sounds and window updates are left out. Every message
// begins with "tessaro: " and, but for status messages and message windows, its kind.
class ConsolePrompts : public UserPrompts {
public:
    explicit ConsolePrompts(QTextStream& out);

    PromptButton ask(PromptKind kind, const QString& text, PromptButtons buttons) override;
    MessageAnswer messageWindow(const MessageWindowText& message) override;
    std::optional<MessageAnswer> offerStorageSetup() override;
    void status(const QString& text, int panel, int seconds, StatusColour colour) override;
    void errorSound() override {}
    void yieldToUi() override {}

    // Leaves status messages out while a run whose summary goes elsewhere is under way.
    void setStatusShown(bool shown) { m_statusShown = shown; }
    // Writes errors alone: error boxes and red status messages.
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // The last message, held back by quiet, stopped the command: it is written as an error.
    void showHeldAsError();
    // Called before each message is written (to take a progress line away first).
    void setBeforeWrite(std::function<void()> beforeWrite) {
        m_beforeWrite = std::move(beforeWrite);
    }

    // The text of the last message written: what stopped a command that stops after a message.
    // Empty before the first.
    const QString& lastMessage() const { return m_lastMessage; }

private:
    void write(const QString& text, bool isError);

    QTextStream& m_out;
    bool m_statusShown = true;
    bool m_quiet = false;
    bool m_lastHeld = false; // the last message was not written
    std::function<void()> m_beforeWrite;
    QString m_lastMessage;
};

// The answer a user who cannot be asked gives: the first of Cancel, Abort and No that is
// offered; else Ok when offered; else the first button offered.
PromptButton safeAnswer(PromptButtons buttons);

} // namespace tessaro
