#include "gui/shell/guidecontroller.h"

#include "core/shell/guidetexts.h"
#include "core/shell/guidetopics.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionsettings.h"
#include "gui/editing/stage1column.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"

namespace tessaro {

GuideController::GuideController(MainWindow& window, SessionSettings& settings,
                                 UserPrompts& prompts, const QString& guideFolder)
    : QObject(&window.controllers())
    , m_window(window)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_guide(new GuideWindow(guideFolder, GuideTopics::languageCode(currentLanguage()), &window)) {
    CommandToolButton* button = window.stage1->ImPRGuide;
    connect(button, &QAbstractButton::clicked, this, &GuideController::ImPRGuideClick);
    window.mainMenu->onTriggered(window.mainMenu->Guide, this, [this] { ImPRGuideClick(); });
    setUsable(button, m_guide->load());
    connect(m_guide, &GuideWindow::topicChanged, this, &GuideController::storeTopic);
    connect(m_guide, &GuideWindow::visibilityChanged, this,
            &GuideController::guideVisibilityChanged);
    DoHintIMPRGuide();
}

void GuideController::ImPRGuideClick() {
    if (m_guide->isVisible()) {
        m_guide->hide();
        return;
    }
    const int current = m_settings.currentGuideTopic();
    // A stored 7 reopens topic 7; a stored -1 or 16 falls back to topic 1.
    ShowTopic(resumable(current) ? current : 1);
}

void GuideController::ShowTopic(int n) {
    // A refusal while the guide is complete means that n is out of range, and that passes without
    // a message.
    if (!m_guide->ShowTopic(n) && !m_guide->topics().complete())
        m_prompts.ask(PromptKind::Error, guidetexts::incomplete(), PromptButton::Ok);
}

void GuideController::showSessionTopic() {
    const int stored = m_settings.currentGuideTopic();
    if (resumable(stored))
        ShowTopic(stored);
    DoHintIMPRGuide();
}

void GuideController::DoHintIMPRGuide() {
    const QString hint = guidetexts::buttonHint(m_guide->isVisible());
    m_window.stage1->ImPRGuide->setToolTip(hint);
    m_window.mainMenu->Guide->setText(QStringLiteral("&") + hint);
}

void GuideController::storeTopic(int n) {
    if (m_settings.session().guideTopic == n)
        return;
    m_settings.session().guideTopic = n;
    if (!m_settings.UpdateFSession_Local())
        m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
}

void GuideController::guideVisibilityChanged(bool visible) {
    DoHintIMPRGuide();
    // hidden() has to come after this call: what a listener writes to the status bar would
    // otherwise be overwritten by the empty text.
    m_window.UpdateStatusBar(QString(), 1, 0, StatusColour::Black);
    if (!visible)
        emit hidden();
}

void GuideController::windowClosing() {
    // -1 lies outside 1 to 15, so showSessionTopic shows nothing at the next start. With the guide
    // still in view its topic stays stored.
    if (!m_guide->isVisible())
        storeTopic(-1);
}

} // namespace tessaro
