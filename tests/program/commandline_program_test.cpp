#include "core/retitle/retitlejournal.h"
#include "core/retitle/uniquefolders.h"
#include "core/startup/mainfolder.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/picturetypes.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/startup/sgtitlerec.h"
#include "core/startup/usersettingsrec.h"
#include "core/subjects/subjectstore.h"
#include "core/titles/elementsettings.h"
#include "core/titles/exiffixtures.h"
#include "core/viewing/thumbnailnames.h"
#include "support/cutshort.h"
#include "support/lockedfolder.h"
#include "support/manualpage.h"
#include "support/phonefolder.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The one JSON document a run printed, its exit code checked.
QJsonObject jsonOf(const Outcome& outcome, int exitCode) {
    EXPECT_EQ(outcome.exitCode, exitCode) << outcome.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << outcome.out.toStdString();
    EXPECT_TRUE(json.isObject()) << outcome.out.toStdString();
    return json.object();
}

// The document of a command that failed before it had anything else to tell.
QJsonObject failureDocument(const char* code, const QString& text) {
    return {{"error", QJsonObject{{"code", code}, {"text", text}}}};
}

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
    void titleByDateTaken(bool forceUnique = false, bool fileIntoStorage = false) {
        SessionSettingsRec defaults = SessionSettingsRec::defaults(false, false);
        defaults.useDate = true;
        defaults.dateSource = int(DateTimeSource::Taken);
        defaults.useTime = true;
        defaults.timeSource = int(DateTimeSource::Taken);
        defaults.forceUnique = forceUnique;
        defaults.usePSM = fileIntoStorage;
        writeBytes(data + "/TessSessionSet.dat", defaults.encode());
    }

    // New sessions file their pictures by the day (under their subject, at that level) into a
    // storage tree at mainFolder.
    void fileIntoStorage(const QString& mainFolder, int subjectPosition = 0) {
        titleByDateTaken(false, true);
        UserSettingsRec settings = UserSettingsRec::fromOverall(OverallSettingsRec(), -1, 1280);
        settings.storageDateLevels = 1;
        settings.subjectPosition = subjectPosition;
        settings.promptNewFolderDescription = false;
        writeBytes(data + "/PSMSet.dat", settings.encode());
        MainFolder main(data + "/MainFolder.dat");
        main.setFolder(mainFolder);
        ASSERT_TRUE(main.UpdateFMainFolder()) << main.errorString().toStdString();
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

    // The program run with its standard error on a terminal (a pseudo-terminal the test reads)
    // and its output thrown away: what the terminal showed.
    Outcome runOnTerminal(const QStringList& arguments) const {
        int terminal = -1;
        int writer = -1;
        if (::openpty(&terminal, &writer, nullptr, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return {};
        }
        QList<QByteArray> texts = {programPath().toLocal8Bit()};
        for (const QString& argument : arguments)
            texts.append(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        const QByteArray home = dir.filePath("home").toLocal8Bit();
        const QByteArray dataHome = dir.filePath("data").toLocal8Bit();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(writer, STDERR_FILENO);
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
            ::close(terminal);
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("QT_QPA_PLATFORM");
            ::setenv("HOME", home.constData(), 1);
            ::setenv("XDG_DATA_HOME", dataHome.constData(), 1);
            ::execv(argv.front(), argv.data());
            ::_exit(127);
        }
        ::close(writer);
        QByteArray shown;
        char buffer[4096];
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, got);
        ::close(terminal);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, QString::fromUtf8(shown)};
    }

    QJsonObject runJson(const QStringList& arguments, int exitCode) const {
        return jsonOf(run(arguments), exitCode);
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

    // Retitles the two pictures of a new session by their dates, then makes the run one that
    // was cut short after its last move; gives its log.
    QString retitleCutShort() {
        addPicture("a.jpg", "2024:03:16 09:30:05");
        addPicture("b.jpg", "2024:03:15 08:00:00");
        EXPECT_EQ(run({"--retitle", pictures}).exitCode, 0);
        EXPECT_EQ(logs().size(), 1);
        const QString log = logs().value(0);
        cutShort(RetitleJournal::PathForLog(log));
        return log;
    }
    // What a test or a run on the folder is told while its run is cut short.
    QString unfinishedText(const QString& log) const {
        const std::optional<JournalEntry> start =
            ReadFirstJournalEntry(RetitleJournal::PathForLog(log));
        EXPECT_TRUE(start.has_value());
        return "A retitle run on this folder, started " +
               QDateTime::fromMSecsSinceEpoch(start ? start->at : 0)
                   .toString("yyyy-MM-dd HH:mm:ss") +
               ", did not finish: nothing was tested. Finish it with tessaro --finish '" +
               pictures + "', or undo it with tessaro --undo '" + log + "'.";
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

// "picture + companion" for every companion file the report lists.
QStringList companionPairs(const QJsonObject& report) {
    QStringList pairs;
    for (const QJsonValue& picture : report["pictures"].toArray()) {
        for (const QJsonValue& companion : picture["companions"].toArray())
            pairs << picture["current"].toString() + " + " + companion.toString();
    }
    return pairs;
}

TEST_F(CommandLineProgram, VersionAndHelpNeedNoDisplay) {
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Tessaro 4.0.0.0\n");
    EXPECT_EQ(version.err, "");

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: tessaro [WINDOW-OPTION]... [--] [FOLDER]\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  64  the command line is wrong\n")) << help.out.toStdString();
}

// Told without a display, before any window could open; with --json the error is the document.
TEST_F(CommandLineProgram, WrongCommandLinesChangeNothing) {
    addPicture("a.jpg", "2024:03:15 08:00:00");
    const QString oneFolder =
        "Give one folder, with either --test, --retitle or --finish, or one log with --undo.";
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--test"}, "Missing value after '--test'."},
        {{"--test", pictures, "--retitle", pictures}, oneFolder},
        {{"--json"}, oneFolder},
        {{"--test", pictures, "--select", "some"}, "Unknown selection 'some'."},
        {{"--test", pictures, "--select", "starting-with=a,"},
         "Unknown selection 'starting-with=a,'."},
        {{"--test", pictures, "extra"}, "Unexpected argument 'extra'."},
        {{"--retitle", pictures, "--force"}, "Unknown option '--force'."},
        {{"--retitle", pictures, "--force", "--json"}, "Unknown option '--force'."},
        {{"-x"}, "Unknown option '-x'."},
        {{"--bogus", pictures}, "Unknown option '--bogus'."},
        {{"--", "-x", "--bogus"}, "Unexpected argument '--bogus'."},
        {{"-style"}, "Missing value after '-style'."},
        {{"--test", pictures, "-platform", "offscreen"}, "'-platform' is an option of the window."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 64);
        EXPECT_EQ(outcome.err, "tessaro: " + c.message + "\nTry 'tessaro --help'.\n");
        if (c.arguments.contains("--json"))
            EXPECT_EQ(jsonOf(outcome, 64), failureDocument("wrongCommand", c.message));
        else
            EXPECT_EQ(outcome.out, "");
    }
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

    const Outcome outcome = run({"--retitle", pictures, "--select", "starting-with=A,b"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.startsWith("2 picture(s) successfully retitled"))
        << outcome.out.toStdString();
    EXPECT_EQ(outcome.err, "tessaro: 2 pictures selected\n") << "the summary is printed once";
    EXPECT_EQ(pictureFiles(),
              (QStringList{"20240315 080000.jpg", "20240316 093005.jpg", "keep.jpg"}));
}

// The desktop's shared thumbnail of a renamed picture follows it, as after a run in the window.
TEST_F(CommandLineProgram, RetitleTakesTheSharedThumbnailsAlong) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    const QString before = pictures + "/a.jpg";
    const QString entry =
        ThumbnailEntryPath(SharedThumbnailRoot(), ThumbnailSize::Normal, ThumbnailUri(before));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    QImage thumbnail(128, 96, QImage::Format_RGB32);
    thumbnail.fill(Qt::blue);
    thumbnail.setText("Thumb::URI", ThumbnailUri(before));
    thumbnail.setText("Thumb::MTime",
                      QString::number(QFileInfo(before).lastModified().toSecsSinceEpoch()));
    ASSERT_TRUE(thumbnail.save(entry, "PNG"));

    const Outcome outcome = run({"--retitle", pictures});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();

    const QString after = pictures + "/20240316 093005.jpg";
    const QString moved =
        ThumbnailEntryPath(SharedThumbnailRoot(), ThumbnailSize::Normal, ThumbnailUri(after));
    EXPECT_FALSE(QFileInfo::exists(entry));
    const QImage followed(moved, "PNG");
    EXPECT_EQ(followed.text("Thumb::URI"), ThumbnailUri(after));
    EXPECT_EQ(followed.pixelColor(64, 48), QColor(Qt::blue));
}

TEST_F(CommandLineProgram, ACopyOfAnotherPictureIsLeftWhereItIsWhenAsked) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    ASSERT_TRUE(QFile::copy(pictures + "/a.jpg", pictures + "/copy.jpg"));

    const Outcome outcome = run({"--retitle", pictures, "--force-unique", "--leave-duplicates"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();

    EXPECT_EQ(pictureFiles(), (QStringList{"20240316 093005.jpg", "copy.jpg"}));
}

TEST_F(CommandLineProgram, AnErrorBlocksTheRun) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:15 08:00:00");
    addPicture("b.jpg", "2024:03:15 08:00:00");

    const QJsonObject report = runJson({"--retitle", pictures, "--json"}, 1);
    EXPECT_TRUE(report["retitle"].isNull());
    EXPECT_EQ(report["error"].toObject(),
              (QJsonObject{{"code", "titleErrors"}, {"text", "2 error(s) reported."}}));
    EXPECT_EQ(report["counts"].toObject()["errors"].toInt(), 2);
    QList<int> codes;
    for (const QJsonValue& picture : report["pictures"].toArray())
        codes << picture["error"]["code"].toInt();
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
    const QString gone = dir.filePath("gone");
    writeBytes(data + "/FolderUnique.dat", FolderUniqueRec{gone, true}.encode());

    const QString asked = gone + " (of the list of folders to be checked to qualify a picture "
                                 "as unique) does not exist. Continue?";
    const QString question = "tessaro: question: " + asked + " (Yes/No: No)\n";
    const Outcome test = run({"--test", pictures});
    EXPECT_EQ(test.exitCode, 3);
    EXPECT_EQ(test.out, "");
    EXPECT_TRUE(test.err.contains(question)) << test.err.toStdString();
    EXPECT_EQ(files(), QStringList{"a.jpg"});

    const Outcome retitle = run({"--retitle", pictures});
    EXPECT_EQ(retitle.exitCode, 3);
    EXPECT_EQ(retitle.out, "");
    EXPECT_TRUE(retitle.err.contains(question)) << retitle.err.toStdString();
    EXPECT_EQ(pictureFiles(), QStringList{"a.jpg"});

    const Outcome json = run({"--retitle", pictures, "--json"});
    EXPECT_EQ(jsonOf(json, 3), failureDocument("checkFolderUnusable", asked));
    EXPECT_TRUE(json.err.contains(question)) << "the messages stay on standard error";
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

// A folder as a phone and a camera fill it: the pictures with a date taken are JPEG data under
// their names; the rest, whose content is not looked at here, are dated by their file dates.
class PhoneFolderProgram : public CommandLineProgram {
protected:
    void SetUp() override {
        CommandLineProgram::SetUp();
        titleByDateTaken();
        writeJpegWithExif(at("IMG_1.HEIC"), {{"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:01"},
                                             {"Exif.Image.Orientation", "6"}});
        writeJpegWithExif(at("IMG_2.HEIF"), {});
        fileDated("IMG_2.HEIF", 2);
        for (const auto& [name, second] : {std::pair("IMG_3.WEBP", 3), std::pair("DSC_4.NEF", 4),
                                           std::pair("clip.mp4", 6), std::pair("MVI_6.MOV", 7)}) {
            writeBytes(at(name), QByteArray(name) + " data");
            fileDated(name, second);
        }
        addPicture("DSC_5.JPG", "2024:03:15 08:00:05");
        writeBytes(at("DSC_5.NEF"), "raw of the pair");
        addPicture("IMG_7.HEIC", "2024:03:15 08:00:08");
        writeBytes(at("IMG_7.MOV"), "movie of the Live Photo");
    }
    QString at(const QString& name) const { return QDir(pictures).filePath(name); }
    void fileDated(const QString& name, int second) {
        setModified(at(name), QDateTime(QDate(2024, 3, 15), QTime(8, 0, second)));
    }
    QMap<QString, QString> contents() const { return test::contentsByName(pictures); }
};

TEST_F(PhoneFolderProgram, TitlesByDateTakenMoveCompanionsInStepAndUndoPutsAllBack) {
    const QMap<QString, QString> before = contents();

    const QJsonObject report = runJson({"--test", pictures, "--json"}, 0);
    EXPECT_EQ(titlePairs(report), (QStringList{
                                      "clip.mp4 -> 20240315 080006.mp4",
                                      "DSC_4.NEF -> 20240315 080004.NEF",
                                      "DSC_5.JPG -> 20240315 080005.JPG",
                                      "IMG_1.HEIC -> 20240315 080001.HEIC",
                                      "IMG_2.HEIF -> 20240315 080002.HEIF",
                                      "IMG_3.WEBP -> 20240315 080003.WEBP",
                                      "IMG_7.HEIC -> 20240315 080008.HEIC",
                                      "MVI_6.MOV -> 20240315 080007.MOV",
                                  }));
    const QStringList companions = companionPairs(report);
    EXPECT_EQ(companions, (QStringList{"DSC_5.JPG + DSC_5.NEF", "IMG_7.HEIC + IMG_7.MOV"}));
    EXPECT_TRUE(report["canRetitle"].toBool());

    const Outcome text = run({"--test", pictures});
    EXPECT_TRUE(text.out.contains(
        "20240315 080008.HEIC\t Current title: IMG_7.HEIC, synchronized: IMG_7.MOV\n"))
        << text.out.toStdString();
    EXPECT_EQ(contents(), before) << "a test changes no file";

    const QJsonObject retitled = runJson({"--retitle", pictures, "--json"}, 0);
    EXPECT_EQ(retitled["retitle"]["renamed"].toInt(), 8);
    EXPECT_EQ(retitled["retitle"]["synchronizedRenamed"].toInt(), 2);
    EXPECT_EQ(contents().keys(),
              (QStringList{"20240315 080001.HEIC", "20240315 080002.HEIF", "20240315 080003.WEBP",
                           "20240315 080004.NEF", "20240315 080005.JPG", "20240315 080005.nef",
                           "20240315 080006.mp4", "20240315 080007.MOV", "20240315 080008.HEIC",
                           "20240315 080008.mov"}));
    EXPECT_EQ(contents().value("20240315 080005.nef"), before.value("DSC_5.NEF"));
    EXPECT_EQ(contents().value("20240315 080008.mov"), before.value("IMG_7.MOV"));

    ASSERT_EQ(logs().size(), 1);
    const Outcome undo = run({"--undo", logs().constFirst()});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out, "10 file(s) moved back\n");
    EXPECT_EQ(contents(), before);
}

// The same folder made of real files (support/phonefolder.h).
class MadePhoneFolderProgram : public CommandLineProgram {
protected:
    void SetUp() override {
        CommandLineProgram::SetUp();
        titleByDateTaken();
        makePhoneFolder(pictures, dir.path());
    }
    QMap<QString, QString> contents() const { return contentsByName(pictures); }
};

TEST_F(MadePhoneFolderProgram, RealFilesAreTitledByTheMomentTakenWithTheirCompanions) {
    const QMap<QString, QString> before = contents();
    ASSERT_EQ(before.size(), 10);

    const QJsonObject report = runJson({"--test", pictures, "--json"}, 0);
    EXPECT_EQ(titlePairs(report), (QStringList{
                                      "clip.mp4 -> 20240315 080006.mp4",
                                      "DSC_0004.NEF -> 20240315 080004.NEF",
                                      "DSC_0005.JPG -> 20240315 080005.JPG",
                                      "IMG_0001.HEIC -> 20240315 080001.HEIC",
                                      "IMG_0002.HEIF -> 20240315 080002.HEIF",
                                      "IMG_0003.WEBP -> 20240315 080003.WEBP",
                                      "IMG_0008.HEIC -> 20240315 080008.HEIC",
                                      "MVI_0007.MOV -> 20240315 080007.MOV",
                                  }));
    const QStringList companions = companionPairs(report);
    EXPECT_EQ(companions,
              (QStringList{"DSC_0005.JPG + DSC_0005.NEF", "IMG_0008.HEIC + IMG_0008.MOV"}));
    EXPECT_EQ(contents(), before) << "a test changes no file";

    const QJsonObject retitled = runJson({"--retitle", pictures, "--json"}, 0);
    EXPECT_EQ(retitled["retitle"]["renamed"].toInt(), 8);
    EXPECT_EQ(retitled["retitle"]["synchronizedRenamed"].toInt(), 2);
    QStringList hashes = contents().values();
    QStringList old = before.values();
    hashes.sort();
    old.sort();
    EXPECT_EQ(hashes, old) << "every file kept, none doubled";
    EXPECT_EQ(contents().value("20240315 080005.nef"), before.value("DSC_0005.NEF"));
    EXPECT_EQ(contents().value("20240315 080008.mov"), before.value("IMG_0008.MOV"));

    ASSERT_EQ(logs().size(), 1);
    const Outcome undo = run({"--undo", logs().constFirst()});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out, "10 file(s) moved back\n");
    EXPECT_EQ(contents(), before);
}

