#include "gui/dictionary/contextpanel.h"

#include "gui/dictionary/dictionarylines.h"
#include "gui/shell/shellcontrols.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tessaro {
namespace {

// Below this width the counts take their short form.
constexpr int kNarrowWidth = 420;

QLabel* stripPanel(const char* name, QWidget* parent) {
    auto* label = named(new QLabel(parent), name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

ContextPanel::ContextPanel(QWidget* parent)
    : QFrame(parent)
    , REHist(named(new DictionaryLines(this), "REHist"))
    , SBHist(named(new QFrame(this), "SBHist"))
    , m_caption(stripPanel("SBHistCaption", SBHist))
    , m_counts(stripPanel("SBHistCounts", SBHist)) {
    setFrameShape(QFrame::Box);
    auto* strip = new QHBoxLayout(SBHist);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    strip->addWidget(m_caption);
    strip->addWidget(m_counts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(REHist, 1);
    layout->addWidget(SBHist);
    connect(REHist, &DictionaryLines::leftAtTop, this, &ContextPanel::hideItself);
    m_caption->setText(ContextPanelCaption());
    m_caption->setBuddy(REHist);
}

void ContextPanel::showHits(const ContextHits& hits, int searchLength) {
    REHist->setLines(contextLines(hits, searchLength));
    m_shown.examined = hits.examined;
    m_shown.staticRecords = hits.staticRecords;
    show();
    showCounts();
    REHist->setFocus();
}

void ContextPanel::hidePanel() {
    hide();
}

void ContextPanel::hideItself() {
    // Only this path emits closed(); a caller of hidePanel() gets no signal.
    hidePanel();
    emit closed();
}

void ContextPanel::showCounts() {
    // A width of 419 gives the short form, 420 the long one.
    m_counts->setText(ContextCountsText(m_shown, width() < kNarrowWidth));
}

// Moving onto a child is no leaving: the pointer must be outside the panel's rectangle.
void ContextPanel::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    if (isVisible() && !rect().contains(mapFromGlobal(QCursor::pos())))
        hideItself();
}

void ContextPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    showCounts();
}

} // namespace tessaro
