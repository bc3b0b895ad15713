#include "cli/commandline.h"

#include <QCommandLineParser>

#include <optional>

namespace tessaro {
namespace {

const QString kTest = QStringLiteral("test");
const QString kRetitle = QStringLiteral("retitle");
const QString kFinish = QStringLiteral("finish");
const QString kUndo = QStringLiteral("undo");
const QString kSelect = QStringLiteral("select");
const QString kJson = QStringLiteral("json");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kFreeText = QStringLiteral("free-text");
const QString kFreeTextFromTitle = QStringLiteral("free-text-from-title");
const QString kSubject = QStringLiteral("subject");
const QString kSave = QStringLiteral("save");
const QString kQuiet = QStringLiteral("quiet");

const QString kEndOfOptions = QStringLiteral("--");
const QString kOneFolder = QStringLiteral(
    "Give one folder, with either --test, --retitle or --finish, or one log with --undo.");

QString goesWithTest(const QString& option) {
    return QStringLiteral("--%1 goes with --test or --retitle.").arg(option);
}

// The options that choose and describe the pictures of a test, beside the setting options.
const QStringList kTestOptions = {kSelect, kFreeText, kFreeTextFromTitle, kSubject, kSave};

// Options that cannot go together.
const std::pair<const char*, const char*> kExclusive[] = {{"counter", "number-from-title"},
                                                          {"storage", "no-storage"},
                                                          {"free-text", "free-text-from-title"}};

QList<QCommandLineOption> options() {
    QList<QCommandLineOption> all = {QCommandLineOption(kTest, {}, QStringLiteral("folder")),
                                     QCommandLineOption(kRetitle, {}, QStringLiteral("folder")),
                                     QCommandLineOption(kFinish, {}, QStringLiteral("folder")),
                                     QCommandLineOption(kUndo, {}, QStringLiteral("log")),
                                     QCommandLineOption(kSelect, {}, QStringLiteral("choice")),
                                     QCommandLineOption(kFreeText, {}, QStringLiteral("file")),
                                     QCommandLineOption(kFreeTextFromTitle),
                                     QCommandLineOption(kSubject, {}, QStringLiteral("text")),
                                     QCommandLineOption(kSave),
                                     QCommandLineOption(kQuiet),
                                     QCommandLineOption(kJson),
                                     QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}),
                                     QCommandLineOption(kVersion)};
    for (const SettingOption& option : SettingOptions())
        all.append(QCommandLineOption(QString::fromLatin1(option.name), {},
                                      QString::fromLatin1(option.valueName)));
    return all;
}

// A setting option whose value may be left out ("--day-name" alone, its value in brackets).
bool valueIsOptional(const QString& argument) {
    const SettingOption* option = FindSettingOption(argument.mid(2));
    return argument.startsWith(kEndOfOptions) && option && option->valueName[0] == '[';
}

// The argument is a value the setting option takes.
bool takesValue(const QString& argument, const QString& value) {
    RunSettings scratch;
    return FindSettingOption(argument.mid(2))->apply(scratch, value).isEmpty();
}

// The options of the window toolkit that Qt documents for Linux, and how each takes its value.
enum class ToolkitValue { None, Next, NextOrAfterEquals };
constexpr struct {
    const char* name;
    ToolkitValue value;
} kToolkitOptions[] = {
    {"-style", ToolkitValue::NextOrAfterEquals},
    {"-stylesheet", ToolkitValue::NextOrAfterEquals},
    {"-widgetcount", ToolkitValue::None},
    {"-reverse", ToolkitValue::None},
    {"-platform", ToolkitValue::Next},
    {"-platformpluginpath", ToolkitValue::Next},
    {"-platformtheme", ToolkitValue::Next},
    {"-plugin", ToolkitValue::Next},
    {"-qwindowgeometry", ToolkitValue::Next},
    {"-qwindowicon", ToolkitValue::Next},
    {"-qwindowtitle", ToolkitValue::Next},
    {"-session", ToolkitValue::Next},
    {"-display", ToolkitValue::Next},
    {"-geometry", ToolkitValue::Next},
};

// Whether the argument is a toolkit option, and whether its value is the next argument.
std::optional<bool> toolkitValueFollows(const QString& argument) {
    for (const auto& option : kToolkitOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (argument == name)
            return option.value != ToolkitValue::None;
        if (option.value == ToolkitValue::NextOrAfterEquals && argument.startsWith(name + u'='))
            return false;
    }
    return std::nullopt;
}