TEST_F(CommandLineProgram, UndoLeavesAFileTakenSinceAndSaysSo) {
    titleByDateTaken();
    addPicture("a.jpg", "2024:03:16 09:30:05");
    addPicture("b.jpg", "2024:03:15 08:00:00");
    ASSERT_EQ(run({"--retitle", pictures}).exitCode, 0);
    addPicture("a.jpg", "2025:01:01 00:00:00"); // a new picture took the old name

    const QJsonObject undo = runJson({"--undo", logs().constFirst(), "--json"}, 2);
    EXPECT_EQ(undo["outcome"].toString(), "undone");
    EXPECT_EQ(undo["movedBack"].toInt(), 1);
    const QJsonArray leftAlone = undo["leftAlone"].toArray();
    ASSERT_EQ(leftAlone.size(), 1);
    EXPECT_EQ(leftAlone[0]["path"].toString(), QDir(pictures).filePath("20240316 093005.jpg"));
    EXPECT_EQ(leftAlone[0]["reason"].toString(), "nameTaken");
    EXPECT_EQ(pictureFiles(), (QStringList{"20240316 093005.jpg", "a.jpg", "b.jpg"}));

    EXPECT_EQ(undo["error"]["code"].toString(), "filesLeftAlone");
    EXPECT_EQ(undo["error"]["text"].toString(),
              "These files were changed, moved or their old name taken since the run, and are "
              "left where they are:\n" +
                  QDir(pictures).filePath("20240316 093005.jpg"));
}

