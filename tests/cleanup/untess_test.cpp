#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

// Folder layouts are written relative to a temporary root, one entry a line: "a/b/" is a
// folder, "a/b" a file (its folders are made as needed), "a/b -> c" a symbolic link to c.
namespace {

const QString linkArrow = QStringLiteral(" -> ");

void createEntries(const QDir& root, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QStringList link = entry.split(linkArrow);
        const QString path = root.filePath(link.first());
        ASSERT_TRUE(root.mkpath(entry.endsWith(u'/') ? path : QFileInfo(path).path()))
            << path.toStdString();
        if (link.size() == 2)
            ASSERT_TRUE(QFile::link(root.filePath(link.last()), path)) << path.toStdString();
        else if (!entry.endsWith(u'/'))
            tessaro::test::writeBytes(path, "x");
    }
}

// Entries as sorted lines, so a failure shows which entries differ.
std::string asLines(QStringList entries) {
    entries.sort();
    return entries.join(u'\n').toStdString();
}

// Every entry under the root in the layout notation, as lines; links are not followed.
std::string listEntries(const QDir& root) {
    QStringList entries;
    QDirIterator it(root.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString path = root.relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            entries << path + linkArrow + root.relativeFilePath(entry.symLinkTarget());
        else
            entries << (entry.isDir() ? path + u'/' : path);
    }
    return asLines(entries);
}

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program with the arguments and the given data locations (nullopt leaves a
// variable unset) in the root folder; its standard output goes to outFile when one is named.
Outcome runProgram(const QDir& root, std::optional<QString> xdgDataHome,
                   std::optional<QString> home, const QStringList& arguments = {},
                   const QString& outFile = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("HOME"));
    if (xdgDataHome)
        environment.insert(QStringLiteral("XDG_DATA_HOME"), *xdgDataHome);
    if (home)
        environment.insert(QStringLiteral("HOME"), *home);

    QProcess untess;
    untess.setProcessEnvironment(environment);
    untess.setWorkingDirectory(root.path());
    if (!outFile.isEmpty())
        untess.setStandardOutputFile(outFile);
    untess.start(QStringLiteral(UNTESS_PATH), arguments);
    Outcome outcome;
    if (!untess.waitForFinished()) {
        ADD_FAILURE() << untess.errorString().toStdString();
        return outcome;
    }
    EXPECT_EQ(untess.exitStatus(), QProcess::NormalExit);
    outcome.exitCode = untess.exitCode();
    outcome.out = untess.readAllStandardOutput();
    outcome.err = untess.readAllStandardError();
    return outcome;
}

// Runs the program without arguments: it must end with exit code 0 and print nothing.
void runUnTess(const QDir& root, std::optional<QString> xdgDataHome, std::optional<QString> home) {
    const Outcome outcome = runProgram(root, xdgDataHome, home);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, QByteArray());
    EXPECT_EQ(outcome.err, QByteArray());
}

const QStringList dataFileNames{
    "LoadedDic.dat",      "ContextDic.dat",     "PicPrefix.dat",     "PicSuffix.dat",
    "TessOverallSet.dat", "TessSessionSet.dat", "FolderUnique.dat",  "SyncExt.dat",
    "MainFolder.dat",     "Subjects.dat",       "PSMSet.dat",        "ExifEl.dat",
    "Viewing.ini",        "DicReplacing.dat",   "LoadedDic.dat.new", "ContextDic.dat.new",
};

// The data files in the given folder.
QStringList dataFiles(const QString& folder) {
    QStringList entries;
    for (const QString& name : dataFileNames)
        entries << folder + u'/' + name;
    return entries;
}

// The given sub-folders of the data folder, each holding a plain and a hidden file.
QStringList subFolders(const QStringList& names) {
    QStringList entries;
    for (const QString& name : names)
        entries << "data/Tessaro/" + name + "/today.log"
                << "data/Tessaro/" + name + "/.state";
    return entries;
}

// Everything Tessaro keeps in the data folder under "data".
QStringList fullDataFolder() {
    return dataFiles("data/Tessaro") + subFolders({"Logs", "Guide", "OnLine", "Private"});
}

