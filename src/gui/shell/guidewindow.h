#pragma once

#include "core/shell/guidetopics.h"

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace tessaro {

// The hands-on guide: a small window that stays in front of the main window (not of its dialogs)
// and walks the user through a session, one topic page at a time, placed beside the controls of
// the main window that the topic explains. It reads its topics from the guide folder the first time
// it is needed.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    // The guide of a language (its code, "EN" or "NL") in folder, placed by the controls of
    // mainWindow, which it stays above.
    GuideWindow(QString folder, QString languageCode, QWidget* mainWindow);

    // Reads the topics once; false when the guide is incomplete and cannot be used.
    bool load();
    // Shows topic n (counted from 1) with its page, buttons and place; false, showing nothing,
    // when the guide is incomplete or has no such topic.
    bool ShowTopic(int n);
    int topic() const { return m_topic; }
    const GuideTopics& topics() const { return m_topics; }

    QLabel* LblTitle;
    QTextBrowser* REGuide;
    QToolButton* SBTopics;
    QMenu* TopicMenu;
    QPushButton* BtnPrevious;
    QPushButton* BtnSkip;
    QPushButton* BtnNext;

    // A page taller than this many lines gets a scroll bar.
    static constexpr int kLinesWithoutScrollBar = 17;
    // The topic menu opens this far right of and below the window's top-left corner.
    static constexpr QPoint kTopicMenuOffset{65, 50};

signals:
    // Topic n is being shown.
    void topicChanged(int n);
    void visibilityChanged(bool visible);
    // F1 in the guide.
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout();
    void connectButtons();
    void buildTopicMenu();
    void showPage(int n);
    void place(const QString& code);
    // Enter goes to the free-text box of the main window while it can be typed into.
    void passEnter();

    QString m_folder;
    QString m_languageCode;
    QWidget* m_mainWindow;
    GuideTopics m_topics;
    bool m_loaded = false;
    int m_topic = 0;
};

using TForm13 = GuideWindow;

// The number of lines the document takes as laid out at its current width.
int laidOutLines(QTextBrowser& browser);

} // namespace tessaro