// A run cut short leaves the folder half renamed: no test goes on top of it, whatever path names
// the folder, until --finish finishes it as the window would.
TEST_F(CommandLineProgram, ARunCutShortIsFinishedBeforeTheFolderIsTestedAgain) {
    titleByDateTaken();
    const QString log = retitleCutShort();
    const QStringList halfDone = pictureFiles();
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(pictures, link));
    const QString told = unfinishedText(log);

    for (const QString& folder : {pictures, link}) {
        for (const char* command : {"--retitle", "--test"}) {
            SCOPED_TRACE(std::string(command) + " " + folder.toStdString());
            const Outcome text = run({command, folder});
            EXPECT_EQ(text.exitCode, 3);
            EXPECT_EQ(text.out, "");
            EXPECT_EQ(text.err,
                      "tessaro: error: " +
                          QString(told).replace("'" + pictures + "'", "'" + folder + "'") + "\n");
        }
    }
    EXPECT_EQ(runJson({"--retitle", pictures, "--json"}, 3),
              failureDocument("runUnfinished", told));
    EXPECT_EQ(pictureFiles(), halfDone);

    const Outcome finish = run({"--finish", link});
    EXPECT_EQ(finish.exitCode, 0) << finish.err.toStdString();
    EXPECT_EQ(finish.out, "2 picture(s) successfully retitled\n");
    EXPECT_EQ(pictureFiles(), (QStringList{"20240315 080000.jpg", "20240316 093005.jpg"}));

    const Outcome again = run({"--finish", pictures});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out,
              "No retitle run on this folder was cut short: there is nothing to finish.\n");
    EXPECT_EQ(run({"--test", pictures}).exitCode, 0) << "the folder is tested again";
}