struct Layout {
    const char* name;
    QStringList before;
    QStringList after;
};

const Layout layouts[] = {
    {"FullDataFolder", fullDataFolder(), {"data/"}},
    {"NoDataFolder", {"data/"}, {"data/"}},
    {"PartOfTheData",
     {"data/Tessaro/Subjects.dat", "data/Tessaro/Guide/", "data/Tessaro/Private/key"},
     {"data/"}},
    {"UnlistedFileKeepsDataFolder",
     fullDataFolder() + QStringList{"data/Tessaro/GoogleLens.bat"},
     {"data/", "data/Tessaro/", "data/Tessaro/GoogleLens.bat"}},
    {"SubFolderKeepsItsFolder",
     fullDataFolder() + QStringList{"data/Tessaro/Logs/Old/2019.log"},
     {"data/", "data/Tessaro/", "data/Tessaro/Logs/", "data/Tessaro/Logs/Old/",
      "data/Tessaro/Logs/Old/2019.log"}},
    {"ListedNameThatIsAFolderStays",
     QStringList{"data/Tessaro/PSMSet.dat/inner"} + subFolders({"Guide"}),
     {"data/", "data/Tessaro/", "data/Tessaro/PSMSet.dat/", "data/Tessaro/PSMSet.dat/inner"}},
    {"LinkedFilesAreRemovedNotTheirTargets",
     subFolders({"Logs", "Guide", "OnLine", "Private"}) +
         QStringList{"outside/photo.jpg", "data/Tessaro/Guide/photo -> outside/photo.jpg",
                     "data/Tessaro/Logs/broken -> outside/missing",
                     "data/Tessaro/Subjects.dat -> outside/photo.jpg"},
     {"data/", "outside/", "outside/photo.jpg"}},
    {"LinkedFolderInSubFolderStays",
     fullDataFolder() + QStringList{"outside/photo.jpg", "data/Tessaro/OnLine/pictures -> outside"},
     {"data/", "data/Tessaro/", "data/Tessaro/OnLine/", "data/Tessaro/OnLine/pictures -> outside",
      "outside/", "outside/photo.jpg"}},
    {"LinkedSubFolderIsNotEntered",
     dataFiles("data/Tessaro") + subFolders({"Logs", "Guide", "OnLine"}) +
         QStringList{"outside/photo.jpg", "data/Tessaro/Private -> outside"},
     {"data/", "data/Tessaro/", "data/Tessaro/Private -> outside", "outside/",
      "outside/photo.jpg"}},
    {"LinkedDataFolderIsNotEntered",
     dataFiles("outside") + QStringList{"outside/Logs/today.log", "data/Tessaro -> outside"},
     dataFiles("outside") + QStringList{"data/", "data/Tessaro -> outside", "outside/",
                                        "outside/Logs/", "outside/Logs/today.log"}},
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class UnTessLayout : public ::testing::TestWithParam<Layout> {};

// Every layout is cleaned twice: the second run finds what the first one left and changes
// nothing.
TEST_P(UnTessLayout, LeavesExactlyWhatItCannotRemove) {
    QTemporaryDir temporary;
    const QDir root(temporary.path());
    createEntries(root, GetParam().before);
    const std::string after = asLines(GetParam().after);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        runUnTess(root, root.filePath("data"), root.filePath("home"));
        EXPECT_EQ(listEntries(root), after);
    }
}

