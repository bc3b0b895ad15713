#pragma once

#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/exitcode.h"
#include "cli/progressline.h"
#include "cli/settingoptions.h"
#include "core/platform/systemfacts.h"
#include "core/startup/startup.h"
#include "core/titles/takentime.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>

class QTextStream;

namespace tessaro {

class PictureSelection;
struct PreviewReportInput;
struct RetitleResult;
struct TestPreviewProgress;
struct TestPreviewResult;

// A picture renamed or moved by a run, from its old path to its new one.
using PictureMoved = std::function<void(const QString& from, const QString& to)>;

// A test, or a test and retitle run, of one folder's session without a window: the per-user
// data and the session open as the window opens them, the pictures are chosen, and the same
// Test and Preview and retitle run go over them; or the runs on the folder that were cut short
// are finished. A folder whose run was cut short is not tested. The report and the summary go
// to out, every message and question (answered safely) to err.
class HeadlessRun {
public:
    // The progress line goes to err when it is a terminal; pictureMoved hears of every picture
    // the run renames or moves.
    HeadlessRun(const CommandLine& line, QTextStream& out, QTextStream& err, bool terminal,
                PictureMoved pictureMoved = {});

    ExitCode run();

private:
    // The per-user data, and the folder of the command line checked; m_folder holds it.
    CommandOutcome openFolder();
    CommandOutcome openSession();
    CommandOutcome testFolder();
    // Shows the message as an error, when there is one.
    void showError(const QString& message);
    // Shows the message, then gives the failure with the last message shown.
    CommandOutcome stop(Failure failure, const QString& message = {});
    void choosePictures(PictureSelection& selection);
    // The session's settings with the command line's over them, saved with --save.
    CommandOutcome takeSettings();
    CommandOutcome saveSettings();
    // The subject and the free texts the command line gives the chosen pictures.
    CommandOutcome describePictures(PictureSelection& selection);
    CommandOutcome assignSubject();
    CommandOutcome readFreeTexts();
    // Test and Preview of the chosen pictures, then the retitle run when it is asked for and no
    // title has an error.
    CommandOutcome testAndRetitle();
    CommandOutcome retitle(const TestPreviewResult& result, const QStringList& extensions,
                           const QString& storageTop);
    void printTest(const PreviewReportInput& report, const TakenTimeRule& takenTime,
                   bool retitling);
    void showTestProgress(const TestPreviewProgress& at, int pictures);
    // Learns the free text of every retitled picture into the session's context dictionary.
    std::function<void(const QString&)> learner();

    const CommandLine& m_line;
    QTextStream& m_out;
    Console m_console;
    ConsolePrompts& m_prompts;
    ProgressLine& m_progress;
    LocalSystem m_system;
    Startup m_startup;
    QString m_folder;
    QJsonObject m_json; // what --json prints: the report and the run, as far as they got
    RunSettings m_settings;
    QString m_progressStep;
    PictureMoved m_pictureMoved;
};

// Follows a command line that does not open the window: a wrong one, the help, the version, or a
// headless run. Needs a QCoreApplication. Returns the exit code.
int runCommandLine(const CommandLine& line, const PictureMoved& pictureMoved = {});

} // namespace tessaro
