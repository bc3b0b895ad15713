#include "cli/console.h"
#include "support/qstringprinter.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(ProgressLine, ShowsTheCountPercentageSpeedAndTimeLeft) {
    const struct {
        QString step;
        qint64 done;
        qint64 total;
        qint64 elapsedMs;
        QString line;
    } cases[] = {
        {"Sorting:", 4200, 10000, 1200, "Sorting: 4200/10000 42 % 3500/s 0:01"},
        {"", 1, 3, 0, "1/3 33 %"},
        {"", 0, 500, 2000, "0/500 0 %"},
        {"", 100, 6100, 1000, "100/6100 1 % 100/s 1:00"},
        {"", 12, 10, 1000, "10/10 100 % 10/s 0:00"},
        {"Folders:", 37, 0, 500, "Folders: 37"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressLine::text(c.step, c.done, c.total, c.elapsedMs), c.line);
}

// A message takes the line away first; the end of the run takes it away too.
TEST(ProgressLine, IsDrawnOverItselfAndClearedBeforeAMessage) {
    QString written;
    QTextStream err(&written);
    {
        Console console(err, false, true);
        console.progress.start("Step:", 4);
        console.progress.show(1);
        console.prompts.status("Halfway", 0, 0, StatusColour::Black);
        console.progress.count(2, 8);
    }
    EXPECT_EQ(written, "\r\x1b[KStep: 1/4 25 %\r\x1b[Ktessaro: Halfway\n\r\x1b[K2/8 25 %\r\x1b[K");
}

TEST(ProgressLine, QuietOrNoTerminalShowsNoLineAndQuietOnlyErrors) {
    const struct {
        bool quiet;
        bool terminal;
        QString written;
    } cases[] = {
        {false, false,
         "tessaro: Halfway\ntessaro: warning: Careful\ntessaro: error: Broken\n"
         "tessaro: Red\ntessaro: question: Go on? (Yes/No: No)\n"},
        {true, true, "tessaro: error: Broken\ntessaro: Red\ntessaro: error: Go on?\n"},
    };
    for (const auto& c : cases) {
        QString written;
        QTextStream err(&written);
        Console console(err, c.quiet, c.terminal);
        console.progress.start({}, 2);
        console.progress.show(1);
        console.prompts.status("Halfway", 0, 0, StatusColour::Black);
        console.prompts.ask(PromptKind::Warning, "Careful", PromptButton::Ok);
        console.prompts.ask(PromptKind::Error, "Broken", PromptButton::Ok);
        console.prompts.status("Red", 0, 0, StatusColour::Red);
        // A question whose answer stopped the command is an error even when quiet.
        console.prompts.ask(PromptKind::Confirmation, "Go on?",
                            PromptButton::Yes | PromptButton::No);
        console.prompts.showHeldAsError();
        console.progress.clear();
        EXPECT_EQ(written, c.written);
    }
}

} // namespace
} // namespace tessaro