INSTANTIATE_TEST_SUITE_P(UnTess, UnTessLayout, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct Location {
    const char* name;
    std::optional<QString> xdgDataHome; // "@" stands for the temporary root
    std::optional<QString> home;
    QStringList after;
};

// A data folder under the data-home variable and one under the home folder; each case names
// the entries left besides the parent folders.
const QStringList dataTessaro{"data/Tessaro/", "data/Tessaro/Subjects.dat"};
const QStringList homeTessaro{"home/.local/share/Tessaro/",
                              "home/.local/share/Tessaro/Subjects.dat"};
const QStringList parents{"data/", "home/", "home/.local/", "home/.local/share/"};

const Location locations[] = {
    {"DataHomeVariable", "@/data", "@/home", homeTessaro},
    {"DataHomeWithTrailingSlash", "@/data/", "@/home", homeTessaro},
    {"UnsetDataHomeMeansHome", std::nullopt, "@/home", dataTessaro},
    {"EmptyDataHomeMeansHome", "", "@/home", dataTessaro},
    {"RelativeDataHomeIsIgnored", "data", "@/home", dataTessaro},
    {"NoHomeMeansNothing", std::nullopt, std::nullopt, dataTessaro + homeTessaro},
    {"RelativeHomeMeansNothing", "", "home", dataTessaro + homeTessaro},
};

void PrintTo(const Location& location, std::ostream* out) {
    *out << location.name;
}

class UnTessLocation : public ::testing::TestWithParam<Location> {};

TEST_P(UnTessLocation, CleansTheDataFolderTessaroUses) {
    QTemporaryDir temporary;
    const QDir root(temporary.path());
    createEntries(root, {dataTessaro.last(), homeTessaro.last()});
    const auto resolve = [&](const std::optional<QString>& value) {
        return value ? std::optional(QString(*value).replace(u'@', root.path())) : std::nullopt;
    };
    const std::string after = asLines(parents + GetParam().after);

    runUnTess(root, resolve(GetParam().xdgDataHome), resolve(GetParam().home));
    EXPECT_EQ(listEntries(root), after);
}

INSTANTIATE_TEST_SUITE_P(UnTess, UnTessLocation, ::testing::ValuesIn(locations),
                         [](const auto& info) { return std::string(info.param.name); });

struct Arguments {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* outStart; // the start of standard output; nullptr: nothing printed there
};

const Arguments argumentCases[] = {
    {"Help", {"--help"}, 0, "Usage: untess [--help | --version]\n"},
    {"Version", {"--version"}, 0, "UnTess (Tessaro) " UNTESS_VERSION "\n"},
    {"ShortHelpIsUnknown", {"-h"}, 64, nullptr},
    {"UnknownOption", {"--force"}, 64, nullptr},
    {"Operand", {"data"}, 64, nullptr},
    {"EmptyArgument", {""}, 64, nullptr},
    {"EndOfOptions", {"--"}, 64, nullptr},
    {"HelpWithMore", {"--help", "--version"}, 64, nullptr},
    {"VersionAfterOperand", {"data", "--version"}, 64, nullptr},
};

void PrintTo(const Arguments& arguments, std::ostream* out) {
    *out << arguments.name;
}

class UnTessArguments : public ::testing::TestWithParam<Arguments> {};

// With any argument the data folder stays as it is: help and version print on standard
// output, anything else is a usage error told on standard error.
TEST_P(UnTessArguments, PrintOrRefuseAndDeleteNothing) {
    QTemporaryDir temporary;
    const QDir root(temporary.path());
    createEntries(root, fullDataFolder());
    const std::string before = listEntries(root);

    const Outcome outcome =
        runProgram(root, root.filePath("data"), root.filePath("home"), GetParam().arguments);
    EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
    if (GetParam().outStart) {
        EXPECT_TRUE(outcome.out.startsWith(GetParam().outStart)) << outcome.out.toStdString();
        EXPECT_EQ(outcome.err, QByteArray());
    } else {
        EXPECT_EQ(outcome.out, QByteArray());
        EXPECT_TRUE(outcome.err.startsWith("untess: ")) << outcome.err.toStdString();
    }
    EXPECT_EQ(listEntries(root), before);
}

INSTANTIATE_TEST_SUITE_P(UnTess, UnTessArguments, ::testing::ValuesIn(argumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Help that cannot be written (a full output) is an error, not a silent success.
TEST(UnTess, HelpOnAFullOutputFailsAndDeletesNothing) {
    QTemporaryDir temporary;
    const QDir root(temporary.path());
    createEntries(root, fullDataFolder());
    const std::string before = listEntries(root);

    const Outcome outcome = runProgram(root, root.filePath("data"), root.filePath("home"),
                                       {"--help"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("untess: cannot write to standard output"))
        << outcome.err.toStdString();
    EXPECT_EQ(listEntries(root), before);
}

} // namespace
