#pragma once

#include "core/shell/userprompts.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

namespace tessaro::test {

// A scripted UserPrompts: records every call, answers questions from a queue (then with the
// default answer) and can run a hook whenever the window system would be let through.
class FakePrompts : public UserPrompts {
public:
    struct Question {
        PromptKind kind;
        QString text;
        PromptButtons buttons;
    };
    struct Status {
        QString text;
        int panel;
        int seconds;
        StatusColour colour;
    };

    PromptButton ask(PromptKind kind, const QString& text, PromptButtons buttons) override;
    MessageAnswer messageWindow(const MessageWindowText& message) override;
    std::optional<MessageAnswer> offerStorageSetup() override;
    void status(const QString& text, int panel, int seconds, StatusColour colour) override;
    void errorSound() override;
    void yieldToUi() override;

    void queueAnswer(PromptButton answer) { m_answers.enqueue(answer); }
    void setDefaultAnswer(PromptButton answer) { m_defaultAnswer = answer; }
    // Answers for the message window, in order; when none is left it answers Ok with the box
    // still checked.
    void queueMessageAnswer(MessageAnswer answer) { m_messageAnswers.enqueue(answer); }
    // The answer of the storage setup offer; none by default: nothing can be shown.
    void setStorageSetupAnswer(std::optional<MessageAnswer> answer) { m_storageSetup = answer; }
    void setYieldHook(std::function<void()> hook) { m_yieldHook = std::move(hook); }

    const QList<Question>& questions() const { return m_questions; }
    const QList<Status>& statuses() const { return m_statuses; }
    const QList<MessageWindowText>& messageWindows() const { return m_messageWindows; }
    int errorSounds() const { return m_errorSounds; }
    int yields() const { return m_yields; }
    // Forgets what was recorded; the answers still queued stay.
    void clearRecord();
    // The texts of the boxes shown since the last call (or clearRecord), then forgets the record.
    QStringList takeAsked();

private:
    QQueue<PromptButton> m_answers;
    PromptButton m_defaultAnswer = PromptButton::Ok;
    std::function<void()> m_yieldHook;
    QQueue<MessageAnswer> m_messageAnswers;
    std::optional<MessageAnswer> m_storageSetup;
    QList<Question> m_questions;
    QList<MessageWindowText> m_messageWindows;
    QList<Status> m_statuses;
    int m_errorSounds = 0;
    int m_yields = 0;
};

} // namespace tessaro::test
