#include "core/shell/language.h"
#include "gui/editing/titlegrid.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/picturepanel.h"
#include "gui/titles/elementorderstrip.h"
#include "gui/titles/stage3panel.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaro;
using test::PictureSession;

TEST(ElementOrderColumns, CaptionsGetTheirWidthAndShareWhatIsLeft) {
    // With captions present, the widths add up to the room and the last column settles the
    // rounding. At 100 for captions of 150 in all, 40 becomes 26 (26.67 cut down), 60 becomes 40
    // and the last takes the remaining 34.
    const struct {
        QList<int> captions;
        int room;
        QList<int> widths;
    } cases[] = {
        {{40, 60, 50}, 150, {40, 60, 50}}, {{40, 60, 50}, 160, {43, 63, 54}}, // 10 left: 3, 3 and 4
        {{40, 60, 50}, 75, {20, 30, 25}}, // short of room: each in proportion
        {{40, 60, 50}, 100, {26, 40, 34}}, {{}, 100, {}},
    };
    for (const auto& c : cases) {
        const QList<int> widths = ElementOrderStrip::columnWidths(c.captions, c.room);
        EXPECT_EQ(widths, c.widths) << c.room;
    }
}

// The strip goes with its grid; the grid's viewport, destroyed first, still sends it events then.
TEST(ElementOrderStripLife, AStripOnAShownGridGoesWithIt) {
    auto* grid = new QTableWidget(1, 6);
    const QPointer<ElementOrderStrip> strip = new ElementOrderStrip(*grid);
    strip->setOrder(u"PDNFES");
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid));
    delete grid;
    EXPECT_TRUE(strip.isNull());
}

namespace {

// The main window with a real title grid and element order strip, as the program shows them.
class WindowLayout : public ::testing::Test {
protected:
    // The strip works on the window's own table, so the window must exist first. If the window is
    // not exposed in time, the assertion ends the test before its body measures anything.
    void SetUp() override {
        grid->attach(session.selection);
        window.placeStage1(new QWidget, grid);
        strip = new ElementOrderStrip(*window.stage3->SGElementOrder);
        strip->setOrder(u"PDNFES");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void resizeTo(QSize size) {
        // Layouts follow a resize through queued events; without running them the checks could
        // read old geometry.
        window.resize(size);
        QApplication::processEvents();
    }

    // Every caption of the order strip fits between the item margins of its cell.
    void expectWholeCaptions(const char* step) const {
        const QTableWidget& order = *window.stage3->SGElementOrder;
        const int margin =
            order.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &order) + 1;
        for (int column = 0; column < order.columnCount(); ++column) {
            const QString caption = order.item(0, column)->text();
            // A column of 60 with a margin of 3 leaves 60 - 6 - 1 = 53 for text. elidedText
            // returns a caption that fits unchanged, so equality means nothing was cut.
            const int room = order.columnWidth(column) - 2 * margin - 1;
            const QFontMetrics metrics(order.item(0, column)->font());
            EXPECT_EQ(metrics.elidedText(caption, Qt::ElideRight, room), caption)
                << step << ": " << caption.toStdString() << " in " << order.columnWidth(column);
        }
    }

    // The Stage 3 panels follow each other at the column's spacing down to its bottom.
    void expectNoEmptyBand(const char* step) const {
        const Stage3Panel& stage3 = *window.stage3;
        const QList<QWidget*> panels = {stage3.header, stage3.PanelPrefixSuffix, stage3.PanelNumber,
                                        stage3.PanelDateTime, stage3.PanelFinal};
        for (qsizetype i = 1; i < panels.size(); ++i) {
            // bottom() is the last row inside a panel, so touching panels give 0; a bottom of 99
            // and a top of 104 give 4, the most allowed.
            const int gap = panels[i]->geometry().top() - panels[i - 1]->geometry().bottom() - 1;
            EXPECT_LE(gap, 4) << step << ": above " << panels[i]->objectName().toStdString();
        }
        EXPECT_GE(stage3.PanelFinal->geometry().bottom(), stage3.height() - 4) << step;
    }