// The window asks whether to finish a run cut short or to undo it: --undo takes it back, --finish
// takes it to its end, both as JSON too.
TEST_F(CommandLineProgram, ARunCutShortIsUndoneOrFinishedAsJson) {
    titleByDateTaken();
    addPicture("keep.jpg", "2024:03:17 10:00:00");
    const QString first = retitleCutShort();

    const QJsonObject undo = runJson({"--undo", first, "--json"}, 0);
    EXPECT_EQ(undo["outcome"].toString(), "undone");
    EXPECT_EQ(undo["picturesBack"].toInt(), 3);
    EXPECT_TRUE(undo["rowsRestored"].toBool());
    EXPECT_EQ(pictureFiles(), (QStringList{"a.jpg", "b.jpg", "keep.jpg"}));

    ASSERT_EQ(run({"--retitle", pictures}).exitCode, 0) << "the undone run is settled";
    const QString second = logs().constLast();
    cutShort(RetitleJournal::PathForLog(second));
    const QJsonObject finish = runJson({"--finish", pictures, "--json"}, 0);
    EXPECT_EQ(finish["folder"].toString(), pictures);
    const QJsonArray runs = finish["runs"].toArray();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0]["log"].toString(), second);
    EXPECT_EQ(runs[0]["outcome"].toString(), "finished");
    EXPECT_EQ(runs[0]["retitle"]["renamed"].toInt(), 3);
    EXPECT_TRUE(runs[0]["undo"].isNull());
    EXPECT_TRUE(finish["error"].isNull());
    EXPECT_EQ(pictureFiles(),
              (QStringList{"20240315 080000.jpg", "20240316 093005.jpg", "20240317 100000.jpg"}));
}

