#include "cli/consoleprompts.h"
#include "support/qstringprinter.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using B = PromptButton;

// Cancel is taken wherever it is offered, before No; Abort wins over Retry and Ignore. A single
// button is its own answer, and an empty set gives Ok.
TEST(ConsolePrompts, TheSafeAnswerNeverGoesOnOnADoubt) {
    const struct {
        PromptButtons buttons;
        PromptButton answer;
    } cases[] = {
        {B::Ok, B::Ok},
        {B::Yes | B::No, B::No},
        {B::Yes | B::No | B::Cancel, B::Cancel},
        {B::Yes | B::Cancel, B::Cancel},
        {B::Cancel | B::Ignore, B::Cancel},
        {B::Abort | B::Retry | B::Ignore, B::Abort},
        {B::Ok | B::Cancel, B::Cancel},
        {B::Continue, B::Continue},
        {{}, B::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeAnswer(c.buttons), c.answer) << int(c.buttons);
}

TEST(ConsolePrompts, WritesEveryMessageWithTheAnswerTaken) {
    QString written;
    QTextStream out(&written);
    ConsolePrompts prompts(out);

    EXPECT_EQ(
        prompts.ask(PromptKind::Confirmation, "Add them?\r\n\r\nSure?", B::Yes | B::No | B::Cancel),
        B::Cancel);
    EXPECT_EQ(prompts.ask(PromptKind::Error, "Tessaro: Folder 'x' does not exist", B::Ok), B::Ok);
    EXPECT_EQ(prompts.lastMessage(), "Tessaro: Folder 'x' does not exist");
    prompts.ask(PromptKind::Warning, "Disk full\r\nTry again", B::Ok);
    EXPECT_EQ(prompts.lastMessage(), "Disk full\r\nTry again") << "the text as the window has it";
    prompts.ask(PromptKind::Information, "Done", B::Ok);
    prompts.status({}, 0, 0, StatusColour::Black);
    prompts.status("2 pictures selected", 0, 5, StatusColour::Black);
    EXPECT_EQ(prompts.lastMessage(), "2 pictures selected");
    prompts.setStatusShown(false);
    prompts.status("3 pictures selected", 0, 5, StatusColour::Black);
    prompts.setStatusShown(true);
    EXPECT_EQ(prompts.lastMessage(), "2 pictures selected") << "an unwritten status is no message";
    const MessageAnswer caution = prompts.messageWindow(
        {.header = "Caution", .lines = {"A removable drive."}, .buttons = B::Cancel | B::Continue});
    EXPECT_EQ(caution.button, B::Cancel);
    EXPECT_TRUE(caution.showNextTime);
    EXPECT_EQ(prompts.lastMessage(), "Caution\nA removable drive.");
    EXPECT_FALSE(prompts.offerStorageSetup().has_value());

    // Every line names the program once, as GNU programs do.
    EXPECT_EQ(written, "tessaro: question: Add them?\n\nSure? (Yes/No/Cancel: Cancel)\n"
                       "tessaro: error: Folder 'x' does not exist\n"
                       "tessaro: warning: Disk full\nTry again\n"
                       "tessaro: information: Done\n"
                       "tessaro: 2 pictures selected\n"
                       "tessaro: Caution\nA removable drive. (Continue/Cancel: Cancel)\n");
}

} // namespace
} // namespace tessaro
