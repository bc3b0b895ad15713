#include "gui/shell/dialogprompts.h"

#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"

#include "gui/shell/messagewindow.h"
#include "gui/shell/theme.h"
#include "gui/storage/storagesetupprompt.h"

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

QString titleOf(PromptKind kind, const MessageBoxTexts& texts) {
    switch (kind) {
    case PromptKind::Warning:
        return texts.warningTitle;
    case PromptKind::Error:
        return texts.errorTitle;
    case PromptKind::Information:
        return texts.informationTitle;
    case PromptKind::Confirmation:
        return texts.confirmationTitle;
    }
    return {};
}

// The caption is a pointer to a member, not a text, so the constant table can be applied to the
// texts fetched anew for each question.
struct ButtonText {
    PromptButton button;
    QMessageBox::StandardButton standard;
    QString MessageBoxTexts::*caption;
};

// Continue has no standard button in Qt and therefore no entry here; ask() adds it and recognises
// it separately.
const ButtonText kButtons[] = {
    {PromptButton::Ok, QMessageBox::Ok, &MessageBoxTexts::ok},
    {PromptButton::Yes, QMessageBox::Yes, &MessageBoxTexts::yes},
    {PromptButton::No, QMessageBox::No, &MessageBoxTexts::no},
    {PromptButton::Abort, QMessageBox::Abort, &MessageBoxTexts::abort},
    {PromptButton::Retry, QMessageBox::Retry, &MessageBoxTexts::retry},
    {PromptButton::Ignore, QMessageBox::Ignore, &MessageBoxTexts::ignore},
    {PromptButton::Cancel, QMessageBox::Cancel, &MessageBoxTexts::cancel},
};

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent)
    : m_parent(parent) {}

PromptButton DialogPrompts::ask(PromptKind kind, const QString& message, PromptButtons buttons) {
    const MessageBoxTexts texts = messageBoxTexts();
    QMessageBox box(iconOf(kind), titleOf(kind, texts), message, QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText); // shown as written: an "&" or a "<" is part of a name
    for (const ButtonText& b : kButtons) {
        if (buttons.testFlag(b.button))
            box.addButton(b.standard)->setText(texts.*b.caption);
    }
    QPushButton* continueButton = nullptr;
    if (buttons.testFlag(PromptButton::Continue))
        continueButton = box.addButton(text(692, "&Continue"), QMessageBox::AcceptRole);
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
    return MessageWindow::run(message, m_theme, m_parent);
}

std::optional<MessageAnswer> DialogPrompts::offerStorageSetup() {
    return StorageSetupPrompt::run(m_parent);
}

// Without a sink the message is dropped.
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

// When the pacer is not due the call returns at once, which makes it cheap inside loops. When it
// is due, event handlers run before it returns, so callers must be ready for clicks and close
// requests in the middle of their work.
void DialogPrompts::yieldToUi() {
    if (m_pacer.due())
        QApplication::processEvents();
}

} // namespace tessaro