// A log that is not there, or has no journal of a run beside it, is named as given.
TEST_F(CommandLineProgram, NoRunToUndoIsToldAsSuch) {
    writeBytes(dir.filePath("notes.txt"), "not a log");
    const struct {
        QString log;
        QString text;
    } cases[] = {
        {dir.filePath("none.txt"),
         "No retitle run to undo: " + dir.filePath("none.txt") + " does not exist."},
        {dir.filePath("notes.txt"),
         "No retitle run to undo: " + dir.filePath("Journals/notes.jnl") +
             " is not the journal of a run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.toStdString());
        const Outcome text = run({"--undo", c.log});
        EXPECT_EQ(text.exitCode, 3);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "tessaro: error: " + c.text + "\n");

        const QJsonObject undo = runJson({"--undo", c.log, "--json"}, 3);
        EXPECT_EQ(undo["outcome"].toString(), "unreadable");
        EXPECT_TRUE(undo["folder"].isNull());
        EXPECT_FALSE(undo["rowsRestored"].toBool()) << "nothing was restored";
        EXPECT_EQ(undo["error"].toObject(),
                  (QJsonObject{{"code", "journalUnreadable"}, {"text", c.text}}));
    }
}

TEST_F(CommandLineProgram, AFolderThatCannotBeOpenedIsNotTested) {
    const QString missing = dir.filePath("missing");
    const QString file = dir.filePath("a.jpg");
    writeJpegWithExif(file, {});
    const struct {
        QString folder;
        const char* code;
        QString message; // the window's, which names the program
    } cases[] = {
        {missing, "folderMissing",
         "Tessaro: Folder '" + missing + "' does not exist, program terminated"},
        {file, "notAFolder", "Tessaro: '" + file + "' is not a folder, program terminated"},
        {pictures, "sessionNotOpened", NoPicturesMessage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const QString line = "tessaro: error: " + QString(c.message).remove("Tessaro: ") + "\n";
        const Outcome test = run({"--test", c.folder});
        EXPECT_EQ(test.exitCode, 3);
        EXPECT_EQ(test.out, "");
        EXPECT_EQ(test.err, line);
        for (const char* command : {"--test", "--retitle"}) {
            const Outcome json = run({command, c.folder, "--json"});
            EXPECT_EQ(jsonOf(json, 3), failureDocument(c.code, c.message)) << command;
            EXPECT_EQ(json.err, line);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"a.jpg", "data", "pictures"}))
        << "nothing was made";
}

// A main folder that takes no new folder, and a file where a new folder must go: the run stops
// before any picture is touched, and says which folder.
TEST_F(CommandLineProgram, AStorageFolderThatCannotBeMadeStopsTheRun) {
    const QString storage = dir.filePath("Storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    fileIntoStorage(storage);
    addPicture("a.jpg", "2024:03:15 08:00:00");
    const QStringList planned =
        runJson({"--test", pictures, "--json"}, 0)["newFolders"].toVariant().toStringList();
    ASSERT_EQ(planned.size(), 1);
    const QString day = planned.constFirst();
    const QString notMade = "Could not create folder " + day +
                            "\nMedium not writable or you do not have the proper "
                            "authorization\nFiles can not be renamed and moved! Procedure "
                            "termninated";

    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "a locked main folder" : "a file where the folder must go");
        std::optional<LockedFolder> lock;
        if (locked) {
            lock.emplace(storage);
            ASSERT_TRUE(lock->locked()) << lock->error().toStdString();
        } else {
            writeBytes(day, "in the way");
        }
        const Outcome text = run({"--retitle", pictures});
        EXPECT_EQ(text.exitCode, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_TRUE(text.err.endsWith("tessaro: error: " + notMade + "\n"))
            << text.err.toStdString();

        const QJsonObject json = runJson({"--retitle", pictures, "--json"}, 2);
        EXPECT_EQ(json["newFolders"].toVariant().toStringList(), planned);
        EXPECT_TRUE(json["retitle"].isNull()) << "the run did not begin";
        EXPECT_EQ(json["error"].toObject(),
                  (QJsonObject{{"code", "storageFolderFailed"}, {"text", notMade}}));
        EXPECT_EQ(pictureFiles(), QStringList{"a.jpg"});
        EXPECT_TRUE(logs().isEmpty());
    }
}

// The day folder is there but takes no file: the run fails the picture and says why.
TEST_F(CommandLineProgram, APictureThatCannotBeMovedIsToldWithTheSystemsReason) {
    const QString storage = dir.filePath("Storage");
    fileIntoStorage(storage);
    addPicture("a.jpg", "2024:03:15 08:00:00");
    const QString day = storage + "/2024-03-15";
    ASSERT_TRUE(QDir().mkpath(day));
    const LockedFolder lock(day);
    ASSERT_TRUE(lock.locked()) << lock.error().toStdString();
    // The superuser's lock is a read-only mount, a normal user's a folder without write permission.
    const QString reason = qt_error_string(::geteuid() == 0 ? EROFS : EACCES);
    const QString summary = "0 picture(s) successfully retitled/moved, 1 failure(s) occurred "
                            "(first failure: " +
                            reason + ")";

    const Outcome text = run({"--retitle", pictures});
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_EQ(text.out, summary + "\n");

    const QJsonObject json = runJson({"--retitle", pictures, "--json"}, 2);
    EXPECT_EQ(json["retitle"]["firstFailure"].toString(), reason);
    EXPECT_EQ(json["retitle"]["summary"].toString(), summary);
    EXPECT_EQ(json["error"].toObject(),
              (QJsonObject{{"code", "picturesNotRetitled"}, {"text", summary}}));
    EXPECT_EQ(pictureFiles(), QStringList{"a.jpg"});
}

