/*
 * Drives a ContextPanel inside a real, active window, next to a line edit that holds the focus at
 * the start. Each fixture test fills the panel through showHits(), sends it a key, a resize or a
 * leave event, and then checks visibility, the strip's labels and the closed signal. The last test
 * stands apart: it looks up the lists and the panel by object name inside a Stage2Column that is
 * not shown.
 */
#include "gui/dictionary/contextpanel.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/editing/stage2column.h"
#include "support/qstringprinter.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The numbers in braces are 1-based columns where the match starts: in "Old sea wall" the word
// "sea" begins at character 5. The match length is not stored here, so the tests pass 3 to
// showHits().
ContextHits threeHits() {
    ContextHits hits;
    hits.lines = {{"Sea view", DicNumber::Active, {1}},
                  {"Old sea wall", DicNumber::Active, {5}},
                  {"Seaside", DicNumber::Static, {1}}};
    hits.examined = 12;
    hits.staticRecords = 340;
    return hits;
}

class ContextPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(panel, 1);
        panel->hide();
        window.resize(500, 300);
        window.show();
        window.activateWindow();
        // A widget reports hasFocus() only in the active window, so the focus checks depend on
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // A missing label yields a text such as "(no SBHistCaption)", so the comparison fails with a
    // readable message instead of a crash.
    QString strip(const char* name) const {
        auto* label = panel->SBHist->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    // Must stay declared before the two pointers: it is their parent, has to exist when they are
    // created, and deletes them.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    ContextPanel* panel = new ContextPanel(&window);
};

} // namespace

TEST_F(ContextPanelTest, ShowingHitsSelectsTheFirstAndFocusesTheList) {
    panel->showHits(threeHits(), 3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->REHist->hasFocus());
    EXPECT_EQ(panel->REHist->lineCount(), 3);
    EXPECT_EQ(panel->REHist->currentLine(), 0);
    EXPECT_EQ(panel->REHist->highlightedPart(), "Sea view");
    EXPECT_EQ(strip("SBHistCaption"), ContextPanelCaption());
}

TEST_F(ContextPanelTest, TheCountsTakeTheShortFormBelow420Pixels) {
    const ContextHits hits = threeHits();
    panel->showHits(hits, 3);
    // 419 and 420 are the two sides of the limit; 300 comes last to show that the short form
    // returns after the long one.
    for (const auto& [width, narrow] : {std::pair{419, true}, {420, false}, {300, true}}) {
        SCOPED_TRACE(width);
        panel->setFixedWidth(width);
        QApplication::processEvents();
        ASSERT_EQ(panel->width(), width);
        EXPECT_EQ(strip("SBHistCounts"), ContextCountsText(hits, narrow));
    }
    // If both forms were equal, the loop above would pass whatever the panel chose.
    EXPECT_NE(ContextCountsText(hits, true), ContextCountsText(hits, false));
}

TEST_F(ContextPanelTest, UpOnTheFirstLineClosesThePanel) {
    const struct {
        int line;
        bool closes;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        panel->showHits(threeHits(), 3);
        panel->REHist->selectLine(c.line);
        QSignalSpy closed(panel, &ContextPanel::closed);
        QTest::keyClick(panel->REHist, Qt::Key_Up);
        EXPECT_EQ(panel->isVisible(), !c.closes);
        EXPECT_EQ(closed.size(), c.closes ? 1 : 0);
    }
    QSignalSpy closed(panel, &ContextPanel::closed);
    panel->showHits(threeHits(), 3);
    panel->hidePanel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(ContextPanelTest, TheMouseLeavingThePanelClosesIt) {
    const struct {
        const char* pointer;
        bool closes;
    } cases[] = {{"over the list", false}, {"beside the panel", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        panel->showHits(threeHits(), 3);
        const QPoint inside = panel->REHist->mapToGlobal(panel->REHist->rect().center());
        const QPoint outside = panel->mapToGlobal(QPoint(panel->width() + 5, -5));
        // The cursor is placed before the event because the same Leave event must give different
        // results depending on where the pointer is.
        QCursor::setPos(c.closes ? outside : inside);
        QSignalSpy closed(panel, &ContextPanel::closed);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        EXPECT_EQ(panel->isVisible(), !c.closes);
        EXPECT_EQ(closed.size(), c.closes ? 1 : 0);
    }
}

TEST(Stage2ColumnLists, TheListsAreFoundByTheirNames) {
    Stage2Column column;
    auto* completions = column.findChild<DictionaryLines*>(QStringLiteral("StringsRE"));
    auto* panel = column.findChild<ContextPanel*>(QStringLiteral("PnlHist"));
    ASSERT_NE(completions, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(column.findChild<DictionaryLines*>(QStringLiteral("REHist")), column.REHist);
    EXPECT_EQ(column.REHist, panel->REHist);
    EXPECT_EQ(column.findChild<QFrame*>(QStringLiteral("SBHist")), column.SBHist);
    // The column is never shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the panel itself is hidden.
    EXPECT_FALSE(panel->isVisibleTo(&column));
}
