#include "gui/dictionary/dictionarylines.h"

#include "gui/shell/contrast.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tessaro {
namespace {

// A second press this soon after the first one is a double click.
constexpr quint64 kDoubleClickMs = 300;

// Active entries are blue; static ones have no colour of their own and take the list's.
QColor sourceColour(DicNumber source) {
    return source == DicNumber::Active ? QColor(Qt::blue) : QColor();
}

Qt::KeyboardModifiers withoutKeypad(Qt::KeyboardModifiers modifiers) {
    return modifiers & ~Qt::KeypadModifier;
}

// Writes one line at the cursor: its text in its colour, the marked ranges on yellow, each
// readable on what it stands on. Ranges are clipped to the text and to each other.
void insertLine(QTextCursor& cursor, const DictionaryLine& line, const QPalette& palette) {
    const QColor markedGround(Qt::yellow);
    const QColor ink = line.colour.isValid() ? line.colour : palette.color(QPalette::Text);
    QTextCharFormat plain;
    plain.setForeground(readableOn(ink, {palette.color(QPalette::Base)}));
    QTextCharFormat marked;
    marked.setForeground(readableOn(ink, {markedGround}));
    marked.setBackground(markedGround);
    const auto insert = [&](int from, int to, const QTextCharFormat& format) {
        if (to > from)
            cursor.insertText(line.text.sliced(from, to - from), format);
    };
    const int size = int(line.text.size());
    int done = 0;
    for (const auto& [start, length] : line.marks) {
        const int from = std::clamp(start, done, size);
        const int to = std::clamp(start + length, from, size);
        insert(done, from, plain);
        insert(from, to, marked);
        done = to;
    }
    insert(done, size, plain);
}

} // namespace

QList<DictionaryLine> completionLines(const CompletionList& completions) {
    QList<DictionaryLine> lines;
    lines.reserve(completions.lines.size());
    for (const Completion& completion : completions.lines)
        lines.append({completion.text, sourceColour(completion.source), {}});
    return lines;
}

QList<DictionaryLine> contextLines(const ContextHits& hits, int searchLength) {
    QList<DictionaryLine> lines;
    lines.reserve(hits.lines.size());
    for (const ContextLine& hit : hits.lines) {
        DictionaryLine line{hit.text, sourceColour(hit.source), {}};
        for (int at : hit.occursAt)
            line.marks.append({at - 1, searchLength});
        lines.append(line);
    }
    return lines;
}

DictionaryLines::DictionaryLines(QWidget* parent)
    : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    // Select All from a menu would leave no current line.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DictionaryLines::setLines(const QList<DictionaryLine>& lines) {
    clearLines();
    // One edit block: the document announces one change, and only the lines in sight get laid
    // out when painted.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        insertLine(cursor, lines[i], palette());
    }
    cursor.endEditBlock();
    selectLine(0);
}

void DictionaryLines::clearLines() {
    document()->clear();
    m_current = -1;
    m_lastPress.reset();
    m_secondClick = false;
}

int DictionaryLines::lineCount() const {
    return document()->isEmpty() ? 0 : document()->blockCount();
}

int DictionaryLines::currentLine() const {
    return lineCount() == 0 ? -1 : m_current;
}

QString DictionaryLines::lineText(int line) const {
    return document()->findBlockByNumber(line).text();
}

// The caret stays at the line's start, so a long line shows from its beginning.
void DictionaryLines::selectLine(int line) {
    if (line < 0 || line >= lineCount())
        return;
    const QTextBlock block = document()->findBlockByNumber(line);
    QTextCursor cursor(document());
    cursor.setPosition(block.position() + block.length() - 1);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_current = line;
}

QString DictionaryLines::highlightedPart() const {
    if (currentLine() < 0)
        return {};
    const QTextBlock block = document()->findBlockByNumber(m_current);
    const QTextCursor cursor = textCursor();
    const int lineEnd = block.position() + block.length() - 1;
    const int from = std::max(cursor.selectionStart(), block.position());
    const int to = std::min(cursor.selectionEnd(), lineEnd);
    if (to <= from)
        return block.text();
    return block.text().sliced(from - block.position(), to - from);
}

bool DictionaryLines::stepDown() {
    const int line = currentLine();
    if (line < 0 || line + 1 >= lineCount())
        return false;
    selectLine(line + 1);
    setFocus();
    return true;
}

// A part of the line selected with the mouse stays selected; otherwise the whole line is.
void DictionaryLines::selectCaretLine(bool keepMouseSelection) {
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    const bool partOfLine = keepMouseSelection && caret.hasSelection() &&
                            caret.selectionStart() >= block.position() &&
                            caret.selectionEnd() < block.position() + block.length();
    if (partOfLine)
        m_current = caret.blockNumber();
    else
        selectLine(caret.blockNumber());
    emit lineSelected(m_current);
}

void DictionaryLines::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed(withoutKeypad(event->modifiers()));
        return;
    case Qt::Key_F4:
        emit contextRequested();
        return;
    default:
        QPlainTextEdit::keyPressEvent(event);
    }
}

// The arrow keys move the caret on the press; the line under it is selected on the release.
void DictionaryLines::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key != Qt::Key_Down && key != Qt::Key_Up) || lineCount() == 0) {
        QPlainTextEdit::keyReleaseEvent(event);
        return;
    }
    const int before = m_current;
    selectCaretLine(false);
    if (key == Qt::Key_Up && before == 0)
        emit leftAtTop();
}

void DictionaryLines::mousePressEvent(QMouseEvent* event) {
    m_secondClick = m_lastPress && event->timestamp() - *m_lastPress <= kDoubleClickMs;
    if (m_secondClick)
        m_lastPress.reset();
    else
        m_lastPress = event->timestamp();
    QPlainTextEdit::mousePressEvent(event);
}

// The window system's own double click (its interval may differ) counts as a press; whether it
// is a double click here is decided by the time since the last press.
void DictionaryLines::mouseDoubleClickEvent(QMouseEvent* event) {
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    press.setTimestamp(event->timestamp());
    mousePressEvent(&press);
}

void DictionaryLines::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (lineCount() == 0)
        return;
    selectCaretLine(!m_secondClick);
    if (m_secondClick) {
        m_secondClick = false;
        emit enterPressed(withoutKeypad(event->modifiers()));
    }
}

} // namespace tessaro
