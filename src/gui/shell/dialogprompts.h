#pragma once

#include "core/shell/userprompts.h"
#include "gui/shell/theme.h"
#include "gui/shell/uipacer.h"

#include <functional>

class QWidget;

namespace tessaro {

// The user-facing side of UserPrompts: standard message boxes titled "Tessaro" over a parent
// window. Status messages and the error sound go to whoever shows them (the main window).
class DialogPrompts : public UserPrompts {
public:
    using StatusSink = std::function<void(const QString&, int, int, StatusColour)>;

    explicit DialogPrompts(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { m_parent = parent; }
    void setStatusSink(StatusSink sink) { m_statusSink = std::move(sink); }
    void setSoundSink(std::function<void()> sink) { m_soundSink = std::move(sink); }
    // The colour theme the message window wears.
    void setTheme(const Theme& theme) { m_theme = theme; }

    PromptButton ask(PromptKind kind, const QString& text, PromptButtons buttons) override;
    MessageAnswer messageWindow(const MessageWindowText& message) override;
    std::optional<MessageAnswer> offerStorageSetup() override;
    void status(const QString& text, int panel, int seconds, StatusColour colour) override;
    void errorSound() override;
    // Lets the window system catch up, at most about 30 times a second.
    void yieldToUi() override;

private:
    QWidget* m_parent;
    Theme m_theme = Theme::at(0);
    StatusSink m_statusSink;
    std::function<void()> m_soundSink;
    UiPacer m_pacer;
};

} // namespace tessaro
