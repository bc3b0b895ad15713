#include "gui/shell/dialogprompts.h"

#include "gui/shell/messagewindow.h"
#include "gui/shell/theme.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tessaro {
namespace {

QMessageBox::Icon iconOf(PromptKind kind) {
    switch (kind) {
    case PromptKind::Warning:
        return QMessageBox::Warning;
    case PromptKind::Error:
        return QMessageBox::Critical;
    case PromptKind::Information:
        return QMessageBox::Information;
    case PromptKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonText {
    PromptButton button;
    QMessageBox::StandardButton standard;
};

constexpr ButtonText kButtons[] = {
    {PromptButton::Ok, QMessageBox::Ok},         {PromptButton::Yes, QMessageBox::Yes},
    {PromptButton::No, QMessageBox::No},         {PromptButton::Abort, QMessageBox::Abort},
    {PromptButton::Retry, QMessageBox::Retry},   {PromptButton::Ignore, QMessageBox::Ignore},
    {PromptButton::Cancel, QMessageBox::Cancel},
};

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent)
    : m_parent(parent)
    , m_theme(&Theme::at(0)) {}

PromptButton DialogPrompts::ask(PromptKind kind, const QString& text, PromptButtons buttons) {
    QMessageBox box(iconOf(kind), QApplication::applicationName(), text, QMessageBox::NoButton,
                    m_parent);
    for (const ButtonText& b : kButtons) {
        if (buttons.testFlag(b.button))
            box.addButton(b.standard);
    }
    QPushButton* continueButton = nullptr;
    if (buttons.testFlag(PromptButton::Continue))
        continueButton = box.addButton(QObject::tr("Continue"), QMessageBox::AcceptRole);
    box.exec();
    if (continueButton && box.clickedButton() == continueButton)
        return PromptButton::Continue;
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonText& b : kButtons) {
        if (b.standard == pressed)
            return b.button;
    }
    return buttons.testFlag(PromptButton::Cancel) ? PromptButton::Cancel : PromptButton::None;
}

MessageAnswer DialogPrompts::messageWindow(const MessageWindowText& message) {
    return MessageWindow::run(message, *m_theme, m_parent);
}

// The setup window comes with picture storage management; until then nothing is offered and
// nothing is set up.
std::optional<MessageAnswer> DialogPrompts::offerStorageSetup() {
    return std::nullopt;
}

void DialogPrompts::status(const QString& text, int panel, int seconds, StatusColour colour) {
    if (m_statusSink)
        m_statusSink(text, panel, seconds, colour);
}

void DialogPrompts::errorSound() {
    if (m_soundSink)
        m_soundSink();
    else
        QApplication::beep();
}

void DialogPrompts::yieldToUi() {
    if (m_pacer.due())
        QApplication::processEvents();
}

} // namespace tessaro
