#pragma once

#include "core/io/stagedfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tessaro {

// New contents for several files that take their places as one step. Each new content is first
// written completely beside its file (under the file's name with ".new" added); then a note naming
// the files is written, from which moment the replacement counts as made; then every new file is
// renamed over its old one and the note is removed. A kill before the note leaves every old file
// as it was; a kill after it leaves a replacement that finish() completes, which whoever uses the
// files next calls first. So the next run sees either all old files or all new ones.
class JointReplace {
public:
    explicit JointReplace(QString notePath);
    ~JointReplace();
    JointReplace(const JointReplace&) = delete;
    JointReplace& operator=(const JointReplace&) = delete;

    // Completes a replacement that was cut short after its note, then removes what a replacement
    // cut short before its note left beside any of the files. False, with the file and the
    // reason, when a file could not be renamed or removed.
    bool finish(const QStringList& files);

    // Begins the new content of the file at path; nullptr, with the reason, when it cannot be
    // written: the file is read-only or not a regular file, or its folder cannot be written.
    StagedFile* stage(const QString& path);
    // Puts every staged file in its place. A failure before the note leaves the old files and
    // removes the new ones; one after it leaves the rest to finish().
    bool commit();

    // Called after each step that reaches the disk (a new file written, the note, each rename,
    // the removal of the note), so a test can stop the program between any two of them.
    void onStep(std::function<void()> step) { m_step = std::move(step); }

    const QString& failedPath() const { return m_failedPath; }
    const QString& errorString() const { return m_error; }

    static QString stagedPath(const QString& path);

private:
    struct Staged {
        QString path;
        std::unique_ptr<StagedFile> file;
    };

    bool fail(const QString& path, const QString& error);
    bool keepPermissions(const QString& path);
    bool writeNote(const QStringList& paths);
    // Renames the new files of the paths named that are there over their old ones.
    bool putInPlace(const QStringList& paths);
    bool removeNote();
    void removeWritten(qsizetype count);
    void stepDone();

    QString m_note;
    std::vector<Staged> m_staged;
    std::function<void()> m_step;
    QString m_failedPath;
    QString m_error;
};

} // namespace tessaro