// The program's own option an argument names ("--test=x" names --test), or nothing.
std::optional<QCommandLineOption> programOption(const QString& argument) {
    const QString name = argument.section(u'=', 0, 0);
    for (const QCommandLineOption& option : options()) {
        for (const QString& optionName : option.names()) {
            const QString dashes = optionName.size() == 1 ? QStringLiteral("-") : kEndOfOptions;
            if (dashes + optionName == name)
                return option;
        }
    }
    return std::nullopt;
}

// The arguments parted into the program's and the window toolkit's, before the program's are
// read: the value of an option goes with it, whatever it looks like, and after "--" nothing is
// an option.
struct PartedArguments {
    QStringList program; // the program's name first
    QStringList toolkit;
    bool json = false; // --json is among the options
    QString error;
};

PartedArguments partArguments(const QStringList& arguments) {
    PartedArguments parted{
        .program = {arguments.value(0)}, .toolkit = {}, .json = false, .error = {}};
    const auto fail = [&parted](const QString& error) {
        if (parted.error.isEmpty())
            parted.error = error;
    };
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments.at(at);
        const bool hasNext = at + 1 < arguments.size();
        if (argument == kEndOfOptions) {
            parted.program += arguments.mid(at);
            break;
        }
        if (const std::optional<bool> valueFollows = toolkitValueFollows(argument)) {
            parted.toolkit += argument;
            if (*valueFollows && !hasNext)
                fail(QStringLiteral("Missing value after '%1'.").arg(argument));
            else if (*valueFollows)
                parted.toolkit += arguments.at(++at);
            continue;
        }
        const std::optional<QCommandLineOption> option = programOption(argument);
        if (!option && argument.startsWith(u'-') && argument.size() > 1) {
            fail(QStringLiteral("Unknown option '%1'.").arg(argument.section(u'=', 0, 0)));
            continue;
        }
        parted.json = parted.json || (option && option->names().contains(kJson));
        if (valueIsOptional(argument) && !(hasNext && takesValue(argument, arguments.at(at + 1)))) {
            parted.program += argument + u'=';
            continue;
        }
        parted.program += argument;
        if (option && !option->valueName().isEmpty() && !argument.contains(u'=') && hasNext)
            parted.program += arguments.at(++at);
    }
    return parted;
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

