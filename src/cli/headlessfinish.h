#pragma once

#include "cli/progressline.h"

#include "cli/commandfailure.h"

#include <QJsonObject>
#include <QString>

class QTextStream;

namespace tessaro {

class ConsolePrompts;
class Startup;

// What finishing the runs of a folder from the command line works with: the per-user data open,
// the folder checked.
struct FinishRequest {
    Startup& startup;
    ConsolePrompts& prompts;
    QString folder;
    bool json = false;
    QTextStream& out;
    QJsonObject& document; // receives the folder and the runs, for --json
    ProgressLine& progress;
};

// Finishes every retitle run of the folder that was cut short, oldest first, as the window does
// when the user chooses to finish it (an undo cut short is finished too), with the same core
// calls; prints the summary of each. A folder without such a run is left as it is.
CommandOutcome FinishFromCommandLine(const FinishRequest& request);

// Why a test or a retitle run does not begin: a run on the folder was cut short. Names how to
// finish or undo it.
QString UnfinishedRunMessage(const QString& folder, const QString& journalPath,
                             const QDateTime& started);

} // namespace tessaro
