#include "core/io/jointreplace.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Three files in two folders, replaced together; the note lives in the first folder.
struct ThreeFiles {
    ThreeFiles() {
        QDir().mkpath(other());
        for (const QString& path : paths())
            writeBytes(path, "old " + QFileInfo(path).fileName().toUtf8());
    }

    QString other() const { return dir.filePath("other"); }
    QString note() const { return dir.filePath("note.dat"); }
    QStringList paths() const {
        return {dir.filePath("a.dat"), dir.filePath("b.dat"), other() + "/c.dat"};
    }
    // Each file's content, and whatever else the two folders hold.
    QStringList contents() const {
        QStringList seen;
        for (const QString& folder : {dir.path(), other()}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                seen.append(name + "=" + QString::fromUtf8(readBytes(folder + "/" + name)));
        }
        return seen;
    }
    static QStringList contentsFrom(const char* age) {
        return {QString("a.dat=%1 a.dat").arg(age), QString("b.dat=%1 b.dat").arg(age),
                QString("c.dat=%1 c.dat").arg(age)};
    }

    // Stages a new content for every file and commits, calling the hook after each step.
    bool replace(const std::function<void()>& step = {}) const {
        JointReplace replace(note());
        replace.onStep(step);
        for (const QString& path : paths()) {
            StagedFile* file = replace.stage(path);
            if (!file || !file->write("new " + QFileInfo(path).fileName().toUtf8()))
                return false;
        }
        return replace.commit();
    }

    QTemporaryDir dir;
};

} // namespace

TEST(JointReplace, AReplacementKilledAfterAnyStepIsFinishedOrUndoneAsAWhole) {
    int stepsReached = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        ThreeFiles files;
        const pid_t child = ::fork();
        if (child == 0) {
            int steps = 0;
            files.replace([&] {
                if (++steps == step)
                    ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        JointReplace next(files.note());
        ASSERT_TRUE(next.finish(files.paths())) << next.errorString().toStdString();
        // Three new files written, then the note: from there on the new files win.
        EXPECT_EQ(files.contents(), ThreeFiles::contentsFrom(step <= 3 && killed ? "old" : "new"));
        if (!killed)
            break;
        ++stepsReached;
    }
    EXPECT_EQ(stepsReached, 8) << "three new files, the note, three renames, the note removed";
}

TEST(JointReplace, AFileThatCannotBeReplacedLeavesEveryOldFileAndNothingBeside) {
    ThreeFiles files;
    makeReadOnly(files.paths()[2]);
    EXPECT_FALSE(files.replace());
    EXPECT_EQ(files.contents(), ThreeFiles::contentsFrom("old"));

    QFile::setPermissions(files.paths()[2], QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(files.replace());
    EXPECT_EQ(files.contents(), ThreeFiles::contentsFrom("new"));
}
