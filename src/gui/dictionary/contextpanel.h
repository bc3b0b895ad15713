#pragma once

#include "core/dictionary/contextsearch.h"

#include <QFrame>

class QLabel;

namespace tessaro {

class DictionaryLines;

// The panel of F4 over the completion list: the titles in which the searched text occurs, with a
// status strip that names the panel and counts what was searched. It hides itself when Up leaves
// its first line or the mouse leaves it.
class ContextPanel : public QFrame {
    Q_OBJECT
public:
    explicit ContextPanel(QWidget* parent = nullptr);

    // Fills the list with the hits, selects the first line, shows the panel and focuses the list.
    void showHits(const ContextHits& hits, int searchLength);
    void hidePanel();

    DictionaryLines* REHist;
    QFrame* SBHist;

signals:
    // The panel hid itself; the free-text field takes the focus back.
    void closed();

protected:
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hideItself();
    void showCounts();

    QLabel* m_caption;
    QLabel* m_counts;
    // The counts of the hits shown, kept to fit the strip to the panel's width.
    ContextHits m_shown;
};

} // namespace tessaro
