/*
 * Runs the program as a separate process on temporary folders and judges it by exit code, output,
 * error text and the files left behind. A test that needs titles writes the session defaults and
 * the pictures before the first run, because the defaults apply to new sessions. Later runs in a
 * test build on the files, session and logs of earlier ones. The exit codes checked are 0 for
 * success, 1 for titles with errors, 2 for an undo that left a file alone, 3 for a run that could
 * not go ahead and 64 for a wrong command line.
 */
#include "core/retitle/uniquefolders.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/elementsettings.h"
#include "core/titles/exiffixtures.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::test {
namespace {

// The program under test: the copy TESSARO_PROGRAM names (an unpacked package), else the build.
QString programPath() {
    // A variable that is set but empty counts as not set, so the build is run then too.
    const QString named = qEnvironmentVariable("TESSARO_PROGRAM");
    return named.isEmpty() ? QStringLiteral(TESSARO_PATH) : named;
}

// Standard output and error stay apart, because the tests check that messages do not mix with the
// report.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// A user's data folder and a folder of pictures, and the program run on them the way a script
// runs it: no display, no platform chosen for the window toolkit.
class CommandLineProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(pictures));
        // An installed program gives a new user the overall settings it comes with; the build
        // has none beside it.
        const QDir programFolder = QFileInfo(programPath()).dir();
        // The path is taken from the program's own folder, so a package is tested with the
        // settings it brings. Its data folder is left empty here, as a new user's would be, while
        // the build gets one filled by makeDataFolder.
        if (!QFileInfo::exists(programFolder.filePath("../share/tessaro/TessOverallSet.dat")))
            makeDataFolder(data);
        else
            ASSERT_TRUE(QDir().mkpath(data));
    }

    // New sessions title their pictures by the date and time taken, with the user's other
    // defaults as a new user has them.
    void titleByDateTaken(bool forceUnique = false) {
        // Needs the data folder that SetUp makes, and must come before the first run on the
        // pictures. With forceUnique left false, two pictures taken at the same second keep the
        // same title and count as errors, which AnErrorBlocksTheRun relies on.
        SessionSettingsRec defaults = SessionSettingsRec::defaults(false, false);
        defaults.useDate = true;
        defaults.dateSource = int(DateTimeSource::Taken);
        defaults.useTime = true;
        defaults.timeSource = int(DateTimeSource::Taken);
        defaults.forceUnique = forceUnique;
        writeBytes(data + "/TessSessionSet.dat", defaults.encode());
    }

    // A JPEG taken at the given moment ("2024:03:15 08:00:00").
    void addPicture(const QString& name, const char* taken) {
        // The moment becomes the title: "2024:03:16 09:30:05" gives "20240316 093005.jpg". Writing
        // a name that a retitle has freed puts a new picture in the old one's place.
        writeJpegWithExif(QDir(pictures).filePath(name), {{"Exif.Photo.DateTimeOriginal", taken}});
    }

    // Starts from the caller's environment, takes out what could lead to a display and points the
    // data and home folders into the temporary one. A program that fails to start or runs past 60
    // seconds is reported as a failure, but an Outcome is still returned and the test goes on.
    Outcome run(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // The program's data folder is "Tessaro" below this one, so the path must agree with the
        // member data, where the tests write settings and look for logs.
        environment.insert("XDG_DATA_HOME", dir.filePath("data"));
        environment.insert("HOME", dir.filePath("home"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath(), arguments);
        EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

    // The whole of standard output must parse as one JSON document, so a stray line of text before
    // or after it fails. If it does not parse, the object is empty, and the caller's checks fail
    // on missing values instead of crashing.
    QJsonObject runJson(const QStringList& arguments, int exitCode) const {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << outcome.err.toStdString();
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << outcome.out.toStdString();
        return json.object();
    }

    // The files in the picture folder, sorted; the session's work files too.
    QStringList files() const { return QDir(pictures).entryList(QDir::Files, QDir::Name); }
    // For checks after a retitle, where the session's work files may lie beside the pictures;
    // files() is for showing that a run left none.
    QStringList pictureFiles() const {
        return QDir(pictures).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    }

    // Every picture's name with the hash of its content.
    QMap<QString, QByteArray> pictureHashes() const {
        // Keyed by name, so two equal maps mean that each name holds the same content as before.
        // Comparing names alone would miss two pictures that had swapped places.
        QMap<QString, QByteArray> hashes;
        for (const QString& name : pictureFiles())
            hashes.insert(name, QCryptographicHash::hash(readBytes(QDir(pictures).filePath(name)),
                                                         QCryptographicHash::Sha256));
        return hashes;
    }
    // The logs of the retitle runs, oldest first.
    QStringList logs() const {
        // Oldest first rests on the log names sorting by time. Before the first retitle the list
        // is empty, so check its size or the retitle's exit code before taking constFirst().
        const QDir folder(data + "/Logs");
        QStringList paths;
        for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }

    // Must stay above data and pictures, whose initializers use it. Its destructor removes the
    // folder with all that a test wrote.
    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
};

// The current and the new title of every picture of a JSON report, in picture order.
QStringList titlePairs(const QJsonObject& report) {
    QStringList pairs;
    for (const QJsonValue& picture : report["pictures"].toArray())
        pairs << picture["current"].toString() + " -> " + picture["new"].toString();
    return pairs;
}

TEST_F(CommandLineProgram, VersionAndHelpNeedNoDisplay) {
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Tessaro 4.0.0.0\n");
    EXPECT_EQ(version.err, "");

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: tessaro [FOLDER]\n")) << help.out.toStdString();
    // The same code 64 is what WrongCommandLinesChangeNothing expects from a real run.
    EXPECT_TRUE(help.out.contains("  64  the command line is wrong\n")) << help.out.toStdString();
}

TEST_F(CommandLineProgram, WrongCommandLinesChangeNothing) {
    addPicture("a.jpg", "2024:03:15 08:00:00");
    // Each message is matched as a part of the error text. The cases include two actions at once,
    // an option with no action, and a list of beginnings that ends in a comma and so has an empty
    // entry.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--test"}, "Missing value after '--test'."},
        {{"--test", pictures, "--retitle", pictures}, "Give one folder"},
        {{"--json"}, "Give one folder"},
        {{"--test", pictures, "--select", "some"}, "Unknown selection 'some'."},
        {{"--test", pictures, "--select", "starting-with=a,"}, "Unknown selection"},
        {{"--test", pictures, "extra"}, "Unexpected argument 'extra'."},
        {{"--retitle", pictures, "--force"}, "Unknown option 'force'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 64);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
    }
    // files() also lists work files, so this shows that no session was started in the folder.
    EXPECT_EQ(files(), QStringList{"a.jpg"});
}

TEST_F(CommandLineProgram, TestPrintsTheReportAndLeavesANewFolderAsItWas) {
    titleByDateTaken();
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("a.jpg", "2024:03:16 09:30:05");

    const Outcome outcome = run({"--test", pictures});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const QStringList lines = outcome.out.split('\n');
    // value(0) gives an empty string when there is no such line, so missing output fails the check
    // without an index error.
    EXPECT_EQ(lines.value(0), "Test & preview results");
    EXPECT_TRUE(lines.contains("No errors to report.")) << outcome.out.toStdString();
    EXPECT_TRUE(lines.contains("20240315 080000.jpg\t Current title: b.jpg"))
        << outcome.out.toStdString();
    EXPECT_TRUE(lines.contains("20240316 093005.jpg\t Current title: a.jpg"))
        << outcome.out.toStdString();
    // Neither a renamed picture nor a work file may appear: a test only reports.
    EXPECT_EQ(files(), (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(CommandLineProgram, JsonGivesEveryTitleAndTheRunsCounts) {
    titleByDateTaken();
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("a.jpg", "2024:03:16 09:30:05");

    const QJsonObject report = runJson({"--test", pictures, "--json"}, 0);
    // The pictures come by name, although b.jpg was added first and was taken a day earlier.
    EXPECT_EQ(titlePairs(report),
              (QStringList{"a.jpg -> 20240316 093005.jpg", "b.jpg -> 20240315 080000.jpg"}));
    for (const QJsonValue& picture : report["pictures"].toArray()) {
        EXPECT_EQ(picture["folder"].toString(), QDir(pictures).absolutePath());
        EXPECT_TRUE(picture["error"].isNull());
        EXPECT_TRUE(picture["warning"].isNull());
    }
    const QJsonObject counts = report["counts"].toObject();
    EXPECT_EQ(counts["toRetitle"].toInt(), 2);
    EXPECT_EQ(counts["errors"].toInt(), 0);
    EXPECT_TRUE(report["canRetitle"].toBool());

    const QJsonObject retitled = runJson({"--retitle", pictures, "--json"}, 0);
    // The report of a retitle still gives the titles from before the renaming as current, so it
    // matches the test's report pair for pair.
    EXPECT_EQ(titlePairs(retitled), titlePairs(report));
    const QJsonObject run = retitled["retitle"].toObject();
    EXPECT_TRUE(run["ran"].toBool());
    EXPECT_EQ(run["renamed"].toInt(), 2);
    EXPECT_EQ(run["renameFailures"].toInt(), 0);
    EXPECT_EQ(pictureFiles(), (QStringList{"20240315 080000.jpg", "20240316 093005.jpg"}));
}

TEST_F(CommandLineProgram, RetitleRenamesTheChosenPictures) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("keep.jpg", "2024:03:17 10:00:00");

    // The beginnings are separated by commas and matched without regard to case: "A" picks a.jpg,
    // "b" picks b.jpg, and keep.jpg matches neither.
    const Outcome outcome = run({"--retitle", pictures, "--select", "starting-with=A,b"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.startsWith("2 picture(s) successfully retitled"))
        << outcome.out.toStdString();
    // The count of selected pictures goes to standard error, which leaves standard output to the
    // report.
    EXPECT_EQ(outcome.err, "2 pictures selected\n") << "the summary is printed once";
    EXPECT_EQ(pictureFiles(),
              (QStringList{"20240315 080000.jpg", "20240316 093005.jpg", "keep.jpg"}));
}

TEST_F(CommandLineProgram, AnErrorBlocksTheRun) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:15 08:00:00");
    addPicture("b.jpg", "2024:03:15 08:00:00");

    const QJsonObject report = runJson({"--retitle", pictures, "--json"}, 1);
    // A blocked run has null here, where a run that took place has an object with its counts.
    EXPECT_TRUE(report["retitle"].isNull());
    EXPECT_EQ(report["counts"].toObject()["errors"].toInt(), 2);
    QList<int> codes;
    for (const QJsonValue& picture : report["pictures"].toArray())
        codes << picture["error"]["code"].toInt();
    // Both pictures would become "20240315 080000.jpg". Each is an error, but with its own code: 2
    // for a.jpg, whose text is checked below, and 3 for b.jpg.
    EXPECT_EQ(codes, (QList<int>{2, 3}));
    EXPECT_EQ(report["pictures"][0]["error"]["text"].toString(),
              "Title has duplicate(s) in set of selected titles (Check 'Force Uniqueness' to "
              "automatically solve error)");
    EXPECT_EQ(pictureFiles(), (QStringList{"a.jpg", "b.jpg"}));
}

// A folder to check new titles against is gone: the window would ask whether to go on.
TEST_F(CommandLineProgram, ADoubtStopsTheTestWithTheSafeAnswer) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:15 08:00:00");
    // This folder is never made, so the record written next names one that does not exist.
    const QString gone = dir.filePath("gone");
    writeBytes(data + "/FolderUnique.dat", FolderUniqueRec{gone, true}.encode());

    // With nobody to answer, the question is printed with the answer taken, No, and the run ends
    // with 3.
    const QString question = "Question: " + gone +
                             " (of the list of folders to be checked to qualify a picture as "
                             "unique) does not exist. Continue? (Yes/No: No)\n";
    const Outcome test = run({"--test", pictures});
    EXPECT_EQ(test.exitCode, 3);
    EXPECT_EQ(test.out, "");
    EXPECT_TRUE(test.err.contains(question)) << test.err.toStdString();
    EXPECT_EQ(files(), QStringList{"a.jpg"});

    const Outcome retitle = run({"--retitle", pictures});
    EXPECT_EQ(retitle.exitCode, 3);
    EXPECT_EQ(retitle.out, "");
    EXPECT_TRUE(retitle.err.contains(question)) << retitle.err.toStdString();
    // The retitle is held to the picture names alone, while the test above had to leave no other
    // file either.
    EXPECT_EQ(pictureFiles(), QStringList{"a.jpg"});
}

TEST_F(CommandLineProgram, UndoPutsEveryFileOfARunBackOnce) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("keep.jpg", "2024:03:17 10:00:00");
    // Taken before the retitle, to compare content as well as names after each undo.
    const QMap<QString, QByteArray> before = pictureHashes();
    ASSERT_EQ(run({"--retitle", pictures, "--select", "starting-with=a,b"}).exitCode, 0);
    // Exactly one log is asserted because constFirst() below needs a list that is not empty.
    ASSERT_EQ(logs().size(), 1);

    const Outcome undo = run({"--undo", logs().constFirst()});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out, "2 file(s) moved back\n");
    EXPECT_EQ(undo.err, "");
    EXPECT_EQ(pictureHashes(), before);
    // The session's rows went back with the files: a test sees the old titles.
    const QJsonObject report = runJson({"--test", pictures, "--json"}, 0);
    EXPECT_EQ(titlePairs(report),
              (QStringList{"a.jpg -> 20240316 093005.jpg", "b.jpg -> 20240315 080000.jpg"}));

    // Undoing the same log again is no error: it exits with 0, says so and moves nothing.
    const Outcome again = run({"--undo", logs().constFirst()});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "The run was undone before: nothing was moved.\n");
    EXPECT_EQ(pictureHashes(), before);
}

