#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QListView;
class QWidget;

namespace tessaro {

// A subject list whose drop-down opens under the list and reaches the right edge of the New
// button beside it; a subject longer than that wraps between its words, so every subject reads
// whole. It reports when its drop-down closes.
class SubjectDropDown : public QObject {
    Q_OBJECT
public:
    SubjectDropDown(QComboBox* box, QWidget* newButton, std::function<void()> closed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    int rowsHeight() const;

    QComboBox* m_box;
    QWidget* m_newButton;
    QListView* m_view;
    QWidget* m_popup;
    std::function<void()> m_closed;
};

} // namespace tessaro
