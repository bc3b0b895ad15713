#include "gui/dictionary/dictionarylines.h"
#include "support/qstringprinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

const QColor kBlue(Qt::blue);
const QColor kPlain; // the list's own text colour
const QColor kYellow(Qt::yellow);

using Marks = QList<std::pair<int, int>>;

// The character format the list shows at a position of a line.
QTextCharFormat formatAt(const DictionaryLines* list, int line, int column) {
    QTextCursor cursor(list->document()->findBlockByNumber(line));
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // wanted column: column 0 is read from position 1 of the line.
    cursor.setPosition(cursor.position() + column + 1);
    return cursor.charFormat();
}

// The columns of a line drawn on yellow.
QList<int> markedColumns(const DictionaryLines* list, int line) {
    QList<int> marked;
    for (int column = 0; column < list->lineText(line).size(); ++column) {
        // A character without a background reports the default brush, whose colour is black, so
        // only marks count as yellow.
        if (formatAt(list, line, column).background().color() == kYellow)
            marked.append(column);
    }
    return marked;
}

} // namespace

TEST(DictionaryLineSources, ActiveLinesAreBlueAndStaticOnesPlain) {
    const CompletionList completions{{{"Beach", DicNumber::Active}, {"beacon", DicNumber::Static}},
                                     false};
    const QList<DictionaryLine> expected = {{"Beach", kBlue, {}}, {"beacon", kPlain, {}}};
    EXPECT_EQ(completionLines(completions), expected);

    ContextHits hits;
    hits.lines = {{"Sea view at sea", DicNumber::Active, {1, 13}},
                  {"Old sea wall", DicNumber::Static, {5}}};
    const QList<DictionaryLine> context = {{"Sea view at sea", kBlue, {{0, 3}, {12, 3}}},
                                           {"Old sea wall", kPlain, {{4, 3}}}};
    EXPECT_EQ(contextLines(hits, 3), context);
}

class DictionaryLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(list);
        window.resize(300, 240);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        list->setLines({{"Beach", kBlue, {}},
                        {"beach house", kBlue, {}},
                        {"Beacon hill", kPlain, {}},
                        {"beauty", kPlain, {}}});
    }

    // Where a column of a line is drawn, in the viewport's coordinates.
    QPoint pointAt(int line, int column) const {
        // The position in the document is the start of the line's block plus the column;
        // cursorRect() then turns it into viewport coordinates, which needs the window to be laid
        // out.
        QTextCursor cursor(list->document()->findBlockByNumber(line));
        cursor.setPosition(cursor.position() + column);
        return list->cursorRect(cursor).center();
    }

    // Events go to the viewport, since that is where a scrolling text widget receives its mouse
    // input. The time is in milliseconds and need not match the real clock.
    void mouse(QEvent::Type type, QPoint at, quint64 time, Qt::KeyboardModifiers modifiers) {
        // Qt reports the buttons still down after the event, so a release of the left button
        // carries none.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                          modifiers);
        event.setTimestamp(time);
        QApplication::sendEvent(list->viewport(), &event);
    }

    // A click whose press comes at the given time (milliseconds); the window system may have
    // reported the press as a double click.
    void click(int line, quint64 time, Qt::KeyboardModifiers modifiers = {},
               QEvent::Type press = QEvent::MouseButtonPress) {
        const QPoint at = pointAt(line, 2);
        mouse(press, at, time, modifiers);
        // Each release follows its press by the same 40 ms, so the gap between two clicks is equal
        // whether it is measured from press to press or from release to release.
        mouse(QEvent::MouseButtonRelease, at, time + 40, modifiers);
    }

    // Checks the cursor's own selection as well as highlightedPart(), because the latter gives the
    // whole line even when nothing is selected.
    bool wholeLineSelected() const {
        return list->textCursor().selectedText() == list->lineText(list->currentLine()) &&
               list->highlightedPart() == list->lineText(list->currentLine());
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    DictionaryLines* list = new DictionaryLines(&window);
};

