/*
 * Checks the prompts that answer themselves when the program runs without windows. safeAnswer
 * picks a button from those on offer, and ConsolePrompts writes the message, the buttons and the
 * answer taken to a text stream. Nothing waits for input, so the written text is the sole trace of
 * a question.
 */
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
    EXPECT_EQ(prompts.ask(PromptKind::Error, "Disk full", B::Ok), B::Ok);
    // An empty status text leaves no line, not even a blank one, as the expected output shows.
    prompts.status({}, 0, 0, StatusColour::Black);
    prompts.status("2 pictures selected", 0, 5, StatusColour::Black);
    const MessageAnswer caution = prompts.messageWindow(
        {.header = "Caution", .lines = {"A removable drive."}, .buttons = B::Cancel | B::Continue});
    EXPECT_EQ(caution.button, B::Cancel);
    EXPECT_TRUE(caution.showNextTime);
    EXPECT_FALSE(prompts.offerStorageSetup().has_value());

    // Each CR LF pair comes out as one newline. Buttons follow a fixed order, not the order in the
    // call: Cancel | Continue is written as Continue/Cancel, since combined flags keep no order.
    EXPECT_EQ(written, "Question: Add them?\n\nSure? (Yes/No/Cancel: Cancel)\n"
                       "Error: Disk full\n"
                       "2 pictures selected\n"
                       "Caution\nA removable drive. (Continue/Cancel: Cancel)\n");
}

} // namespace
} // namespace tessaro
