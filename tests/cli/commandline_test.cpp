#include "cli/commandline.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Action = CommandLine::Action;
using Kind = SelectionChoice::Kind;

TEST(CommandLine, TheWindowTakesOneFolderAndTheToolkitsOwnOptions) {
    const struct {
        QStringList arguments;
        QString folder;
        QStringList toolkit;
    } cases[] = {
        {{}, "", {}},
        {{"/pictures"}, "/pictures", {}},
        {{"-style", "fusion", "/pictures"}, "/pictures", {"-style", "fusion"}},
        {{"/p", "-style=fusion", "-reverse"}, "/p", {"-style=fusion", "-reverse"}},
        {{"-platform", "offscreen"}, "", {"-platform", "offscreen"}},
        {{"-qwindowtitle", "-x", "/p"}, "/p", {"-qwindowtitle", "-x"}},
        {{"--", "-x"}, "-x", {}},
        {{"-reverse", "--", "-style"}, "-style", {"-reverse"}},
        {{"--", "--json"}, "--json", {}},
        {{"-"}, "-", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parseCommandLine(QStringList{"tessaro"} + c.arguments);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.action, Action::Window);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.toolkitOptions, c.toolkit);
    }
}

TEST(CommandLine, ReadsTheActionFolderAndOutput) {
    const struct {
        QStringList arguments;
        Action action;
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
        {{"--finish", "/p"}, Action::Finish, "/p", false},
        {{"--json", "--finish=rel/p"}, Action::Finish, "rel/p", true},
        {{"--test", "-x"}, Action::Test, "-x", false},
        {{"--retitle", "-platform", "--json"}, Action::Retitle, "-platform", true},
        {{"--test", "--json"}, Action::Test, "--json", false},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(QStringList{"tessaro"} + c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.json, c.json);
        EXPECT_FALSE(line.selection.has_value());
    }
    EXPECT_EQ(parseCommandLine({"tessaro", "--undo=Logs/x y.txt", "--json"}).log, "Logs/x y.txt");
}

// A script that asked for JSON gets a wrong command line as JSON too.
TEST(CommandLine, RefusesWhatItCannotFollow) {
    const QString kOneFolder =
        "Give one folder, with either --test, --retitle or --finish, or one log with --undo.";
    const struct {
        QStringList arguments;
        QString error;
        bool json;
    } cases[] = {
        {{"--json"}, kOneFolder, true},
        {{"--select", "all"}, kOneFolder, false},
        {{"--test", "a", "--test", "b"}, kOneFolder, false},
        {{"--test", "a", "--retitle", "a"}, kOneFolder, false},
        {{"--undo", "a.log", "--retitle", "a", "--json"}, kOneFolder, true},
        {{"--undo="}, "The log is empty.", false},
        {{"--undo", "a.log", "--select", "all"}, "--select goes with --test or --retitle.", false},
        {{"--finish", "a", "--select", "all"}, "--select goes with --test or --retitle.", false},
        {{"--finish", "a", "--retitle", "a", "--json"}, kOneFolder, true},
        {{"--finish="}, "The folder is empty.", false},
        {{"--test"}, "Missing value after '--test'.", false},
        {{"--test="}, "The folder is empty.", false},
        {{"--test", "a", "b"}, "Unexpected argument 'b'.", false},
        {{"a", "b"}, "Unexpected argument 'b'.", false},
        {{"--test", "a", "--select", "everything"}, "Unknown selection 'everything'.", false},
        {{"--json=yes", "--test", "a"}, "Unexpected value after '--json'.", true},
        // An argument that looks like an option and is none is never a folder.
        {{"-x"}, "Unknown option '-x'.", false},
        {{"--bogus", "--json"}, "Unknown option '--bogus'.", true},
        {{"--bogus=1", "/p"}, "Unknown option '--bogus'.", false},
        {{"-test", "a"}, "Unknown option '-test'.", false},
        {{"--platform", "offscreen"}, "Unknown option '--platform'.", false},
        {{"--test", "a", "--force", "-x"}, "Unknown option '--force'.", false},
        {{"-platform"}, "Missing value after '-platform'.", false},
        {{"--test", "a", "-style", "fusion"}, "'-style' is an option of the window.", false},
        // The settings and descriptions of a run go with a test alone, and each value is checked.
        {{"--prefix", "x"}, kOneFolder, false},
        {{"--quiet"}, kOneFolder, false},
        {{"--undo", "a.log", "--date", "yymmdd"}, "--date goes with --test or --retitle.", false},
        {{"--finish", "a", "--save"}, "--save goes with --test or --retitle.", false},
        {{"--finish", "a", "--free-text", "d.csv"},
         "--free-text goes with --test or --retitle.",
         false},
        {{"--test", "a", "--counter", "1", "--number-from-title", "left"},
         "--counter and --number-from-title exclude each other.",
         false},
        {{"--test", "a", "--storage", "--no-storage", "--json"},
         "--storage and --no-storage exclude each other.",
         true},
        {{"--test", "a", "--free-text=d.csv", "--free-text-from-title"},
         "--free-text and --free-text-from-title exclude each other.",
         false},
        {{"--test", "a", "--free-text="}, "The descriptions file is empty.", false},
        {{"--retitle", "a", "--separator", "dot", "--json"},
         "Wrong value 'dot' for --separator: use one of space, hyphen, underscore, none.",
         true},
        {{"--retitle", "a", "--force-unique=yes"},
         "Unexpected value after '--force-unique'.",
         false},
        {{"--test", "a", "--date"}, "Missing value after '--date'.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parseCommandLine(QStringList{"tessaro"} + c.arguments);
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.json, c.json);
    }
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

TEST(CommandLine, ReadsTheSettingsAndDescriptionsOfARun) {
    const CommandLine line = parseCommandLine(
        {"tessaro", "--test", "/p", "--no-element", "time", "--date", "yyyymmdd", "--day-name",
         "--prefix", "-x-", "--no-element=exif", "--save", "--quiet", "--subject", "Family",
         "--free-text", "d.csv", "--force-unique", "--json"});
    EXPECT_EQ(line.error, "");
    const QList<SettingChoice> settings = {{"prefix", "-x-"},      {"date", "yyyymmdd"},
                                           {"day-name", ""},       {"force-unique", ""},
                                           {"no-element", "time"}, {"no-element", "exif"}};
    EXPECT_EQ(line.settings, settings);
    EXPECT_TRUE(line.save);
    EXPECT_TRUE(line.quiet);
    EXPECT_TRUE(line.json);
    EXPECT_EQ(line.subject, "Family");
    EXPECT_EQ(line.freeTextFile, "d.csv");
    EXPECT_FALSE(line.freeTextFromTitle);

    // The name of the day takes the next argument only when it is a form of the name.
    const struct {
        QStringList arguments;
        QString dayName;
    } days[] = {{{"--day-name", "short,left"}, "short,left"},
                {{"--day-name=right"}, "right"},
                {{"--day-name", "--json"}, ""},
                {{"--json", "--day-name"}, ""}};
    for (const auto& day : days) {
        const CommandLine named =
            parseCommandLine(QStringList{"tessaro", "--retitle", "/p"} + day.arguments);
        EXPECT_EQ(named.error, "");
        EXPECT_EQ(named.settings, (QList<SettingChoice>{{"day-name", day.dayName}}));
    }
    EXPECT_EQ(parseCommandLine({"tessaro", "--test", "/p", "--day-name", "x"}).error,
              "Unexpected argument 'x'.");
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
