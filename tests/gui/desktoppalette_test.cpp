#include "desktoppalettes.h"
#include "gui/shell/contrast.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/picturepanel.h"
#include "gui/startup/sessionwiring.h"
#include "programwindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// A caption on a theme's picture: the theme's own texts, measured with the theme.
bool onThemePicture(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* panel = qobject_cast<const PicturePanel*>(up))
            return !panel->bodyWidget()->isAncestorOf(&widget);
    }
    return false;
}

// The text colour and the background of a control as its palette gives them.
std::pair<QPalette::ColorRole, QPalette::ColorRole> rolesOf(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QAbstractScrollArea*>(&widget))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return {QPalette::WindowText, QPalette::Window};
    if (qobject_cast<const QAbstractButton*>(&widget))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

// The enabled texts of the window that do not read on what they stand on.
QStringList unreadableTexts(const QWidget& window) {
    QStringList unreadable;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool text =
            qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
            qobject_cast<const QComboBox*>(widget) ||
            qobject_cast<const QAbstractScrollArea*>(widget);
        if (!text || !widget->isVisibleTo(&window) || !widget->isEnabled() ||
            onThemePicture(*widget))
            continue;
        const auto [ink, ground] = rolesOf(*widget);
        const QColor front = widget->palette().color(ink);
        const QColor back = widget->palette().color(ground);
        if (contrastRatio(front, back) < kReadableContrast)
            unreadable << QStringLiteral("%1 (%2 on %3)")
                              .arg(widget->objectName(), front.name(), back.name());
    }
    unreadable.sort();
    return unreadable;
}

} // namespace

// On a dark desktop the main window's panels turn dark; every text on them, in each of the
// states the window shows, takes a colour that reads there, whichever theme colours the rest.
TEST(DesktopPaletteTest, EveryTextOfTheMainWindowReadsOnADarkDesktop) {
    const DesktopPalette dark(darkDesktop());
    Program program(kEnglish);
    MainWindow window;
    connectSession(window, program.user(), program.session(), program.dictionaries(),
                   program.prompts, program.system);
    window.EnableStage1();
    for (int theme : {0, 5, Theme::kSystem}) {
        window.chooseTheme(theme);
        for (bool editing : {false, true}) {
            if (editing)
                window.EnableStage2(false);
            else
                window.DisableStage2();
            const QStringList unreadable = unreadableTexts(window);
            EXPECT_TRUE(unreadable.isEmpty())
                << Theme::at(theme).caption.english << (editing ? ", editing" : "") << ":\n  "
                << unreadable.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}