TEST_F(CommandLineProgram, UndoLeavesAFileTakenSinceAndSaysSo) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    addPicture("b.jpg", "2024:03:15 08:00:00");
    ASSERT_EQ(run({"--retitle", pictures}).exitCode, 0);
    addPicture("a.jpg", "2025:01:01 00:00:00"); // a new picture took the old name

    // b.jpg goes back, but the new a.jpg holds the other old name, so one file is moved and one is
    // left, which gives 2. The outcome is still "undone".
    const QJsonObject undo = runJson({"--undo", logs().constFirst(), "--json"}, 2);
    EXPECT_EQ(undo["outcome"].toString(), "undone");
    EXPECT_EQ(undo["movedBack"].toInt(), 1);
    const QJsonArray leftAlone = undo["leftAlone"].toArray();
    ASSERT_EQ(leftAlone.size(), 1);
    // The path is where the file is now, under its new title, not the name it could not get back.
    EXPECT_EQ(leftAlone[0]["path"].toString(), QDir(pictures).filePath("20240316 093005.jpg"));
    EXPECT_EQ(leftAlone[0]["reason"].toString(), "nameTaken");
    EXPECT_EQ(pictureFiles(), (QStringList{"20240316 093005.jpg", "a.jpg", "b.jpg"}));

    // A log that cannot be read still gives a JSON answer, but with exit code 3.
    const QJsonObject missing = runJson({"--undo", dir.filePath("none.txt"), "--json"}, 3);
    EXPECT_EQ(missing["outcome"].toString(), "unreadable");
}

TEST_F(CommandLineProgram, AFolderThatCannotBeOpenedIsNotTested) {
    const Outcome missing = run({"--test", dir.filePath("missing")});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_TRUE(missing.err.contains("does not exist")) << missing.err.toStdString();

    // The folder exists but holds no pictures. That ends with the same code as a missing folder,
    // so only the message tells them apart.
    const Outcome empty = run({"--test", pictures});
    EXPECT_EQ(empty.exitCode, 3);
    EXPECT_TRUE(empty.err.contains("No pictures found")) << empty.err.toStdString();
}

} // namespace
} // namespace tessaro::test
