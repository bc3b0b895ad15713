/*
 * Turns the argument list into one CommandLine: an action with its folder or log, or an error
 * text. commandLineWanted is a quick scan of the raw arguments that needs no Qt application, so
 * main can use it to pick which kind of application to create. parseCommandLine does the full
 * reading in steps, returning at the first problem, so the order of its checks decides which
 * message the user gets.
 */
#include "cli/commandline.h"

#include <QCommandLineParser>

#include <string_view>

namespace tessaro {
namespace {

// options() registers these names and the isSet and values calls look them up. QCommandLineParser
// treats an unregistered name as not set, so both sides must share the constants.
const QString kTest = QStringLiteral("test");
const QString kRetitle = QStringLiteral("retitle");
const QString kUndo = QStringLiteral("undo");
const QString kSelect = QStringLiteral("select");
const QString kJson = QStringLiteral("json");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// An option with a value name must be followed by a value, or parsing fails; the others are plain
// switches. The descriptions stay empty because commandLineHelp supplies the help text.
QList<QCommandLineOption> options() {
    return {QCommandLineOption(kTest, {}, QStringLiteral("folder")),
            QCommandLineOption(kRetitle, {}, QStringLiteral("folder")),
            QCommandLineOption(kUndo, {}, QStringLiteral("log")),
            QCommandLineOption(kSelect, {}, QStringLiteral("choice")),
            QCommandLineOption(kJson),
            QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}),
            QCommandLineOption(kVersion)};
}

CommandLine actionLine(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

// The action keeps its default, Help, so a caller has to look at error before it acts on action.
CommandLine wrong(const QString& error) {
    CommandLine line;
    line.error = error;
    return line;
}

// The choices of --select in order; an error for the first one that is not understood.
CommandLine withSelection(CommandLine line, const QStringList& values) {
    // Without --select the optional stays unset, which is not the same as an empty list of
    // choices.
    if (values.isEmpty())
        return line;
    QList<SelectionChoice> choices;
    for (const QString& value : values) {
        const std::optional<SelectionChoice> choice = parseSelectionChoice(value);
        // One bad choice discards the whole line, including the action and folder already set, so
        // a run never starts with part of its choices.
        if (!choice)
            return wrong(QStringLiteral("Unknown selection '%1'.").arg(value));
        choices.append(*choice);
    }
    line.selection = choices;
    return line;
}

// An undo goes by the run's log alone: there are no pictures to choose.
CommandLine undoLine(const QString& log, const QCommandLineParser& parser) {
    // The parser accepts an empty value, as in --undo "" or --undo=, so it is caught here.
    if (log.isEmpty())
        return wrong(QStringLiteral("The log is empty."));
    if (parser.isSet(kSelect))
        return wrong(QStringLiteral("--select goes with --test or --retitle."));
    CommandLine line = actionLine(CommandLine::Action::Undo);
    line.log = log;
    line.json = parser.isSet(kJson);
    return line;
}

} // namespace

bool commandLineWanted(int argc, const char* const* argv) {
    // Starts at 1 to skip the program's name. "tessaro Pictures" gives false; "tessaro Pictures
    // --json" gives true, and parseCommandLine then rejects "Pictures" as unexpected.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-h" || argument.starts_with("--"))
            return true;
    }
    return false;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions(options());
    // parse only reports failure, whereas process would print the message and end the program
    // itself.
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    // Help wins over the version and over all later checks, but an unknown option has already
    // failed above. The empty CommandLine stands for Help without an error.
    if (parser.isSet(kHelp))
        return {};
    if (parser.isSet(kVersion))
        return actionLine(CommandLine::Action::Version);
    if (!parser.positionalArguments().isEmpty())
        return wrong(QStringLiteral("Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().constFirst()));
    // values keeps every occurrence, so repeats count too: "--test A --test B" makes 2 and
    // "--json" alone makes 0, and both are refused. Past this check exactly one list holds one
    // entry, which the constFirst calls rely on.
    const QStringList tests = parser.values(kTest);
    const QStringList retitles = parser.values(kRetitle);
    const QStringList undos = parser.values(kUndo);
    if (tests.size() + retitles.size() + undos.size() != 1)
        return wrong(QStringLiteral("Give one folder, with either --test or --retitle, or one log "
                                    "with --undo."));
    if (!undos.isEmpty())
        return undoLine(undos.constFirst(), parser);
    const bool test = !tests.isEmpty();
    const QString folder = test ? tests.constFirst() : retitles.constFirst();
    if (folder.isEmpty())
        return wrong(QStringLiteral("The folder is empty."));
    CommandLine line = actionLine(test ? CommandLine::Action::Test : CommandLine::Action::Retitle);
    line.folder = folder;
    line.json = parser.isSet(kJson);
    return withSelection(line, parser.values(kSelect));
}

// This text is written by hand, not built from options(), so a changed option or exit code must be
// changed here as well.
QString commandLineHelp() {
    return QStringLiteral(
        "Usage: tessaro [FOLDER]\n"
        "       tessaro --test FOLDER [--select CHOICE]... [--json]\n"
        "       tessaro --retitle FOLDER [--select CHOICE]... [--json]\n"
        "       tessaro --undo LOG [--json]\n"
        "\n"
        "Without options Tessaro opens its window on FOLDER, or asks for a folder.\n"
        "With --test or --retitle it runs without a window or display, on the session of FOLDER:\n"
        "the folder's own session settings, or the user's defaults for a new session.\n"
        "\n"
        "  --test FOLDER     Test and Preview the new titles and print the report.\n"
        "  --retitle FOLDER  Test and Preview, then retitle when no new title has an error,\n"
        "                    and print the summary (the report when an error blocks the run).\n"
        "  --select CHOICE   Choose the pictures as Stage 1 does. Repeat it to apply several\n"
        "                    choices in order, starting from no picture selected:\n"
        "                      all, none, invert, having-free-text,\n"
        "                      starting-with=TEXT[,TEXT...], containing=TEXT[,TEXT...]\n"
        "                    The texts are compared with the current titles, ignoring case.\n"
        "                    Default: the stored selection of a resumed session, all pictures\n"
        "                    of a new one.\n"
        "  --undo LOG        Undo the retitle run of LOG (a log in the Logs folder of Tessaro's\n"
        "                    data, or the journal beside it): every file the run renamed, moved\n"
        "                    or deleted goes back, unless it was changed or its old name was\n"
        "                    taken since. An undone run stays undone.\n"
        "  --json            Print the report and the run's counts, or what the undo did, as JSON.\n"
        "  -h, --help        Print this help.\n"
        "  --version         Print the version.\n"
        "\n"
        "Questions Tessaro would ask in its window get the safe answer (Cancel, Abort or No:\n"
        "nothing is deleted or replaced, a doubt stops the run); they are written to standard\n"
        "error with every other message.\n"
        "\n"
        "Exit codes:\n"
        "  0   done: no new title has an error (--test), every picture was retitled (--retitle),\n"
        "      every file of the run is back (--undo)\n"
        "  1   a new title has an error: nothing was renamed\n"
        "  2   the retitle run failed in part: a picture could not be renamed or deleted, or a\n"
        "      new storage folder could not be made; the undo left a file where the run put it\n"
        "  3   nothing was tested: the folder's session could not be opened, or a check before\n"
        "      the test stopped it; nothing was undone: no journal of a run, or it cannot be\n"
        "      written\n"
        "  64  the command line is wrong\n");
}

} // namespace tessaro
