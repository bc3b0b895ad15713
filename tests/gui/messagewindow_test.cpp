/*
 * Builds message windows from the program's own message texts and checks their layout, captions,
 * position and answers. Two messages cover the two button sets: caution() has Cancel and Continue,
 * dictionaryFull() has only OK. Controls are found by object name through child(), and the answer
 * is read from the window after a simulated click or key has closed it.
 */
#include "core/shell/language.h"
#include "core/shell/programmessages.h"
#include "gui/shell/messagewindow.h"
#include "gui/shell/theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

constexpr int kAtlantis = 5; // white text on its pictures

MessageWindowText caution() {
    return messageWindowText(ProgramMessage::RemovableDrive, Language::english());
}

MessageWindowText dictionaryFull() {
    return messageWindowText(ProgramMessage::DictionaryFull, Language::english());
}

// Looks for a child by both type and name. A missing one is recorded as a failure and returned as
// null, since ASSERT cannot be used in a function with a return value; callers that dereference
// the result directly rely on the child being there.
template <typename T> T* child(const QWidget& window, const char* name) {
    auto* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace

TEST(MessageWindow, ShowsTheHeaderInTheThemesTextAndTheLinesFifteenPixelsApart) {
    const MessageWindowText message = caution();
    MessageWindow window(message, Theme::at(kAtlantis));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessaro"));
    EXPECT_EQ(child<QLabel>(window, "LblHeader")->text(), QStringLiteral("CAUTION!"));
    const QLabel* header = child<QLabel>(window, "LblHeader");
    EXPECT_TRUE(header->font().bold());
    // Asks for the role the label really draws its text with, so the check does not depend on
    // which palette role carries the theme's colour.
    EXPECT_EQ(header->palette().color(header->foregroundRole()), QColor(Qt::white));
    const QLabel* first = child<QLabel>(window, "LblLine1");
    for (int i = 0; i < message.lines.size(); ++i) {
        // Labels are numbered from 1 and the lines from 0, so line index 2 is LblLine3 and stands
        // 30 pixels below the first. The temporary byte array lives until the end of the
        // statement, long enough for child() to use it.
        const QLabel* line =
            child<QLabel>(window, QStringLiteral("LblLine%1").arg(i + 1).toLatin1());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), message.lines[i]);
        EXPECT_EQ(line->y() - first->y(), 15 * i);
        EXPECT_LE(line->geometry().right(), window.width()) << "every line fits the window";
    }
    const QCheckBox* box = child<QCheckBox>(window, "CBShowMessage");
    EXPECT_EQ(box->text(), QStringLiteral("&Show this message next time"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_GT(box->y(), child<QLabel>(window, "LblLine8")->geometry().bottom());
}

TEST(MessageWindow, CancelAndContinueAreCentredTenPixelsApartWithCancelFocused) {
    MessageWindow window(caution(), Theme::at(0));
    const QPushButton* cancel = child<QPushButton>(window, "BtnCancel");
    const QPushButton* next = child<QPushButton>(window, "BtnContinue");
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("BtnOK")), nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(next->text(), QStringLiteral("&Continue"));
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A button at x 50
    // and 80 wide has right() 129; with the next one at 140 the gap is 140 - 129 - 1 = 10.
    EXPECT_EQ(next->x() - cancel->geometry().right() - 1, 10);
    // Compares the left margin with the right one. One pixel of difference is allowed, because an
    // odd remainder cannot be halved evenly.
    EXPECT_NEAR(cancel->x(), window.width() - next->geometry().right() - 1, 1);
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(next->isDefault());

    MessageWindow okOnly(dictionaryFull(), Theme::at(0));
    const QPushButton* ok = child<QPushButton>(okOnly, "BtnOK");
    EXPECT_NEAR(ok->x(), okOnly.width() - ok->geometry().right() - 1, 1);
    EXPECT_TRUE(ok->isDefault());
}

TEST(MessageWindow, ButtonsAndEscapeGiveTheAnswerWithTheBoxState) {
    using Act = void (*)(MessageWindow&);
    // Escape answers Cancel even where OK is the only button, so callers can get Cancel from
    // either kind of message. The lambdas capture nothing and therefore convert to the plain
    // function pointer Act.
    const struct {
        const char* name;
        MessageWindowText message;
        Act act;
        PromptButton answer;
    } cases[] = {
        {"Continue", caution(),
         [](MessageWindow& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BtnContinue")),
                               Qt::LeftButton);
         },
         PromptButton::Ok},
        {"Cancel", caution(),
         [](MessageWindow& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BtnCancel")),
                               Qt::LeftButton);
         },
         PromptButton::Cancel},
        {"Escape", caution(), [](MessageWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
         PromptButton::Cancel},
        {"Escape with OK only", dictionaryFull(),
         [](MessageWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, PromptButton::Cancel},
        {"OK", dictionaryFull(),
         [](MessageWindow& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
         },
         PromptButton::Ok},
    };
    for (const auto& c : cases) {
        // Each way of closing is tried with the box left checked and with it unchecked, because
        // the box state must be reported on Cancel as well. A new window is built each time, since
        // the act closes it.
        for (const bool uncheck : {false, true}) {
            SCOPED_TRACE(c.name);
            MessageWindow window(c.message, Theme::at(0));
            window.show();
            if (uncheck)
                QTest::mouseClick(window.findChild<QCheckBox*>(), Qt::LeftButton);
            c.act(window);
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(window.answer().button, c.answer);
            EXPECT_EQ(window.answer().showNextTime, !uncheck);
        }
    }
}

TEST(MessageWindow, StandsCentredOnTheScreenVerticallyAndOnItsOwnerHorizontally) {
    QWidget owner;
    // A small owner near the corner tells the two rules apart. Its centre is at 189, 129, so a
    // window centred on it vertically as well would miss the middle of an ordinary screen.
    owner.setGeometry(40, 30, 300, 200);
    MessageWindow window(dictionaryFull(), Theme::at(0), &owner);
    const QRect screen = owner.screen()->availableGeometry();
    EXPECT_NEAR(window.geometry().center().x(), owner.frameGeometry().center().x(), 1);
    EXPECT_NEAR(window.geometry().center().y(), screen.center().y(), 1);
}

TEST(MessageWindow, CaptionsFollowTheLanguage) {
    // Both the message text and the window's own captions depend on the language, so it is set
    // before either is made. It is put back before the checks to keep Dutch out of later tests;
    // the finished window keeps its captions.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    MessageWindow window(messageWindowText(ProgramMessage::RemovableDrive, currentLanguage()),
                         Theme::at(0));
    setCurrentLanguage(Language::english());
    EXPECT_EQ(child<QCheckBox>(window, "CBShowMessage")->text(),
              QStringLiteral("&Toon dit bericht de volgende keer"));
    EXPECT_EQ(child<QPushButton>(window, "BtnCancel")->text(), QStringLiteral("&Annuleren"));
    EXPECT_EQ(child<QPushButton>(window, "BtnContinue")->text(), QStringLiteral("&Doorgaan"));
    EXPECT_EQ(child<QLabel>(window, "LblHeader")->text(), QStringLiteral("LET OP!"));
}