// A folder never opened in the window is titled by the options alone, as the window titles it
// with the same settings; the settings are the run's only.
TEST_F(CommandLineProgram, OptionsTitleAFolderNeverOpened) {
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("a.jpg", "2024:03:16 21:30:05");
    const QStringList options = {"--prefix",    "Trip",       "--date",           "yyyy-mm-dd",
                                 "--time",      "hhmm am",    "--date-separator", "hyphen",
                                 "--separator", "underscore", "--order",          "DPNFES",
                                 "--day-name",  "short"};
    const QJsonObject report = runJson(QStringList{"--test", pictures, "--json"} + options, 0);
    EXPECT_EQ(titlePairs(report), (QStringList{"a.jpg -> 2024-03-16-Sat-0930 PM_Trip.jpg",
                                               "b.jpg -> 2024-03-15-Fri-0800 AM_Trip.jpg"}));
    const QJsonObject settings = report["settings"].toObject();
    EXPECT_EQ(settings["prefix"].toString(), "Trip");
    EXPECT_EQ(settings["day-name"].toString(), "short,right");
    EXPECT_EQ(settings["counter"], QJsonValue::Null);
    EXPECT_EQ(files(), (QStringList{"a.jpg", "b.jpg"}));

    EXPECT_EQ(run(QStringList{"--retitle", pictures} + options).exitCode, 0);
    EXPECT_EQ(pictureFiles(),
              (QStringList{"2024-03-15-Fri-0800 AM_Trip.jpg", "2024-03-16-Sat-0930 PM_Trip.jpg"}));
    // Nothing was saved: the session goes on with its own settings.
    const SessionSettingsRec kept =
        SessionSettingsRec::decode(readBytes(pictures + "/TessSessionSet.dat"));
    EXPECT_FALSE(kept.usePrefix);
    EXPECT_FALSE(kept.useDate);
}

TEST_F(CommandLineProgram, SavedSettingsTitleTheNextPlainRunTheSame) {
    addPicture("b.jpg", "2024:03:15 08:00:00");
    addPicture("a.jpg", "2024:03:15 08:00:00");
    const QStringList options = {"--date",  "ddmmyy", "--counter",      "7:2",
                                 "--order", "NDPFES", "--force-unique", "--save"};
    const QJsonObject saved = runJson(QStringList{"--test", pictures, "--json"} + options, 0);
    const QStringList titles = {"a.jpg -> 07 150324.jpg", "b.jpg -> 08 150324.jpg"};
    EXPECT_EQ(titlePairs(saved), titles);
    EXPECT_EQ(titlePairs(runJson({"--test", pictures, "--json"}, 0)), titles);
    EXPECT_EQ(run({"--retitle", pictures}).exitCode, 0);
    EXPECT_EQ(pictureFiles(), (QStringList{"07 150324.jpg", "08 150324.jpg"}));
}

// Exif tags by their names, kept with --save as the user's chosen tags; side files of this run.
TEST_F(CommandLineProgram, ExifTagsAndSideFilesAsOptions) {
    writeJpegWithExif(QDir(pictures).filePath("a.jpg"),
                      {{"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"},
                       {"Exif.Image.Model", "EOS 5D"},
                       {"Exif.Photo.FNumber", "28/10"}});
    writeBytes(QDir(pictures).filePath("a.xmp"), "side");
    const QJsonObject saved =
        runJson({"--test", pictures, "--date", "yyyymmdd", "--exif", "FNumber=F,Model", "--sync",
                 "xmp", "--no-voice-sync", "--save", "--json"},
                0);
    EXPECT_EQ(titlePairs(saved), QStringList{"a.jpg -> 20240315 F-F2.8,Model-EOS 5D.jpg"});
    EXPECT_EQ(saved["syncExtensions"].toArray(), QJsonArray{"xmp"});
    EXPECT_EQ(saved["pictures"][0]["companions"].toArray(), QJsonArray{"a.xmp"});
    EXPECT_EQ(titlePairs(runJson({"--test", pictures, "--json"}, 0)), titlePairs(saved));
}

TEST_F(CommandLineProgram, DescriptionsFromASpreadsheetTitleEveryPicture) {
    addPicture("IMG_1.jpg", "2024:03:15 08:00:00");
    addPicture("IMG_2.jpg", "2024:03:15 09:00:00");
    const QString sheet = dir.filePath("descriptions.csv");
    writeBytes(sheet, "file,free_text\r\nIMG_2.jpg,\"Dunes, at noon\"\r\nIMG_9.jpg,x\r\n"
                      "IMG_1.jpg,Beach?\r\n");
    const Outcome wrong = run({"--retitle", pictures, "--free-text", sheet, "--date", "yyyymmdd"});
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.err.contains("Line 3: no picture of this name in the folder\n"
                                   "Line 4: the description holds a character a file name "
                                   "cannot hold:"))
        << wrong.err.toStdString();
    const QJsonObject refused = runJson({"--test", pictures, "--free-text", sheet, "--json"}, 3);
    EXPECT_EQ(refused["error"]["code"].toString(), "descriptionsUnusable");
    EXPECT_EQ(pictureFiles(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));

    writeBytes(sheet, "file,free_text\r\nIMG_2.jpg,\"Dunes, at noon\"\r\nIMG_1.jpg,Beach\r\n");
    const Outcome right = run({"--retitle", pictures, "--free-text", sheet, "--date", "yyyymmdd"});
    EXPECT_EQ(right.exitCode, 0) << right.err.toStdString();
    EXPECT_EQ(pictureFiles(), (QStringList{"20240315 Beach.jpg", "20240315 Dunes, at noon.jpg"}));
}

TEST_F(CommandLineProgram, CurrentTitlesBecomeTheFreeTexts) {
    addPicture("Beach.jpg", "2024:03:15 08:00:00");
    EXPECT_EQ(run({"--retitle", pictures, "--free-text-from-title", "--suffix", "2024"}).exitCode,
              0);
    EXPECT_EQ(pictureFiles(), QStringList{"Beach 2024.jpg"});
}

