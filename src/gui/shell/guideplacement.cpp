/*
 * Turns a topic's placement code into a screen position for the guide. The panels' places are read
 * from the live window in global coordinates, the code then picks a corner from them, and last the
 * result is held above the lower screen edge. Nothing is kept between calls, so a moved window is
 * followed at the next placement.
 */
#include "gui/shell/guideplacement.h"

#include <QString>
#include <QWidget>

namespace tessaro {
namespace {

QPoint topLeftOf(const QWidget& window, const char* name) {
    const auto* control = window.findChild<const QWidget*>(QLatin1String(name));
    // The window's own origin lies inside its frame, below the title bar, whereas the mainWindow
    // anchor includes the frame.
    return control ? control->mapToGlobal(QPoint(0, 0)) : window.mapToGlobal(QPoint(0, 0));
}

QPoint placed(const QString& code, QSize guide, QPoint current, const GuideAnchors& a) {
    // Most places put the guide's right edge at the date/time panel's left edge, over the
    // middle column, beside the controls of the right column.
    const int besideRightColumn = a.dateTimeLeft - guide.width();
    // A window at left 100 and 1000 wide with a guide 300 wide gives 100 + (1000 - 300) / 2 = 450.
    if (code == u"1")
        return {a.mainWindow.left() + (a.mainWindow.width() - guide.width()) / 2,
                a.mainWindow.top() + (a.mainWindow.height() - guide.height()) / 2};
    if (code == u"2")
        return {a.dateTimeLeft, a.freeTextTop};
    if (code == u"3")
        return {besideRightColumn, a.stage2HeaderTop + 80};
    if (code == u"4")
        return {besideRightColumn, a.numberingTop + 46};
    if (code == u"5")
        return {besideRightColumn, a.dateTimeTop + 46};
    if (code == u"6")
        return a.stage3HeaderTopLeft + QPoint(0, 30);
    // QRect::bottom() is top + height - 1, hence the + 1: a window at top 50 and 700 high gives
    // 749 + 1 - 400 = 350 for a guide 400 high, and both end on the same row.
    if (code == u"F")
        return {besideRightColumn, a.mainWindow.bottom() + 1 - guide.height()};
    return current;
}

} // namespace

GuideAnchors GuideAnchors::of(const QWidget& mainWindow) {
    const QPoint dateTime = topLeftOf(mainWindow, "PanelDateTime");
    return {.mainWindow = mainWindow.frameGeometry(),
            .dateTimeLeft = dateTime.x(),
            .dateTimeTop = dateTime.y(),
            .freeTextTop = topLeftOf(mainWindow, "PanelEdit").y(),
            .stage2HeaderTop = topLeftOf(mainWindow, "PanelStage2").y(),
            .numberingTop = topLeftOf(mainWindow, "PanelNumber").y(),
            .stage3HeaderTopLeft = topLeftOf(mainWindow, "PanelStage3")};
}

QPoint guidePosition(const QString& code, QSize guide, QPoint current, const GuideAnchors& anchors,
                     const QRect& screen) {
    QPoint position = placed(code, guide, current, anchors);
    // On a screen with rows 0 to 799 a guide 400 high may start at 400 at most, so 520 becomes
    // 400. An invalid rectangle sets no limit, and x is not adjusted.
    const int lowest = screen.bottom() + 1 - guide.height();
    if (screen.isValid() && position.y() > lowest)
        position.setY(lowest);
    return position;
}

} // namespace tessaro
