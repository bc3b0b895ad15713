#pragma once

#include <QObject>
#include <QString>

namespace tessaro {

class GuideWindow;
class MainWindow;
class SessionSettings;
class UserPrompts;

// Ties the hands-on guide to the main window and the session: the guide button and the Help
// menu item show and hide it, their hint follows it, and the topic shown is the session's guide
// topic, saved with the session settings. An incomplete guide disables the guide button and
// says so when the guide is asked for.
class GuideController : public QObject {
    Q_OBJECT
public:
    // The guide in the language of this run, read from guideFolder.
    GuideController(MainWindow& window, SessionSettings& settings, UserPrompts& prompts,
                    const QString& guideFolder);

    GuideWindow& guide() { return *m_guide; }

    // The guide button and the Help menu item: hide the guide when it is shown; otherwise show
    // the current topic, or topic 1 when the current topic is not one of the first fifteen.
    void ImPRGuideClick();
    // Shows topic n, or reports that the guide cannot be used.
    void ShowTopic(int n);
    // At the end of the start: the session's guide topic when it is one of the first fifteen.
    void showSessionTopic();
    // The guide button's hint and the Help menu item's caption, by whether the guide is shown.
    void DoHintIMPRGuide();
    // The main window closes: a session closed without the guide on the screen starts without
    // it next time.
    void windowClosing();

signals:
    // The guide went out of sight: the status bar's counters come back.
    void hidden();

private:
    static bool resumable(int topic) { return topic >= 1 && topic <= 15; }
    void storeTopic(int n);
    void guideVisibilityChanged(bool visible);

    MainWindow& m_window;
    SessionSettings& m_settings;
    UserPrompts& m_prompts;
    GuideWindow* m_guide;
};

} // namespace tessaro