TEST_F(DictionaryLinesTest, LinesKeepTheirColoursAndMarks) {
    list->setLines({{"sea view at sea", kBlue, {{0, 3}, {12, 3}}},
                    {"seaside", kPlain, {{0, 3}}},
                    // Overlapping marks and a mark beyond the end are cut to the text.
                    {"aaa", kPlain, {{0, 2}, {1, 2}, {2, 9}}},
                    {"plain", kPlain, {}}});
    ASSERT_EQ(list->lineCount(), 4);
    EXPECT_EQ(list->lineText(0), "sea view at sea");
    EXPECT_EQ(markedColumns(list, 0), (QList<int>{0, 1, 2, 12, 13, 14}));
    EXPECT_EQ(markedColumns(list, 1), (QList<int>{0, 1, 2}));
    EXPECT_EQ(markedColumns(list, 2), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(markedColumns(list, 3).isEmpty());
    EXPECT_EQ(formatAt(list, 0, 5).foreground().color(), kBlue);
    EXPECT_EQ(formatAt(list, 0, 0).foreground().color(), kBlue);
    EXPECT_EQ(formatAt(list, 1, 4).foreground().color(), list->palette().color(QPalette::Text));
    EXPECT_EQ(list->lineText(2), "aaa");
}

TEST_F(DictionaryLinesTest, TheFirstLineIsCurrentAndSelectedWhole) {
    EXPECT_EQ(list->lineCount(), 4);
    EXPECT_EQ(list->currentLine(), 0);
    EXPECT_TRUE(wholeLineSelected());
    // The selection runs backwards: the cursor stands at the start of the line and the anchor at
    // its end.
    EXPECT_EQ(list->textCursor().position(), 0);

    list->selectLine(2);
    EXPECT_EQ(list->currentLine(), 2);
    EXPECT_EQ(list->highlightedPart(), "Beacon hill");
    EXPECT_TRUE(wholeLineSelected());
    list->selectLine(4);
    list->selectLine(-1);
    EXPECT_EQ(list->currentLine(), 2);

    // Without a selection the whole current line is the highlighted part.
    QTextCursor caret = list->textCursor();
    caret.clearSelection();
    // textCursor() returns a copy, so the cleared selection takes effect only once it is set back.
    list->setTextCursor(caret);
    EXPECT_EQ(list->highlightedPart(), "Beacon hill");

    list->clearLines();
    EXPECT_EQ(list->lineCount(), 0);
    // An empty list has no current line, which is reported as -1, and its highlighted part is
    // empty. setLines() with no lines gives the same current line as clearLines().
    EXPECT_EQ(list->currentLine(), -1);
    EXPECT_EQ(list->highlightedPart(), QString());
    list->setLines({});
    EXPECT_EQ(list->currentLine(), -1);
}

TEST_F(DictionaryLinesTest, StepDownMovesToTheNextLineUntilTheLast) {
    for (int line = 1; line < 4; ++line) {
        ASSERT_TRUE(list->stepDown());
        EXPECT_EQ(list->currentLine(), line);
        EXPECT_TRUE(wholeLineSelected());
    }
    // SetUp() gave the focus to the line edit, so stepDown() must have taken it.
    EXPECT_TRUE(list->hasFocus());
    // False means there was no next line to go to: on the last line the current one stays, and an
    // empty list has nowhere to step either.
    EXPECT_FALSE(list->stepDown());
    EXPECT_EQ(list->currentLine(), 3);
    list->clearLines();
    EXPECT_FALSE(list->stepDown());
}

TEST_F(DictionaryLinesTest, DraggingKeepsThePartOfTheLineAsHighlightedPart) {
    QSignalSpy selected(list, &DictionaryLines::lineSelected);
    mouse(QEvent::MouseButtonPress, pointAt(2, 2), 1000, {});
    // Built by hand because a move is caused by no button while the left one is held, which the
    // mouse() helper cannot express.
    QMouseEvent move(QEvent::MouseMove, pointAt(2, 6), list->viewport()->mapToGlobal(pointAt(2, 6)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &move);
    mouse(QEvent::MouseButtonRelease, pointAt(2, 6), 1100, {});
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 2);
    EXPECT_EQ(list->currentLine(), 2);
    // The drag runs from column 2 to column 6 of "Beacon hill", so columns 2 to 5 are selected.
    // The release keeps this part instead of selecting the whole line.
    EXPECT_EQ(list->highlightedPart(), "acon");
}

TEST_F(DictionaryLinesTest, NothingIsSelectedBeforeTheRelease) {
    QSignalSpy selected(list, &DictionaryLines::lineSelected);
    // The key goes down and up in separate calls to show that the current line and the signal wait
    // for the release.
    QTest::keyPress(list, Qt::Key_Down);
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(list->currentLine(), 0);
    QTest::keyRelease(list, Qt::Key_Down);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 1);

    mouse(QEvent::MouseButtonPress, pointAt(3, 1), 1000, {});
    EXPECT_EQ(selected.size(), 1);
    EXPECT_EQ(list->currentLine(), 1);
    mouse(QEvent::MouseButtonRelease, pointAt(3, 1), 1050, {});
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[1][0].toInt(), 3);
    EXPECT_TRUE(wholeLineSelected());
}

