#include "cli/consoleprompts.h"

#include <QTextStream>

namespace tessaro {
namespace {

// Every button with its caption, in the order buttons are listed.
constexpr struct {
    PromptButton button;
    const char* caption;
} kButtons[] = {{PromptButton::Ok, "OK"},
                {PromptButton::Yes, "Yes"},
                {PromptButton::No, "No"},
                {PromptButton::Abort, "Abort"},
                {PromptButton::Retry, "Retry"},
                {PromptButton::Ignore, "Ignore"},
                {PromptButton::Continue, "Continue"},
                {PromptButton::Cancel, "Cancel"}};

QString captionOf(PromptButton button) {
    for (const auto& entry : kButtons) {
        if (entry.button == button)
            return QString::fromLatin1(entry.caption);
    }
    return {};
}

QString kindName(PromptKind kind) {
    switch (kind) {
    case PromptKind::Warning:
        return QStringLiteral("warning");
    case PromptKind::Error:
        return QStringLiteral("error");
    case PromptKind::Information:
        return QStringLiteral("information");
    case PromptKind::Confirmation:
        break;
    }
    return QStringLiteral("question");
}

// Messages that stand without a window title name the program; the line's own prefix does here.
QString withoutProgramName(const QString& text) {
    const QString name = QStringLiteral("Tessaro: ");
    return text.startsWith(name) ? text.mid(name.size()) : text;
}

// "(Yes/No/Cancel: Cancel)" when there was a choice; nothing for a plain message.
QString answerNote(PromptButtons buttons, PromptButton answer) {
    QStringList offered;
    for (const auto& entry : kButtons) {
        if (buttons.testFlag(entry.button))
            offered.append(QString::fromLatin1(entry.caption));
    }
    // Ok alone gives a list of one, so an error message ends right after its text.
    if (offered.size() < 2)
        return {};
    return QStringLiteral(" (") + offered.join(u'/') + QStringLiteral(": ") + captionOf(answer) +
           u')';
}

} // namespace

PromptButton safeAnswer(PromptButtons buttons) {
    // The order decides: Yes, No and Cancel give Cancel, while Yes and No give No.
    for (PromptButton safe :
         {PromptButton::Cancel, PromptButton::Abort, PromptButton::No, PromptButton::Ok}) {
        if (buttons.testFlag(safe))
            return safe;
    }
    // Reached only when none of those four is offered: Retry with Ignore gives Retry, which stands
    // earlier in the table.
    for (const auto& entry : kButtons) {
        if (buttons.testFlag(entry.button))
            return entry.button;
    }
    return PromptButton::Ok;
}

ConsolePrompts::ConsolePrompts(QTextStream& out)
    : m_out(out) {}

PromptButton ConsolePrompts::ask(PromptKind kind, const QString& text, PromptButtons buttons) {
    const PromptButton answer = safeAnswer(buttons);
    m_lastMessage = text;
    write(kindName(kind) + QStringLiteral(": ") + withoutProgramName(text) +
              answerNote(buttons, answer),
          kind == PromptKind::Error);
    return answer;
}

MessageAnswer ConsolePrompts::messageWindow(const MessageWindowText& message) {
    const PromptButton answer =
        message.buttons.testFlag(PromptButton::Cancel) ? PromptButton::Cancel : PromptButton::Ok;
    m_lastMessage = message.header + u'\n' + message.lines.join(u'\n');
    write(m_lastMessage + answerNote(message.buttons, answer), false);
    return {.button = answer, .showNextTime = true};
}

std::optional<MessageAnswer> ConsolePrompts::offerStorageSetup() {
    return std::nullopt;
}

void ConsolePrompts::status(const QString& text, int, int, StatusColour colour) {
    if (!m_statusShown || text.isEmpty())
        return;
    m_lastMessage = text;
    write(text, colour == StatusColour::Red);
}

void ConsolePrompts::showHeldAsError() {
    if (!m_lastHeld)
        return;
    write(kindName(PromptKind::Error) + QStringLiteral(": ") + withoutProgramName(m_lastMessage),
          true);
}

void ConsolePrompts::write(const QString& text, bool isError) {
    m_lastHeld = m_quiet && !isError;
    if (m_lastHeld)
        return;
    if (m_beforeWrite)
        m_beforeWrite();
    m_out << QStringLiteral("tessaro: ")
          << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
}

} // namespace tessaro
