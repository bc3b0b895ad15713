#include "gui/shell/toolicons.h"
#include "gui/startup/splashpictures.h"
#include "programwindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLocale>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

constexpr qreal kScale = 2;

// An icon is sharp on a screen scaled to twice the size when it gives a picture of twice the
// pixels there, rather than its small picture blown up.
bool sharpAtScale(const QIcon& icon, QSize size) {
    const QPixmap shown = icon.pixmap(size, kScale);
    return shown.size() == size * kScale && shown.devicePixelRatio() == kScale;
}

// The icons of a window's buttons and menu items that are not sharp at twice the scale; the
// toolkit's own parts (the menu bar's overflow arrow) draw what the style gives.
QStringList blurredIcons(const QWidget& window) {
    QStringList blurred;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->icon().isNull() && !button->objectName().startsWith(QLatin1String("qt_")) &&
            !sharpAtScale(button->icon(), button->iconSize()))
            blurred << button->objectName();
    for (const QWidget* widget : window.findChildren<QWidget*>())
        for (const QAction* action : widget->actions())
            if (!action->icon().isNull() && !sharpAtScale(action->icon(), QSize(16, 16)))
                blurred << action->text();
    for (const QTreeWidget* tree : window.findChildren<QTreeWidget*>())
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            if (const QIcon icon = tree->topLevelItem(row)->icon(0);
                !icon.isNull() && !sharpAtScale(icon, tree->iconSize()))
                blurred << tree->objectName();
    return blurred;
}

// The share of pixels in which a picture differs from its half-size version blown up.
double shareOfDetail(const QImage& sharp, const QImage& small) {
    const QImage blownUp = small.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(sharp.format());
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += sharp.pixel(x, y) != blownUp.pixel(x, y);
    return double(differing) / (sharp.width() * sharp.height());
}

} // namespace

TEST(ScreenScale, EveryToolIconIsSharpAtTwiceTheScale) {
    for (ToolIcon icon :
         {ToolIcon::Guide, ToolIcon::EraseSubject, ToolIcon::EraseFreeText, ToolIcon::FindReplace,
          ToolIcon::Stop, ToolIcon::FolderOpen, ToolIcon::Folder, ToolIcon::NewFolder,
          ToolIcon::Clipboard, ToolIcon::Trash, ToolIcon::Topics, ToolIcon::Previous,
          ToolIcon::Next, ToolIcon::Save, ToolIcon::Chosen}) {
        const QIcon shown = toolIcon(icon);
        ASSERT_FALSE(shown.isNull()) << int(icon);
        EXPECT_TRUE(sharpAtScale(shown, QSize(16, 16))) << int(icon);
        EXPECT_TRUE(sharpAtScale(shown, QSize(48, 48))) << int(icon);
    }
    for (const ProgramWindow& window : programWindows()) {
        Program program(kEnglish);
        QStringList blurred;
        window.open(program,
                    [&blurred](QWidget& shown, const char*) { blurred += blurredIcons(shown); });
        blurred.removeDuplicates();
        EXPECT_TRUE(blurred.isEmpty())
            << window.name << ": " << blurred.join(QStringLiteral(", ")).toStdString();
    }
}

// The pictures of the splash and About windows are drawn for the screen's scale: twice the
// pixels, with detail of their own where a blown-up small picture would show steps.
TEST(ScreenScale, TheProgramsPicturesAreDrawnForTheScreensScale) {
    const QSize size(200, 120);
    const QRect frame(QPoint(), size);
    const QPixmap sharp = splashPicture(size, frame, kScale);
    EXPECT_EQ(sharp.size(), size * kScale);
    EXPECT_EQ(sharp.devicePixelRatio(), kScale);
    EXPECT_GT(shareOfDetail(sharp.toImage(), splashPicture(size, frame, 1).toImage()), 0.02);
    for (const QPixmap& small : {progressMarkPicture(kScale), failurePicture(kScale)}) {
        EXPECT_EQ(small.devicePixelRatio(), kScale);
        EXPECT_EQ(small.size(), small.deviceIndependentSize().toSize() * kScale);
    }
    EXPECT_EQ(failurePicture(kScale).size(), failurePicture(1).size() * kScale);
    EXPECT_GT(shareOfDetail(failurePicture(kScale).toImage(), failurePicture(1).toImage()), 0.02);
}
