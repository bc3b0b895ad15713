/*
 * Stands in for the user in tests: questions and message windows are recorded and then answered
 * from two separate queues, each with a default once it is empty, so no call waits for input.
 */
#include "support/fakeprompts.h"

namespace tessaro::test {

PromptButton FakePrompts::ask(PromptKind kind, const QString& text, PromptButtons buttons) {
    m_questions.append({kind, text, buttons});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
}

MessageAnswer FakePrompts::messageWindow(const MessageWindowText& message) {
    m_messageWindows.append(message);
    return m_messageAnswers.isEmpty() ? MessageAnswer{PromptButton::Ok, true}
                                      : m_messageAnswers.dequeue();
}

std::optional<MessageAnswer> FakePrompts::offerStorageSetup() {
    return m_storageSetup;
}

void FakePrompts::status(const QString& text, int panel, int seconds, StatusColour colour) {
    m_statuses.append({text, panel, seconds, colour});
}

void FakePrompts::errorSound() {
    ++m_errorSounds;
}

void FakePrompts::yieldToUi() {
    // Counted before the hook runs, so a hook that reads yields() already sees the current one.
    ++m_yields;
    if (m_yieldHook)
        m_yieldHook();
}

void FakePrompts::clearRecord() {
    m_questions.clear();
    m_messageWindows.clear();
    m_statuses.clear();
    m_errorSounds = 0;
    m_yields = 0;
}

QStringList FakePrompts::takeAsked() {
    QStringList texts;
    for (const Question& question : m_questions)
        texts.append(question.text);
    // Drops statuses, message windows and counters too, so a test must read those first.
    clearRecord();
    return texts;
}

} // namespace tessaro::test
