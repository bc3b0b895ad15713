#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "gui/shell/dialogprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

struct Shown {
    QString title;
    QSet<QString> buttons;
    QString message; // as the box draws it
};

// Asks through the real message box and reads it as it shows; the box is then closed.
Shown ask(PromptKind kind, PromptButtons buttons, const QString& message = QStringLiteral("?")) {
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            shown.buttons.insert(button->text());
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QTextDocument drawn;
        if (label->textFormat() == Qt::PlainText)
            drawn.setPlainText(label->text());
        else
            drawn.setHtml(label->text());
        shown.message = drawn.toPlainText();
        box->close();
    });
    DialogPrompts().ask(kind, message, buttons);
    return shown;
}

class DialogPromptsLanguage : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { setCurrentLanguage(Language::fromIndex(GetParam())); }
    // The language outlives a test, so without this a Dutch run would affect the tests after it.
    void TearDown() override { setCurrentLanguage(Language::english()); }
};

// Every box carries the title of its kind and the button captions of the run's language.
TEST_P(DialogPromptsLanguage, BoxesShowTheTitleOfTheirKindAndTheLanguagesButtons) {
    // Read after SetUp() has switched the language, so these are the expected texts of the
    // parameter's language.
    const MessageBoxTexts texts = messageBoxTexts();
    const struct {
        PromptKind kind;
        QString title;
    } kinds[] = {{PromptKind::Warning, texts.warningTitle},
                 {PromptKind::Error, texts.errorTitle},
                 {PromptKind::Information, texts.informationTitle},
                 {PromptKind::Confirmation, texts.confirmationTitle}};
    for (const auto& c : kinds)
        EXPECT_EQ(ask(c.kind, PromptButton::Ok).title, c.title);

    const Shown all = ask(PromptKind::Confirmation,
                          PromptButton::Ok | PromptButton::Yes | PromptButton::No |
                              PromptButton::Abort | PromptButton::Retry | PromptButton::Ignore |
                              PromptButton::Cancel | PromptButton::Continue);
    // Seven captions come from messageBoxTexts(), but that of Continue is looked up separately
    // with text().
    EXPECT_EQ(all.buttons, (QSet<QString>{texts.ok, texts.yes, texts.no, texts.abort, texts.retry,
                                          texts.ignore, texts.cancel, text(692, "&Continue")}));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndDutch, DialogPromptsLanguage,
                         ::testing::Values(Language::kEnglish, Language::kDutch));

// A message shows every character as written: an "&" of a subject, a "<" of a folder name.
TEST(DialogPrompts, MessagesShowAsWritten) {
    for (const QString& message :
         {QStringLiteral("Assign subject 'R&D' to all pictures to rename?"),
          QStringLiteral("The folder <b>Holidays</b> can not be removed: Permission denied")})
        EXPECT_EQ(ask(PromptKind::Confirmation, PromptButton::Yes, message).message, message);
}

// The Dutch box speaks Dutch throughout.
TEST(DialogPrompts, DutchBoxesUseTheDutchCaptions) {
    // Not part of the fixture, so it switches the language itself and restores it before the
    // checks. The literals below pin the Dutch words, which the test above compares only with the
    // program's own table.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    const Shown shown =
        ask(PromptKind::Warning, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    setCurrentLanguage(Language::english());
    EXPECT_EQ(shown.title, QStringLiteral("Waarschuwing"));
    EXPECT_EQ(shown.buttons, (QSet<QString>{QStringLiteral("&Ja"), QStringLiteral("&Nee"),
                                            QStringLiteral("Annuleer")}));
}

} // namespace
