#include "core/shell/language.h"
#include "gui/shell/accessiblenames.h"
#include "programwindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// A control of the window that a screen reader announces when it takes the focus: reached by
// Tab or a click, whether it shows now or only in another state of the window. A part that hands
// its focus to the control around it (the field of an editable drop-down, the field of a number
// box) is announced as that control.
bool takesFocus(const QWidget& control, const QWidget& window) {
    if (control.window() != &window || control.focusPolicy() == Qt::NoFocus)
        return false;
    for (const QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget())
        if (outer->focusProxy() == &control || control.focusProxy() == outer)
            return false;
    return true;
}

QString buddyCaption(const QWidget& control) {
    for (const QLabel* label : control.window()->findChildren<QLabel*>())
        if (label->buddy() == &control)
            return label->text();
    return {};
}

// A drop-down says its current text as its name on Linux; the name that tells what it is for
// comes from its own name or the label that is its buddy.
QString accessibleName(QWidget& control) {
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    if (qobject_cast<QComboBox*>(&control))
        return buddyCaption(control);
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    return face ? face->text(QAccessible::Name) : QString();
}

// A button captioned "..." is not named by its caption.
bool isNamed(QWidget& control) {
    const QString name = accessibleName(control);
    if (qobject_cast<QAbstractButton*>(&control))
        return name.contains(QRegularExpression(QStringLiteral("\\w")));
    return !name.trimmed().isEmpty();
}

// The labels of a window whose access key leads nowhere: the key of a label moves the focus to
// its buddy.
QStringList accessKeysWithoutBuddy(const QWidget& window) {
    QStringList lost;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->window() == &window && !label->buddy() &&
            label->text().contains(QRegularExpression(QStringLiteral("&[^&\\s]"))))
            lost << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    return lost;
}

// The controls of a window a screen reader would announce without a name.
QStringList unnamedControls(QWidget& window) {
    QStringList unnamed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (takesFocus(*control, window) && !isNamed(*control))
            unnamed << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                     control->metaObject()->className());
    }
    unnamed.sort();
    return unnamed;
}

} // namespace

// Each window built in English and in Dutch gives every control that takes the focus a name a
// screen reader can say: its caption, the label it belongs to or, for a picture button, its hint;
// and every label with an access key leads to its control.
TEST(AccessibleNames, EveryControlThatTakesTheFocusHasAName) {
    for (const QLocale& locale : {kEnglish, kDutch}) {
        for (const ProgramWindow& window : programWindows()) {
            Program program(locale);
            QStringList unnamed;
            QStringList lostKeys;
            window.open(program, [&](QWidget& shown, const char*) {
                unnamed += unnamedControls(shown);
                lostKeys += accessKeysWithoutBuddy(shown);
            });
            unnamed.removeDuplicates();
            lostKeys.removeDuplicates();
            const std::string where =
                std::string(window.name) + " in " + locale.name().toStdString();
            EXPECT_TRUE(unnamed.isEmpty())
                << where << ":\n  " << unnamed.join(QStringLiteral("\n  ")).toStdString();
            EXPECT_TRUE(lostKeys.isEmpty())
                << where << ":\n  " << lostKeys.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// Names come from the label that is a control's buddy anywhere in the window, else its hint,
// else the text it shows while empty; a name given in code stays.
TEST(AccessibleNames, TakeTheBestCaptionAControlHas) {
    QWidget window;
    auto* left = new QWidget(&window);
    auto* right = new QWidget(&window);
    auto* field = new QLineEdit(right);
    auto* caption = new QLabel(QStringLiteral("&Prefix:"), left);
    caption->setBuddy(field);
    field->setToolTip(QStringLiteral("Enter prefix here"));
    auto* box = new QComboBox(right);
    box->addItem(QStringLiteral("yyyymmdd"));
    box->setToolTip(QStringLiteral("Date format"));
    auto* search = new QLineEdit(right);
    search->setPlaceholderText(QStringLiteral("Find string"));
    auto* button = new QToolButton(right);
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Maintain selection strings"));
    auto* own = new QToolButton(right);
    own->setAccessibleName(QStringLiteral("Mine"));
    own->setToolTip(QStringLiteral("Hint"));
    nameControls(window);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Prefix:"));
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Date format"));
    EXPECT_EQ(search->accessibleName(), QStringLiteral("Find string"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Maintain selection strings"));
    EXPECT_EQ(own->accessibleName(), QStringLiteral("Mine"));
}

// A name follows a hint that changes, and a label that says something else by the time its
// control takes the focus; controls added later are named when the window shows.
TEST(AccessibleNames, FollowWhatTheWindowShows) {
    QWidget window;
    auto* guide = new QToolButton(&window);
    guide->setToolTip(QStringLiteral("Show the guide"));
    auto* panel = new QWidget(&window);
    auto* list = new QListWidget(&window);
    auto* heading = new QLabel(QStringLiteral("1 new folder"), panel);
    heading->setBuddy(list);
    nameControls(window);
    guide->setToolTip(QStringLiteral("Hide the guide"));
    EXPECT_EQ(guide->accessibleName(), QStringLiteral("Hide the guide"));
    heading->setText(QStringLiteral("2 new folders"));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(list, &focus);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("2 new folders"));

    auto* later = new QToolButton(&window);
    later->setToolTip(QStringLiteral("Added later"));
    window.show();
    EXPECT_EQ(later->accessibleName(), QStringLiteral("Added later"));
}
