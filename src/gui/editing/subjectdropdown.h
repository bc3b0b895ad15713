#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;

namespace tessaro {

// A subject list whose drop-down reaches the right edge of the New button beside it, so long
// subjects can be read, and that reports when its drop-down closes.
class SubjectDropDown : public QObject {
    Q_OBJECT
public:
    SubjectDropDown(QComboBox* box, QWidget* newButton, std::function<void()> closed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void widen();

    QComboBox* m_box;
    QWidget* m_newButton;
    QWidget* m_popup;
    std::function<void()> m_closed;
};

} // namespace tessaro
