#pragma once

#include "core/shell/helptopics.h"
#include "gui/shell/helpregion.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QUrl;

namespace tessaro {

class UserPrompts;

// Opens a page in the desktop's default program for it.
void openInDesktop(const QUrl& page);

// The program's help: opens the page of a topic, in the language of the run, in the desktop's
// browser.
class HelpBook : public QObject {
public:
    // Hands a page's address to whatever shows it; the desktop's browser by default.
    using Opener = std::function<void(const QUrl&)>;
    static constexpr int kBusyCursorMs = 1000;

    // helpFolder: the program's "Help" folder, empty when the program has none.
    HelpBook(UserPrompts& prompts, QString helpFolder, Opener opener = openInDesktop,
             QObject* parent = nullptr);
    ~HelpBook() override;

    // Opens the topic's page. Without the page the user is told that the help file is missing;
    // otherwise the busy cursor shows while the browser starts.
    void ShowHTMLHelp(HelpTopic topic);
    // The address of a topic's page in the language of the run; empty without the page.
    QUrl pageUrl(HelpTopic topic) const;

    // One tick restores the cursor after a page was handed to the browser.
    QTimer HelpTimer;

private:
    void showBusyCursor();

    UserPrompts& m_prompts;
    QString m_helpFolder;
    Opener m_opener;
};

// The topic of a region of the main window; the contents for none.
HelpTopic helpTopicOf(HelpRegion region);

} // namespace tessaro