    // The panels grow alike beyond what they show, so their rows spread evenly.
    void expectEvenSpread(const char* step) const {
        const Stage3Panel& stage3 = *window.stage3;
        // Heights of 150 and 78 for hints of 100 and 50 give growths of 1.5 and 1.56, a ratio of
        // 1.04, which passes. The floor of 1.2 fails panels that are even only because none grew.
        QList<double> growth;
        for (const QWidget* panel : {static_cast<QWidget*>(stage3.PanelPrefixSuffix),
                                     static_cast<QWidget*>(stage3.PanelNumber),
                                     static_cast<QWidget*>(stage3.PanelDateTime),
                                     static_cast<QWidget*>(stage3.PanelFinal)})
            growth.append(double(panel->height()) / panel->sizeHint().height());
        const auto [least, most] = std::minmax_element(growth.cbegin(), growth.cend());
        EXPECT_GT(*least, 1.2) << step;
        EXPECT_LT(*most / *least, 1.1) << step;
    }

    // Declared before the window, so it is destroyed after it.
    PictureSession session{PictureSession::numbered(3)};
    MainWindow window;
    TitleGrid* grid = new TitleGrid;
    ElementOrderStrip* strip = nullptr;
};

} // namespace

TEST_F(WindowLayout, AtTheNormalSizeEveryElementCaptionShowsWhole) {
    ASSERT_EQ(window.size(), QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight));
    expectWholeCaptions("normal");
    const QTableWidget& order = *window.stage3->SGElementOrder;
    EXPECT_EQ(order.item(0, 0)->font().pointSizeF(), order.font().pointSizeF());
    // The cells follow their captions when the order changes.
    strip->setOrder(u"EFDSPN");
    expectWholeCaptions("reordered");
    // The longer Dutch names are shown smaller rather than cut.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    strip->setOrder(u"PDNFES");
    // The captions are set when setOrder runs, so they stay Dutch after this switch back, which
    // keeps the language from reaching later tests. F is fourth in PDNFES, hence column 3 below.
    setCurrentLanguage(Language::english());
    EXPECT_EQ(order.item(0, 3)->text(), "Vrije tekst");
    expectWholeCaptions("Dutch");
}

TEST_F(WindowLayout, AtTheNormalSizeTheGridHasItsDesignColumns) {
    EXPECT_EQ(grid->width(), TitleGrid::kNormalWidth);
    EXPECT_EQ(grid->columnWidth(TitleGridModel::CurrentTitle), 116);
    EXPECT_EQ(grid->columnWidth(TitleGridModel::FreeText), 350);
    expectNoEmptyBand("normal");
}

TEST_F(WindowLayout, ALargerWindowWidensTheTextColumnsAndSpreadsTheStage3Panels) {
    resizeTo({1900, 1000});
    const int extra = grid->width() - TitleGrid::kNormalWidth;
    ASSERT_GT(extra, 300);
    const int current = grid->columnWidth(TitleGridModel::CurrentTitle);
    const int freeText = grid->columnWidth(TitleGridModel::FreeText);
    EXPECT_GT(current, 116);
    EXPECT_GT(freeText, 350);
    // The two text columns take the whole gain: with 400 extra they come to 866 together.
    EXPECT_EQ(current + freeText, 116 + 350 + extra);
    expectNoEmptyBand("large");
    expectEvenSpread("large");
    expectWholeCaptions("large");
    window.stage3->setCompact(true);
    QApplication::processEvents();
    expectNoEmptyBand("date and time folded");
    expectEvenSpread("date and time folded");

    // The panel is still compact here, so the last check covers shrinking with date and time
    // folded.
    resizeTo({MainWindow::kDesignWidth, MainWindow::kDesignHeight});
    EXPECT_EQ(grid->columnWidth(TitleGridModel::FreeText), 350);
    expectNoEmptyBand("normal again");
}
