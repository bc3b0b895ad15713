/*
 * Checks how the program chooses between its window and its command line, and how arguments become
 * a CommandLine. commandLineWanted works on the raw argv and answers the first question;
 * parseCommandLine then takes the whole list, program name included, and returns an action with
 * its folder or log, or an error text. Texts given with --select go through the same grammar that
 * parseSelectionChoice is tested on by itself. The cases sit in tables, and a failed EXPECT names
 * its row and lets the remaining rows run.
 */
#include "cli/commandline.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro {
namespace {

using Action = CommandLine::Action;
using Kind = SelectionChoice::Kind;

// Single-dash options such as -style and -platform, and a bare folder, leave the window in charge,
// while -h and double-dash options ask for the command line. An unknown double-dash option counts
// as well, so a mistyped one reaches the parser and its error text instead of opening a window.
TEST(CommandLine, WantedOnlyForTheProgramsOwnOptions) {
    const struct {
        // Holds no closing null pointer as a real argv does, so commandLineWanted has to stop at
        // the count it is given.
        std::vector<const char*> argv;
        bool wanted;
    } cases[] = {
        {{"tessaro"}, false},
        {{"tessaro", "/pictures"}, false},
        {{"tessaro", "-style", "fusion", "/pictures"}, false},
        {{"tessaro", "-platform", "offscreen"}, false},
        {{"tessaro", "--version"}, true},
        {{"tessaro", "-h"}, true},
        {{"tessaro", "/pictures", "--test=/pictures"}, true},
        {{"tessaro", "--unknown"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandLineWanted(int(c.argv.size()), c.argv.data()), c.wanted) << c.argv.back();
}

// Covers both ways to give a value, as the next argument or after an equals sign, and options in
// either order. Help wins over a --test beside it: the folder "x" is then not reported and no
// error is raised.
TEST(CommandLine, ReadsTheActionFolderAndOutput) {
    const struct {
        QStringList arguments;
        Action action;
        // Stays empty for --undo, whose path goes to the log field instead.
        QString folder;
        bool json;
    } cases[] = {
        {{"--help"}, Action::Help, "", false},
        {{"-h", "--test", "x"}, Action::Help, "", false},
        {{"--version"}, Action::Version, "", false},
        {{"--test", "/p"}, Action::Test, "/p", false},
        {{"--test=/p q", "--json"}, Action::Test, "/p q", true},
        {{"--json", "--retitle", "rel/folder"}, Action::Retitle, "rel/folder", true},
        {{"--undo", "Logs/x.txt"}, Action::Undo, "", false},
    };
    for (const auto& c : cases) {
        // The program name goes in front because the parser expects a full argument list; without
        // it the first option would stand in the name's place.
        const CommandLine line = parseCommandLine(QStringList{"tessaro"} + c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.json, c.json);
        EXPECT_FALSE(line.selection.has_value());
    }
    // The table has no column for the log, so it is checked here, with a blank in the path that
    // must not split it.
    EXPECT_EQ(parseCommandLine({"tessaro", "--undo=Logs/x y.txt", "--json"}).log, "Logs/x y.txt");
}

// A missing value and an empty one are told apart: "--test" at the end lacks its value, while
// "--test=" has one that is empty. Naming two actions is refused even when both point to the same
// folder.
TEST(CommandLine, RefusesWhatItCannotFollow) {
    // Shared by five rows: nothing asked for, --json alone, a repeated action and two mixed pairs.
    const QString kOneFolder =
        "Give one folder, with either --test or --retitle, or one log with --undo.";
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{}, kOneFolder},
        {{"--json"}, kOneFolder},
        {{"--test", "a", "--test", "b"}, kOneFolder},
        {{"--test", "a", "--retitle", "a"}, kOneFolder},
        {{"--undo", "a.log", "--retitle", "a"}, kOneFolder},
        {{"--undo="}, "The log is empty."},
        {{"--undo", "a.log", "--select", "all"}, "--select goes with --test or --retitle."},
        {{"--test"}, "Missing value after '--test'."},
        {{"--test="}, "The folder is empty."},
        {{"--test", "a", "b"}, "Unexpected argument 'b'."},
        {{"--test", "a", "--force"}, "Unknown option 'force'."},
        {{"--test", "a", "--select", "everything"}, "Unknown selection 'everything'."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCommandLine(QStringList{"tessaro"} + c.arguments).error, c.error)
            << c.arguments.join(' ').toStdString();
}

// Order matters because a later choice works on what the earlier ones selected, so moving "invert"
// would change the outcome. In "--select=containing=beach" the option ends at the first equals
// sign and "containing=beach" is its value.
TEST(CommandLine, KeepsTheSelectionChoicesInOrder) {
    const CommandLine line =
        parseCommandLine({"tessaro", "--retitle", "/p", "--select", "starting-with=IMG,dsc",
                          "--select", "invert", "--select=containing=beach"});
    ASSERT_TRUE(line.selection.has_value());
    // For the two text kinds bulk is expected to be All, though it is Kind that tells how the
    // choice is to be read.
    const QList<SelectionChoice> expected{
        {.kind = Kind::StartingWith, .bulk = BulkSelection::All, .strings = {"IMG", "dsc"}},
        {.kind = Kind::Bulk, .bulk = BulkSelection::Invert, .strings = {}},
        {.kind = Kind::Containing, .bulk = BulkSelection::All, .strings = {"beach"}}};
    EXPECT_EQ(*line.selection, expected);
}

// Names are case-sensitive, so "All" is refused. Commas separate texts but blanks do not: "a b" is
// one text and "x,y" two. One empty text spoils the whole value, so "x,,y" gives nothing rather
// than x and y.
TEST(SelectionChoice, ReadsEveryChoiceStage1Offers) {
    const struct {
        QString value;
        std::optional<SelectionChoice> choice;
    } cases[] = {
        {"all", SelectionChoice{Kind::Bulk, BulkSelection::All, {}}},
        {"none", SelectionChoice{Kind::Bulk, BulkSelection::None, {}}},
        {"invert", SelectionChoice{Kind::Bulk, BulkSelection::Invert, {}}},
        {"having-free-text", SelectionChoice{Kind::Bulk, BulkSelection::WithFreeText, {}}},
        {"starting-with=a b", SelectionChoice{Kind::StartingWith, BulkSelection::All, {"a b"}}},
        {"containing=x,y", SelectionChoice{Kind::Containing, BulkSelection::All, {"x", "y"}}},
        {"All", std::nullopt},
        {"starting-with=", std::nullopt},
        {"containing=x,,y", std::nullopt},
        {"starting-with", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSelectionChoice(c.value), c.choice) << c.value.toStdString();
}

} // namespace
} // namespace tessaro
