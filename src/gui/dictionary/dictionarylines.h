#pragma once

#include "core/dictionary/completionlookup.h"
#include "core/dictionary/contextsearch.h"

#include <QColor>
#include <QList>
#include <QPlainTextEdit>
#include <QString>

#include <optional>
#include <utility>

namespace tessaro {

// One line of a dictionary list: its text in its colour (none: the list's own text colour), with
// character ranges (0-based start, length) marked on a yellow background.
struct DictionaryLine {
    QString text;
    QColor colour;
    QList<std::pair<int, int>> marks;

    bool operator==(const DictionaryLine&) const = default;
};

// The completion list's lines: active entries in blue, static ones in the list's text colour.
QList<DictionaryLine> completionLines(const CompletionList& completions);
// The context panel's lines, every occurrence of the search text (1-based starts) marked.
QList<DictionaryLine> contextLines(const ContextHits& hits, int searchLength);

// A read-only list of coloured lines under the free-text field. One line is current and selected
// whole; the arrow keys select on release, a click on the mouse button's release, and Enter or a
// second click within 300 ms hands the current line to the field. Only the lines in sight are
// laid out, so a long list shows at once.
class DictionaryLines : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DictionaryLines(QWidget* parent = nullptr);

    // Shows the lines; the first becomes current, selected whole, with the caret there.
    void setLines(const QList<DictionaryLine>& lines);
    void clearLines();
    int lineCount() const;
    // The current line, -1 when the list is empty.
    int currentLine() const;
    QString lineText(int line) const;
    // Makes the line current and selects it whole.
    void selectLine(int line);
    // The selected text within the current line: the whole line unless the mouse selected a
    // part of it.
    QString highlightedPart() const;
    // Down in the field: moves to the next line when the current one is not the last, selects it
    // whole and takes the focus; false when nothing moved.
    bool stepDown();

signals:
    // The line holding the caret became current and is selected.
    void lineSelected(int line);
    // Enter, or a second click within 300 ms, with the modifier keys held.
    void enterPressed(Qt::KeyboardModifiers modifiers);
    // F4: the context of the highlighted part is asked for.
    void contextRequested();
    // Up was released while the first line was already current.
    void leftAtTop();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectCaretLine(bool keepMouseSelection);

    int m_current = -1;
    // The time stamp of the last press that did not end a double click, and whether the press
    // being released ended one.
    std::optional<quint64> m_lastPress;
    bool m_secondClick = false;
};

} // namespace tessaro
