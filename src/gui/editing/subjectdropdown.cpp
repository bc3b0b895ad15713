/*
 * Watches a combo box's popup window, widening it as it shows and running a callback as it hides.
 */
#include "gui/editing/subjectdropdown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace tessaro {

SubjectDropDown::SubjectDropDown(QComboBox* box, QWidget* newButton, std::function<void()> closed)
    : QObject(box)
    , m_box(box)
    , m_newButton(newButton)
    , m_popup(box->view()->window())
    , m_closed(std::move(closed)) {
    m_popup->installEventFilter(this);
}

bool SubjectDropDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Show)
        widen();
    else if (watched == m_popup && event->type() == QEvent::Hide && m_closed)
        m_closed();
    // False lets the popup process its events as usual.
    return false;
}

// The list keeps its own width; only its drop-down stretches over the button.
void SubjectDropDown::widen() {
    // Both edges are taken in window coordinates, so the widgets need no common parent. Edges at
    // 10 and 150 give 140 pixels, or the box's width if larger.
    const int right = m_newButton->mapTo(m_box->window(), QPoint(m_newButton->width(), 0)).x();
    const int left = m_box->mapTo(m_box->window(), QPoint(0, 0)).x();
    m_popup->resize(std::max(m_box->width(), right - left), m_popup->height());
}

} // namespace tessaro
