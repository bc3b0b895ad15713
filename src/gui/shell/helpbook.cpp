/*
 * Finds the page of a help topic, hands it to the opener and shows a wait cursor meanwhile. The
 * opener reports nothing back, so the cursor ends by HelpTimer, however long the browser takes.
 * Override cursors are stacked for the whole application, so one that is set here must be restored
 * exactly once, by the timer or by the destructor.
 */
#include "gui/shell/helpbook.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace tessaro {

HelpBook::HelpBook(UserPrompts& prompts, QString helpFolder, Opener opener, QObject* parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_helpFolder(std::move(helpFolder))
    , m_opener(std::move(opener)) {
    HelpTimer.setSingleShot(true);
    HelpTimer.setInterval(kBusyCursorMs);
    connect(&HelpTimer, &QTimer::timeout, this, [] { QApplication::restoreOverrideCursor(); });
}

HelpBook::~HelpBook() {
    // The timer ends with this object, so a cursor still waiting for its tick would otherwise stay
    // busy.
    if (HelpTimer.isActive())
        QApplication::restoreOverrideCursor();
}

void openInDesktop(const QUrl& page) {
    QDesktopServices::openUrl(page);
}

void HelpBook::ShowHTMLHelp(HelpTopic topic) {
    const QUrl page = pageUrl(topic);
    if (page.isEmpty()) {
        m_prompts.ask(PromptKind::Error, text(292, "Help file missing"), PromptButton::Ok);
        return;
    }
    showBusyCursor();
    m_opener(page);
}

QUrl HelpBook::pageUrl(HelpTopic topic) const {
    const QString page = helpPageFile(m_helpFolder, topic, currentLanguage());
    return page.isEmpty() ? QUrl() : QUrl::fromLocalFile(page);
}

void HelpBook::showBusyCursor() {
    // A request while the cursor is still busy keeps one busy cursor, for one more second.
    if (!HelpTimer.isActive())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starting a running timer begins its second anew: requests at 0 and 400 ms set one cursor,
    // which is restored at 1400 ms.
    HelpTimer.start();
}

HelpTopic helpTopicOf(HelpRegion region) {
    switch (region) {
    case HelpRegion::Stage1:
        return HelpTopic::Stage1;
    case HelpRegion::Stage2:
        return HelpTopic::Stage2;
    case HelpRegion::Stage3:
        return HelpTopic::Stage3;
    case HelpRegion::FinalStage:
        return HelpTopic::FinalStage;
    // Listed instead of a default label, so that a compiler can warn when a new region has no
    // topic yet.
    case HelpRegion::None:
        break;
    }
    return HelpTopic::Contents;
}

} // namespace tessaro
