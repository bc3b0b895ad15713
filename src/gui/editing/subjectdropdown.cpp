#include "gui/editing/subjectdropdown.h"

#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tessaro {

SubjectDropDown::SubjectDropDown(QComboBox* box, QWidget* newButton, std::function<void()> closed)
    : QObject(box)
    , m_box(box)
    , m_newButton(newButton)
    , m_view(new QListView(box))
    , m_closed(std::move(closed)) {
    // A plain list whose lines wrap, in place of the style's menu-like one that cuts them.
    m_view->setWordWrap(true);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setView(m_view);
    box->setItemDelegate(new QStyledItemDelegate(box));
    m_popup = m_view->window();
    m_popup->installEventFilter(this);
}

bool SubjectDropDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Show)
        place();
    else if (watched == m_popup && event->type() == QEvent::Hide && m_closed)
        m_closed();
    return false;
}

// Under the list (above it when there is more room there), from its left edge to the button's
// right edge, as high as its wrapped lines within the screen. The list keeps its own width.
void SubjectDropDown::place() {
    const QRect box(m_box->mapToGlobal(QPoint()), m_box->size());
    const int right = m_newButton->mapToGlobal(QPoint(m_newButton->width(), 0)).x();
    const int width = std::max(box.width(), right - box.left());
    m_popup->resize(width, m_popup->height());
    m_view->doItemsLayout();
    const int frame = m_popup->height() - m_view->viewport()->height();
    const QRect screen = m_box->screen()->availableGeometry();
    const int below = screen.bottom() - box.bottom();
    const int above = box.top() - screen.top();
    const bool down = below >= frame + rowsHeight() || below >= above;
    const int height = std::min(frame + rowsHeight(), down ? below : above);
    m_popup->setGeometry(box.left(), down ? box.bottom() + 1 : box.top() - height, width, height);
}

// The height of the lines the list shows at most, as they wrap at the drop-down's width.
int SubjectDropDown::rowsHeight() const {
    const int rows = std::min(m_box->count(), m_box->maxVisibleItems());
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += m_view->visualRect(m_box->model()->index(row, 0)).height();
    return height;
}

} // namespace tessaro
