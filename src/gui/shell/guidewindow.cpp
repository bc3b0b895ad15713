#include "gui/shell/guidewindow.h"

#include "core/shell/guidetexts.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/guideplacement.h"
#include "gui/shell/shellcontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr QSize kGuideSize{300, 400};

QPushButton* stepButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    // Without focus the buttons do not receive Return or F1 themselves; keyPressEvent handles both
    // for the whole window.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

GuideWindow::GuideWindow(QString folder, QString languageCode, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool) // in front of the main window, behind its dialogs
    , LblTitle(named(new QLabel(this), "LblTitle"))
    , REGuide(named(new QTextBrowser(this), "REGuide"))
    , SBTopics(iconButton<QToolButton>("SBTopics", ToolIcon::Topics, guidetexts::chooseTopicHint(),
                                       this))
    , TopicMenu(named(new QMenu(this), "TopicMenu"))
    , BtnPrevious(stepButton(guidetexts::previous(), "BtnPrevious", this))
    , BtnSkip(stepButton(guidetexts::skip(), "BtnSkip", this))
    , BtnNext(stepButton(guidetexts::next(), "BtnNext", this))
    , m_folder(std::move(folder))
    , m_languageCode(std::move(languageCode))
    , m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("GuideWindow"));
    // Typing goes on in the main window while the guide follows along.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(guidetexts::caption());
    setFixedSize(kGuideSize);
    buildLayout();
    connectButtons();
    nameControls(*this);
}

void GuideWindow::buildLayout() {
    QFont bold = LblTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    LblTitle->setFont(bold);
    LblTitle->setWordWrap(true);
    REGuide->setOpenExternalLinks(false);
    REGuide->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBTopics);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnPrevious, BtnSkip, BtnNext})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LblTitle);
    layout->addWidget(REGuide, 1);
    layout->addLayout(buttons);
}

void GuideWindow::connectButtons() {
    // The ends need no check here: from topic 1 the previous number is 0, which ShowTopic refuses,
    // as it does a number past the last topic.
    connect(BtnPrevious, &QPushButton::clicked, this, [this] { ShowTopic(m_topic - 1); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { ShowTopic(m_topic + 1); });
    connect(BtnSkip, &QPushButton::clicked, this,
            [this] { ShowTopic(m_topics.topic(m_topic).jumpTopic); });
    connect(SBTopics, &QToolButton::clicked, this,
            [this] { TopicMenu->popup(frameGeometry().topLeft() + kTopicMenuOffset); });
}

bool GuideWindow::load() {
    if (!m_loaded) {
        // Set before the reading, so a failed read is not tried again and the menu is filled at
        // most once. Later calls just return whether the guide is complete.
        m_loaded = true;
        if (m_topics.load(m_folder, m_languageCode))
            buildTopicMenu();
    }
    return m_topics.complete();
}

void GuideWindow::buildTopicMenu() {
    for (int n = 1; n <= m_topics.count(); ++n) {
        QAction* item = TopicMenu->addAction(m_topics.topic(n).caption);
        connect(item, &QAction::triggered, this, [this, n] { ShowTopic(n); });
    }
}

bool GuideWindow::ShowTopic(int n) {
    if (!load() || n < 1 || n > m_topics.count())
        return false;
    m_topic = n;
    // Sent before the page is filled and the window shown: listeners find topic() already at n,
    // while a guide opened for the first time is still hidden.
    emit topicChanged(n);
    const GuideTopicRec& topic = m_topics.topic(n);
    BtnPrevious->setEnabled(n >= 2);
    BtnNext->setEnabled(n < m_topics.count());
    // A topic without a jump target hides the button, so its click handler has a number above 0 to
    // go to.
    BtnSkip->setVisible(topic.jumpTopic > 0);
    LblTitle->setText(topic.title);
    showPage(n);
    show();
    // show() comes first because frameGeometry() includes the title bar and borders only once the
    // window has been shown, and the placement needs that full size.
    place(topic.placement);
    raise();
    return true;
}

void GuideWindow::showPage(int n) {
    REGuide->setHtml(m_topics.page(n));
    // Lay the page out without a scroll bar first: only a long page gets one.
    REGuide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gives the page its final size now instead of at a later event, because laidOutLines wraps
    // the text to the viewport's width.
    layout()->activate();
    // 17 lines do without a bar, 18 get one. The lines are counted at the full width; the bar then
    // narrows the page, and there is no second count.
    const bool scrolls = laidOutLines(*REGuide) > kLinesWithoutScrollBar;
    REGuide->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    REGuide->moveCursor(QTextCursor::Start);
    REGuide->ensureCursorVisible();
}

void GuideWindow::place(const QString& code) {
    if (!m_mainWindow)
        return;
    const QScreen* screen = m_mainWindow->screen();
    // Without a screen the rectangle is invalid, and guidePosition then sets no lower limit.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // pos() and move() both mean the corner of the frame, so a code without a place of its own
    // leaves the guide where it is, unless it reaches below the screen.
    move(guidePosition(code, frameGeometry().size(), pos(), GuideAnchors::of(*m_mainWindow),
                       available));
}

void GuideWindow::passEnter() {
    auto* box =
        m_mainWindow ? m_mainWindow->findChild<QWidget*>(QStringLiteral("TitleEd")) : nullptr;
    if (!box || !box->isEnabled())
        return;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // Enter on the keypad arrives as Return too, and modifiers are dropped.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

void GuideWindow::keyPressEvent(QKeyEvent* event) {
    // The page and the buttons leave these keys to the window.
    if (event->key() == Qt::Key_F1)
        emit helpRequested();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        passEnter();
    else
        QWidget::keyPressEvent(event);
}

void GuideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

// The signal comes from the event, so closing the guide by its title bar is reported just like
// hide() from the guide button.
void GuideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

// Wraps the document to the viewport's width and adds up the lines of its blocks: paragraphs of 3,
// 1 and 5 lines give 9. The text width stays set on the document afterwards.
int laidOutLines(QTextBrowser& browser) {
    QTextDocument* document = browser.document();
    document->setTextWidth(browser.viewport()->width());
    document->documentLayout()->documentSize(); // lays the whole document out
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

} // namespace tessaro