// Each case starts with the given line current and runs its steps; the signals and the line
// that ends current are checked, and that line is always selected whole.
TEST_F(DictionaryLinesTest, KeysAndClicksSelectOnReleaseAndEnterTheCurrentLine) {
    struct Step {
        enum Kind { Key, Click, WindowDoubleClick } kind;
        int keyOrLine;
        quint64 time = 0;
        Qt::KeyboardModifiers modifiers = {};
    };
    using Mods = QList<Qt::KeyboardModifiers>;
    const Qt::KeyboardModifiers none;
    const struct {
        const char* name;
        int start;
        QList<Step> steps;
        int current;
        QList<int> selected;
        Mods enters;
        int contexts = 0;
        int leftAtTop = 0;
    } cases[] = {
        {"Down", 0, {{Step::Key, Qt::Key_Down}}, 1, {1}, {}},
        {"Down on the last line", 3, {{Step::Key, Qt::Key_Down}}, 3, {3}, {}},
        {"Up", 2, {{Step::Key, Qt::Key_Up}}, 1, {1}, {}},
        {"Up onto line 0, then Up again",
         1,
         {{Step::Key, Qt::Key_Up}, {Step::Key, Qt::Key_Up}},
         0,
         {0, 0},
         {},
         0,
         1},
        {"Up on line 0", 0, {{Step::Key, Qt::Key_Up}}, 0, {0}, {}, 0, 1},
        {"Enter", 2, {{Step::Key, Qt::Key_Return}}, 2, {}, {none}},
        {"Shift+Enter",
         1,
         {{Step::Key, Qt::Key_Return, 0, Qt::ShiftModifier}},
         1,
         {},
         {Qt::ShiftModifier}},
        {"Ctrl+Enter on the keypad",
         1,
         {{Step::Key, Qt::Key_Enter, 0, Qt::ControlModifier | Qt::KeypadModifier}},
         1,
         {},
         {Qt::ControlModifier}},
        {"F4", 1, {{Step::Key, Qt::Key_F4}}, 1, {}, {}, 1},
        {"a click", 0, {{Step::Click, 2, 1000}}, 2, {2}, {}},
        {"clicks on two lines", 0, {{Step::Click, 3, 1000}, {Step::Click, 1, 5000}}, 1, {3, 1}, {}},
        {"a second click within 300 ms",
         0,
         {{Step::Click, 2, 1000}, {Step::Click, 2, 1300}},
         2,
         {2, 2},
         {none}},
        {"a second click after 301 ms",
         0,
         {{Step::Click, 2, 1000}, {Step::Click, 2, 1301}},
         2,
         {2, 2},
         {}},
        {"a double click with Shift",
         0,
         {{Step::Click, 3, 1000, Qt::ShiftModifier}, {Step::Click, 3, 1100, Qt::ShiftModifier}},
         3,
         {3, 3},
         {Qt::ShiftModifier}},
        {"a third quick click starts anew",
         0,
         {{Step::Click, 1, 1000}, {Step::Click, 1, 1100}, {Step::Click, 1, 1200}},
         1,
         {1, 1, 1},
         {none}},
        {"the window system's double click",
         0,
         {{Step::Click, 2, 1000}, {Step::WindowDoubleClick, 2, 1150, Qt::ControlModifier}},
         2,
         {2, 2},
         {Qt::ControlModifier}},
        {"the window system's double click after 350 ms",
         0,
         {{Step::Click, 2, 1000}, {Step::WindowDoubleClick, 2, 1350}},
         2,
         {2, 2},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearLines();
        list->setLines({{"Beach", kBlue, {}},
                        {"beach house", kBlue, {}},
                        {"Beacon hill", kPlain, {}},
                        {"beauty", kPlain, {}}});
        list->selectLine(c.start);
        QSignalSpy selected(list, &DictionaryLines::lineSelected);
        QSignalSpy entered(list, &DictionaryLines::enterPressed);
        QSignalSpy contexts(list, &DictionaryLines::contextRequested);
        QSignalSpy left(list, &DictionaryLines::leftAtTop);
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Key:
                QTest::keyClick(list, Qt::Key(step.keyOrLine), step.modifiers);
                break;
            case Step::Click:
                click(step.keyOrLine, step.time, step.modifiers);
                break;
            case Step::WindowDoubleClick:
                click(step.keyOrLine, step.time, step.modifiers, QEvent::MouseButtonDblClick);
                break;
            }
        }
        QList<int> selectedLines;
        for (const QList<QVariant>& signal : selected)
            selectedLines.append(signal[0].toInt());
        Mods enters;
        for (const QList<QVariant>& signal : entered)
            enters.append(signal[0].value<Qt::KeyboardModifiers>());
        EXPECT_EQ(list->currentLine(), c.current);
        EXPECT_TRUE(wholeLineSelected());
        EXPECT_EQ(selectedLines, c.selected);
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(contexts.size(), c.contexts);
        EXPECT_EQ(left.size(), c.leftAtTop);
    }
}
