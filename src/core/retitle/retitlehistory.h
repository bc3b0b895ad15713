#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaro {

// A retitle run of a folder, as its journal tells.
struct RetitleRunInfo {
    QString journalPath;
    QDateTime started;
    int files = 0; // files the run left elsewhere (thumbnail copies not counted)
    bool undone = false;
    bool unfinished = false; // cut short while it ran or while it was undone
};

// The retitle runs of the session folder whose journals lie in the logs folder, newest first.
QList<RetitleRunInfo> RetitleRunsOf(const QString& logsFolder, const QString& sessionFolder);

} // namespace tessaro