// The subject goes to the chosen pictures without one; a picture with its own keeps it.
TEST_F(CommandLineProgram, TheSubjectGoesToTheChosenPicturesWithoutOne) {
    SubjectStore subjects(data + "/Subjects.dat");
    ASSERT_TRUE(subjects.InitFSubjects());
    const qint32 family = subjects.AddOrActivateSubject("Family", -1);
    const qint32 trips = subjects.AddOrActivateSubject("Trips", -1);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        addPicture(name, "2024:03:15 08:00:00");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("storage")));
    fileIntoStorage(dir.filePath("storage"), 1);
    const QStringList test = {"--test", pictures, "--force-unique", "--save"};
    EXPECT_EQ(run(test + QStringList{"--select", "starting-with=a", "--subject", "trips"}).exitCode,
              0);
    const Outcome given = run(test + QStringList{"--select", "all", "--subject", "Family"});
    EXPECT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_TRUE(given.err.contains("tessaro: 1 picture(s) kept the subject they had\n"))
        << given.err.toStdString();
    const QByteArray rows = readBytes(pictures + "/TessSGTitle2.dat");
    QMap<QString, qint32> numbers;
    for (qsizetype at = 0; at + SGTitleRec::kSize <= rows.size(); at += SGTitleRec::kSize) {
        const SGTitleRec row = SGTitleRec::decode(rows.mid(at, SGTitleRec::kSize));
        numbers.insert(row.STOld, row.STSubjIndex);
    }
    EXPECT_EQ(numbers,
              (QMap<QString, qint32>{{"a.jpg", trips}, {"b.jpg", family}, {"c.jpg", family}}));

    const Outcome unknown = run(test + QStringList{"--subject", "Pets"});
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_TRUE(unknown.err.contains("Unknown subject 'Pets': use one of Family, Trips."))
        << unknown.err.toStdString();
}

// Every option's wrong value is told with the values it takes, and nothing is opened.
TEST_F(CommandLineProgram, EveryWrongValueIsAUsageError) {
    addPicture("a.jpg", "2024:03:15 08:00:00");
    const QStringList wrongValues[] = {
        {"--prefix", "a:b"},
        {"--suffix", QString(31, 'x')},
        {"--counter", "x"},
        {"--number-from-title", "middle"},
        {"--date", "dd.mm.yyyy"},
        {"--date-from", "yesterday"},
        {"--time", "HHMMSS"},
        {"--time-from", "noon"},
        {"--day-name=long,short"},
        {"--date-separator", "slash"},
        {"--separator", "tab"},
        {"--exif", "NoSuchTag"},
        {"--order", "PDN"},
        {"--force-unique=1"},
        {"--no-voice-sync=1"},
        {"--sync", "jpg"},
        {"--storage=yes"},
        {"--no-storage=no"},
        {"--no-element", "everything"},
        {"--save=1"},
        {"--free-text-from-title=1"},
        {"--quiet=1"},
    };
    for (const QStringList& wrong : wrongValues) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        const Outcome outcome = run(QStringList{"--test", pictures} + wrong);
        EXPECT_EQ(outcome.exitCode, 64);
        EXPECT_TRUE(outcome.err.contains(QRegularExpression(
            "^tessaro: (Wrong value '.*' for --[a-z-]+: use .+\\.|Unexpected value after "
            "'--[a-z-]+'\\.)\nTry 'tessaro --help'\\.\n$")))
            << outcome.err.toStdString();
    }
    const Outcome subject = run({"--test", pictures, "--subject", "Family"});
    EXPECT_EQ(subject.exitCode, 64);
    EXPECT_TRUE(subject.err.contains("Unknown subject 'Family': no subject is defined."))
        << subject.err.toStdString();
    EXPECT_EQ(files(), QStringList{"a.jpg"});
}

