#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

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
// A run is found by the folder's identity, not by the path as written: opened through a link or
// another mount of it, the folder has the same runs. With `enough`, the journals are read only
// until a run for which it gives true.
QList<RetitleRunInfo> RetitleRunsOf(const QString& logsFolder, const QString& sessionFolder,
                                    const std::function<bool(const RetitleRunInfo&)>& enough = {});

// The run can be undone: it left files elsewhere and is neither undone nor cut short.
bool Undoable(const RetitleRunInfo& run);

} // namespace tessaro