QString unexpected(const QString& argument) {
    return QStringLiteral("Unexpected argument '%1'.").arg(argument);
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

// The first option given that goes with a test alone; empty for none.
QString testOptionGiven(const QCommandLineParser& parser) {
    for (const QString& name : kTestOptions) {
        if (parser.isSet(name))
            return name;
    }
    for (const SettingOption& option : SettingOptions()) {
        if (parser.isSet(QString::fromLatin1(option.name)))
            return QString::fromLatin1(option.name);
    }
    return {};
}

// The setting options in the order given, their values checked.
CommandLine withSettings(CommandLine line, const QCommandLineParser& parser) {
    for (const auto& [one, other] : kExclusive) {
        if (parser.isSet(QString::fromLatin1(one)) && parser.isSet(QString::fromLatin1(other)))
            return wrong(QStringLiteral("--%1 and --%2 exclude each other.")
                             .arg(QLatin1String(one), QLatin1String(other)));
    }
    for (const SettingOption& option : SettingOptions()) {
        const QString name = QString::fromLatin1(option.name);
        const QStringList values = option.valueName[0] == 0
                                       ? QStringList(parser.isSet(name) ? 1 : 0, QString())
                                       : parser.values(name);
        for (const QString& value : values)
            line.settings.append({.name = name, .value = value});
    }
    RunSettings scratch;
    if (const QString error = ApplySettingChoices(scratch, line.settings); !error.isEmpty())
        return wrong(error);
    line.freeTextFile = parser.value(kFreeText);
    if (parser.isSet(kFreeText) && line.freeTextFile.isEmpty())
        return wrong(QStringLiteral("The descriptions file is empty."));
    line.freeTextFromTitle = parser.isSet(kFreeTextFromTitle);
    if (parser.isSet(kSubject))
        line.subject = parser.value(kSubject);
    line.save = parser.isSet(kSave);
    return line;
}

// An undo goes by the run's log alone: there are no pictures to choose.
CommandLine undoLine(const QString& log, const QCommandLineParser& parser) {
    if (log.isEmpty())
        return wrong(QStringLiteral("The log is empty."));
    if (const QString option = testOptionGiven(parser); !option.isEmpty())
        return wrong(goesWithTest(option));
    CommandLine line = actionLine(CommandLine::Action::Undo);
    line.log = log;
    line.json = parser.isSet(kJson);
    line.quiet = parser.isSet(kQuiet);
    return line;
}

// The window: one folder at most, or none to ask for one.
CommandLine windowLine(const QStringList& toolkit, const QCommandLineParser& parser) {
    if (parser.isSet(kJson) || parser.isSet(kQuiet) || !testOptionGiven(parser).isEmpty())
        return wrong(kOneFolder);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return wrong(unexpected(folders.at(1)));
    CommandLine line;
    line.folder = folders.value(0);
    line.toolkitOptions = toolkit;
    return line;
}

// The program's options, once the window toolkit's are parted from them.
CommandLine readOptions(const PartedArguments& parted) {
    QCommandLineParser parser;
    parser.addOptions(options());
    if (!parser.parse(parted.program))
        return wrong(parser.errorText());
    if (parser.isSet(kHelp))
        return actionLine(CommandLine::Action::Help);
    if (parser.isSet(kVersion))
        return actionLine(CommandLine::Action::Version);
    const QStringList tests = parser.values(kTest);
    const QStringList retitles = parser.values(kRetitle);
    const QStringList finishes = parser.values(kFinish);
    const QStringList undos = parser.values(kUndo);
    const qsizetype commands = tests.size() + retitles.size() + finishes.size() + undos.size();
    if (commands == 0)
        return windowLine(parted.toolkit, parser);
    if (!parted.toolkit.isEmpty())
        return wrong(
            QStringLiteral("'%1' is an option of the window.").arg(parted.toolkit.constFirst()));
    if (commands > 1)
        return wrong(kOneFolder);
    if (!parser.positionalArguments().isEmpty())
        return wrong(unexpected(parser.positionalArguments().constFirst()));
    if (!undos.isEmpty())
        return undoLine(undos.constFirst(), parser);
    using Action = CommandLine::Action;
    Action action = Action::Finish;
    QString folder = finishes.value(0);
    if (!tests.isEmpty()) {
        action = Action::Test;
        folder = tests.constFirst();
    } else if (!retitles.isEmpty()) {
        action = Action::Retitle;
        folder = retitles.constFirst();
    }
    if (folder.isEmpty())
        return wrong(QStringLiteral("The folder is empty."));
    // Finishing a run goes by what its journal planned: there are no pictures to choose.
    if (const QString option = testOptionGiven(parser);
        action == Action::Finish && !option.isEmpty())
        return wrong(goesWithTest(option));
    CommandLine line = actionLine(action);
    line.folder = folder;
    line.json = parser.isSet(kJson);
    line.quiet = parser.isSet(kQuiet);
    line = withSettings(line, parser);
    return line.error.isEmpty() ? withSelection(line, parser.values(kSelect)) : line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    const PartedArguments parted = partArguments(arguments);
    CommandLine line = parted.error.isEmpty() ? readOptions(parted) : wrong(parted.error);
    // A script that asked for JSON gets the error as JSON too.
    if (!line.error.isEmpty())
        line.json = parted.json;
    return line;
}

QStringList argumentList(int argc, const char* const* argv) {
    QStringList arguments;
    for (int at = 0; at < argc; ++at)
        arguments.append(QString::fromLocal8Bit(argv[at]));
    return arguments;
}

QStringList commandLineOptionNames() {
    QStringList names;
    for (const QCommandLineOption& option : options())
        names.append(option.names().constFirst());
    return names;
}

QString commandLineHelp() {
    return QStringLiteral(
        "Usage: tessaro [WINDOW-OPTION]... [--] [FOLDER]\n"
        "       tessaro --test FOLDER [--select CHOICE]... [SETTING]... [--save] [--json]\n"
        "       tessaro --retitle FOLDER [--select CHOICE]... [SETTING]... [--save] [--json]\n"
        "       tessaro --finish FOLDER [--json]\n"
        "       tessaro --undo LOG [--json]\n"
        "\n"
        "Without options Tessaro opens its window on FOLDER, or asks for a folder. The window\n"
        "takes the toolkit's options (-style, -platform, -geometry, ...; see man tessaro).\n"
        "With --test or --retitle it runs without a window or display, on the session of FOLDER:\n"
        "the folder's own session settings, or the user's defaults for a new session, with the\n"
        "settings the options give over them. On a terminal a progress line shows how far the\n"
        "test and the retitle run are.\n"
        "\n"
        "  --test FOLDER     Test and Preview the new titles and print the report.\n"
        "  --retitle FOLDER  Test and Preview, then retitle when no new title has an error,\n"
        "                    and print the summary (the report when an error blocks the run).\n"
        "                    A folder whose last run was cut short is not tested (exit 3):\n"
        "                    finish that run with --finish, or undo it with --undo.\n"
        "  --finish FOLDER   Finish the retitle runs on FOLDER that were cut short (the program\n"
        "                    stopped inside them) as the window does when told to: the files\n"
        "                    of the picture the run was at go back, then the run renames and\n"
        "                    deletes what it had still to do. An undo that was cut short is\n"
        "                    finished too. Prints the summary of each run.\n"
        "  --select CHOICE   Choose the pictures as Stage 1 does. Repeat it to apply several\n"
        "                    choices in order, starting from no picture selected:\n"
        "                      all, none, invert, having-free-text,\n"
        "                      starting-with=TEXT[,TEXT...], containing=TEXT[,TEXT...]\n"
        "                    The texts are compared with the current titles, ignoring case.\n"
        "                    Default: the stored selection of a resumed session, all pictures\n"
        "                    of a new one.\n"
        "  --free-text FILE  Give the pictures the descriptions of FILE: UTF-8 comma-separated\n"
        "                    values, the header file,free_text, then a current file name and\n"
        "                    its free text per line. Nothing is tested while a line is wrong.\n"
        "  --free-text-from-title  Copy the current titles into empty free texts.\n"
        "  --subject TEXT    Give the chosen pictures without a subject this one.\n"
        "  --save            Keep this run's settings as the folder's session settings.\n"
        "\n"
        "Settings of --test and --retitle, for this run over the session's (see man tessaro):\n"
        "  --prefix TEXT, --suffix TEXT, --counter START[:DIGITS],\n"
        "  --number-from-title left|right[:DIGITS], --date FORMAT (yyyymmdd, yyyy-mm-dd, ...),\n"
        "  --date-from exif|file|YYYY-MM-DD, --time FORMAT (hhmmss, hh.mm, ...),\n"
        "  --time-from exif|file|HH:MM:SS, --day-name [short|long][,left|right],\n"
        "  --date-separator space|hyphen|underscore|none, --separator "
        "space|hyphen|underscore|none,\n"
        "  --exif TAG[=DESCRIPTION][,...], --order ELEMENTS (such as PDNFES),\n"
        "  --no-element prefix|suffix|number|date|time|date-time|day-name|exif,\n"
        "  --force-unique, --leave-duplicates, --no-voice-sync, --sync EXT[,...], --storage,\n"
        "  --no-storage\n"
        "\n"
        "  --undo LOG        Undo the retitle run of LOG (a log in the Logs folder of Tessaro's\n"
        "                    data, or the journal beside it): every file the run renamed, moved\n"
        "                    or deleted goes back, unless it was changed or its old name was\n"
        "                    taken since. An undone run stays undone.\n"
        "  --json            Print the report and the run's counts, or what the undo did, as one\n"
        "                    JSON document, also when the command fails: then its \"error\"\n"
        "                    holds a code and the text (see man tessaro).\n"
        "  --quiet           Write errors alone on standard error, and no progress line.\n"
        "  -h, --help        Print this help.\n"
        "  --version         Print the version.\n"
        "  --                Ends the options: what follows is the folder, even when it starts\n"
        "                    with \"-\".\n"
        "\n"
        "Questions Tessaro would ask in its window get the safe answer (Cancel, Abort or No:\n"
        "nothing is deleted or replaced, a doubt stops the run); they are written to standard\n"
        "error with every other message.\n"
        "\n"
        "Exit codes:\n"
        "  0   done: no new title has an error (--test), every picture was retitled (--retitle,\n"
        "      --finish), every file of the run is back (--undo)\n"
        "  1   a new title has an error: nothing was renamed\n"
        "  2   the retitle run failed in part: a picture could not be renamed or deleted, or a\n"
        "      new storage folder could not be made; the undo left a file where the run put it\n"
        "  3   nothing was tested: the folder's session could not be opened, its last run was\n"
        "      cut short, or a check before the test stopped it; nothing was finished or undone:\n"
        "      no journal of a run, or it cannot be written\n"
        "  64  the command line is wrong\n");
}

} // namespace tessaro
