#pragma once

#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/consoleprompts.h"
#include "cli/exitcode.h"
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
struct TestPreviewResult;

// A test, or a test and retitle run, of one folder's session without a window: the per-user
// data and the session open as the window opens them, the pictures are chosen, and the same
// Test and Preview and retitle run go over them; or the runs on the folder that were cut short
// are finished. A folder whose run was cut short is not tested. The report and the summary go
// to out, every message and question (answered safely) to err.
class HeadlessRun {
public:
    HeadlessRun(const CommandLine& line, QTextStream& out, QTextStream& err);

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
    // Test and Preview of the chosen pictures, then the retitle run when it is asked for and no
    // title has an error.
    CommandOutcome testAndRetitle();
    CommandOutcome retitle(const TestPreviewResult& result, const QStringList& extensions,
                           const QString& storageTop);
    void printTest(const PreviewReportInput& report, const TakenTimeRule& takenTime,
                   bool retitling);
    // Learns the free text of every retitled picture into the session's context dictionary.
    std::function<void(const QString&)> learner();

    const CommandLine& m_line;
    QTextStream& m_out;
    ConsolePrompts m_prompts;
    LocalSystem m_system;
    Startup m_startup;
    QString m_folder;
    QJsonObject m_json; // what --json prints: the report and the run, as far as they got
};

// Follows a command line that does not open the window: a wrong one, the help, the version, or a
// headless run. Needs a QCoreApplication. Returns the exit code.
int runCommandLine(const CommandLine& line);

} // namespace tessaro
