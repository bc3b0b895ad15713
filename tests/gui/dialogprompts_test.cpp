/*
 * Opens real message boxes through DialogPrompts and compares their titles and button captions
 * with the texts of the current language. Since a modal box blocks its caller, a helper reads and
 * closes it from a timer. The language is shared state, so the tests that change it set it back to
 * English.
 */
#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "gui/shell/dialogprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The captions are a set because the order of buttons in a message box depends on the platform's
// style.
struct Shown {
    QString title;
    QSet<QString> buttons;
};

// Asks through the real message box and reads it as it shows; the box is then closed.
Shown ask(PromptKind kind, PromptButtons buttons) {
    Shown shown;
    // Queued before the blocking call below, this runs once the box's own event loop is turning.
    // Without it the box would wait for a user and the test would hang.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Leaves only the lambda, not ask(), which then returns empty texts.
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            shown.buttons.insert(button->text());
        box->close();
    });
    DialogPrompts().ask(kind, QStringLiteral("?"), buttons);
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