// On a terminal the test and the undo draw their progress over one line and take it away at the
// end; in a pipe, or with --quiet, there is none.
TEST_F(CommandLineProgram, TheProgressLineShowsOnATerminalOnly) {
    titleByDateTaken(true);
    for (int picture = 1; picture <= 3; ++picture)
        addPicture(QString("p%1.jpg").arg(picture), "2024:03:15 08:00:00");
    const QString erase = "\r\x1b[K";
    const Outcome piped = run({"--retitle", pictures});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_FALSE(piped.err.contains(erase)) << piped.err.toStdString();
    EXPECT_FALSE(piped.err.contains('%')) << piped.err.toStdString();
    ASSERT_EQ(logs().size(), 1);

    int probe = -1;
    int probeWriter = -1;
    if (::openpty(&probe, &probeWriter, nullptr, nullptr, nullptr) != 0)
        GTEST_SKIP() << "this machine gives no pseudo-terminal";
    ::close(probe);
    ::close(probeWriter);
    const Outcome shown = runOnTerminal({"--test", pictures, "--select", "all"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(shown.err.contains(QRegularExpression(R"(\r\x1b\[K[^\r\n]*\d/3 \d+ %)")))
        << shown.err.toStdString();
    EXPECT_TRUE(shown.err.endsWith(erase)) << shown.err.toStdString();

    const Outcome quiet = runOnTerminal({"--test", pictures, "--select", "all", "--quiet"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");

    const Outcome undone = runOnTerminal({"--undo", logs().constFirst()});
    EXPECT_EQ(undone.exitCode, 0);
    EXPECT_TRUE(undone.err.contains(QRegularExpression(R"(\r\x1b\[K\d+/\d+ \d+ %)")))
        << undone.err.toStdString();
    EXPECT_TRUE(undone.err.endsWith(erase)) << undone.err.toStdString();
    EXPECT_EQ(pictureFiles(), (QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}));
}

// Every key path of a JSON value: "counts.errors", "pictures[].error.code".
void collectKeys(const QJsonValue& value, const QString& path, QSet<QString>& keys) {
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectKeys(element, path + "[]", keys);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QString key = path.isEmpty() ? member.key() : path + '.' + member.key();
        keys.insert(key);
        collectKeys(member.value(), key, keys);
    }
}

// The keys the manual page documents for a command: those of every command and its own.
QSet<QString> documentedKeys(const QStringList& subsections) {
    const auto manual = manualSubsections(TESSARO_MANUAL_PAGE, "JSON OUTPUT");
    QSet<QString> keys;
    for (const QString& subsection : subsections + QStringList{"Every command"}) {
        EXPECT_TRUE(manual.contains(subsection)) << subsection.toStdString();
        for (const ManualEntry& entry : manual.value(subsection))
            keys.insert(entry.tag);
    }
    return keys;
}

// Runs that give every key: a test with an error, a warning and a copy left where it is, a
// retitle run blocked by the error and one that runs, an undo that leaves a file alone. Each
// command prints only keys its manual page documents, and every key documented is printed by
// one of its runs.
TEST_F(CommandLineProgram, TheJsonKeysAreTheOnesTheManualPageDocuments) {
    titleByDateTaken();
    SessionSettingsRec defaults =
        SessionSettingsRec::decode(readBytes(data + "/TessSessionSet.dat"));
    defaults.leaveDuplicates = true;
    writeBytes(data + "/TessSessionSet.dat", defaults.encode());
    writeJpegWithExif(QDir(pictures).filePath("a.jpg"), // taken in Arezzo
                      {{"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"},
                       {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                       {"Exif.GPSInfo.GPSLatitude", "43/1 28/1 0/1"},
                       {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                       {"Exif.GPSInfo.GPSLongitude", "11/1 52/1 0/1"}});
    writeJpegWithExif(
        QDir(pictures).filePath("b.jpg"),
        {{"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"}, {"Exif.Image.Make", "Other"}});
    ASSERT_TRUE(QFile::copy(QDir(pictures).filePath("a.jpg"), QDir(pictures).filePath("copy.jpg")));
    writeJpegWithExif(QDir(pictures).filePath("undated.jpg"), {}); // warns: file date used
    QSet<QString> test, retitle, undo;
    collectKeys(runJson({"--test", pictures, "--json"}, 1), {}, test);
    collectKeys(runJson({"--test", dir.filePath("missing"), "--json"}, 3), {}, test);
    collectKeys(runJson({"--retitle", pictures, "--json"}, 1), {}, retitle);
    collectKeys(runJson({"--retitle", pictures, "--select", "starting-with=undated", "--json"}, 0),
                {}, retitle);
    ASSERT_EQ(logs().size(), 1);
    writeJpegWithExif(QDir(pictures).filePath("undated.jpg"), {}); // takes the old name
    collectKeys(runJson({"--undo", logs().constFirst(), "--json"}, 2), {}, undo);

    EXPECT_EQ(test, documentedKeys({"--test and --retitle"}));
    EXPECT_EQ(retitle, documentedKeys({"--test and --retitle", "--retitle"}));
    EXPECT_EQ(undo, documentedKeys({"--undo"}));
}

// A finished run and a finished undo give every key of --finish between them.
TEST_F(CommandLineProgram, TheFinishJsonKeysAreTheOnesTheManualPageDocuments) {
    titleByDateTaken();
    const QString log = retitleCutShort();
    QSet<QString> finish;
    collectKeys(runJson({"--finish", pictures, "--json"}, 0), {}, finish);
    // Its undo is cut short in turn, after a new picture took an old name.
    RetitleJournal journal;
    ASSERT_TRUE(journal.resume(RetitleJournal::PathForLog(log)));
    ASSERT_TRUE(journal.mark(JournalEvent::UndoStarted));
    ASSERT_TRUE(journal.close());
    addPicture("a.jpg", "2025:01:01 00:00:00");
    const QJsonObject undone = runJson({"--finish", pictures, "--json"}, 2);
    EXPECT_EQ(undone["runs"][0]["outcome"].toString(), "undone");
    EXPECT_EQ(undone["error"]["code"].toString(), "filesLeftAlone");
    collectKeys(undone, {}, finish);

    EXPECT_EQ(finish, documentedKeys({"--finish"}));
}

TEST_F(CommandLineProgram, TheSessionsClockCorrectionAndPlacesReachTheTitlesAndTheJson) {
    titleByDateTaken();
    writeJpegWithExif(QDir(pictures).filePath("a.jpg"),
                      {{"Exif.Image.Make", "Maker"},
                       {"Exif.Image.Model", "Late"},
                       {"Exif.Photo.DateTimeOriginal", "2024:03:15 23:30:00"},
                       {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                       {"Exif.GPSInfo.GPSLatitude", "43/1 28/1 0/1"},
                       {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                       {"Exif.GPSInfo.GPSLongitude", "11/1 52/1 0/1"}});
    writeBytes(QDir(pictures).filePath("TessClockSet.dat"), "3600\tMaker\tLate\n");

    const QJsonObject report = runJson({"--retitle", pictures, "--json"}, 0);

    EXPECT_EQ(titlePairs(report), QStringList{"a.jpg -> 20240316 003000.jpg"})
        << "an hour later, past midnight";
    const QJsonObject picture = report["pictures"].toArray().at(0).toObject();
    EXPECT_EQ(picture["taken"].toObject(), (QJsonObject{{"dateTime", "2024-03-16 00:30:00"},
                                                        {"from", "corrected"},
                                                        {"camera", "Maker Late"}}));
    EXPECT_EQ(picture["place"].toObject(),
              (QJsonObject{{"name", "Arezzo"}, {"province", "Tuscany"}, {"country", "Italy"}}));
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures).filePath("20240316 003000.jpg")));
}

} // namespace
} // namespace tessaro::test
