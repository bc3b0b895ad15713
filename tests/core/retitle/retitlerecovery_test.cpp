#include "core/platform/filefacts.h"
#include "core/platform/safemove.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlerecovery.h"
#include "support/cutshort.h"
#include "support/otherfilesystem.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tessaro;
using test::RetitleBench;
using test::writeBytes;

namespace {

// The time is the start of the run. recover() sets its own clock an hour later, so a question that
// showed the present time would not match.
const char* const kQuestion = "A retitle run on this folder, started 2024-03-15 14:30:05, did not "
                              "finish. Yes: finish the run. No: undo what it did.";

// The scene of the undo tests with a fifth picture whose side file cannot follow it (its new name
// is taken), so the run moves it back.
class RecoveryScene : public test::RetitleScene {
public:
    explicit RecoveryScene(const QString& storageFolder = {})
        : RetitleScene(storageFolder) {
        for (const char* name : {"IMG_5.JPG", "IMG_5.wav", "IMG_5.xmp", "Sea.xmp"})
            writeBytes(bench.at(name), QByteArray("content of ") + name);
        // The new picture sorts last: the rows of the others keep their places.
        bench.rows.setResumed(true);
        EXPECT_TRUE(bench.rows.fill(false));
        bench.select("IMG_5.JPG", "Sea");
        bench.title("IMG_5.JPG", "Sea.JPG");
    }

    // Every file's content hash, wherever it is: the folder, the storage tree or the trash.
    QList<QByteArray> everyContent() const {
        QList<QByteArray> hashes = allFiles().values();
        hashes += test::contentHashes(share + "/Trash/files").values();
        std::sort(hashes.begin(), hashes.end());
        return hashes;
    }
    // Where each file of the scene is now, with where it was before the run:
    // "Beach.JPG <- IMG_1.JPG"; a file not of the scene shows its own name twice.
    QStringList places(const QMap<QString, QByteArray>& before) const {
        QHash<QByteArray, QString> origin;
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            origin.insert(file.value(), file.key());
        QStringList places;
        const QMap<QString, QByteArray> now = allFiles();
        for (auto file = now.cbegin(); file != now.cend(); ++file)
            places.append(file.key() + " <- " + origin.value(file.value(), file.key()));
        return places;
    }
    QStringList pictureNames() const {
        QStringList names;
        for (const PictureRow& row : bench.list().rows())
            names.append(row.currentName);
        return names;
    }
    RecoveryResult recovery(RecoveryChoice choice = RecoveryChoice::Ask, QString folder = {}) {
        return RecoverRetitleRuns({.logsFolder = bench.logs,
                                   .session = {folder.isEmpty() ? bench.folder : folder, bench.rows,
                                               bench.settings, bench.user, bench.prompts},
                                   .activeContextDic = bench.folder + "/TessAContextDic.dat",
                                   .clock = [] { return RetitleBench::kStart.addSecs(3600); },
                                   .journaled = {},
                                   .choice = choice,
                                   .progress =
                                       [this](qint64 done, qint64 total) {
                                           progress.append({done, total});
                                       }});
    }
    RecoveryOutcome recover() { return recovery().outcome; }

    // What the recovery told of how far it was.
    QList<std::pair<qint64, qint64>> progress;
};

// The progress counts one by one up to its total, the same all the way.
bool countsUpToItsTotal(const QList<std::pair<qint64, qint64>>& progress) {
    for (qsizetype at = 0; at < progress.size(); ++at) {
        if (progress.at(at) != std::pair<qint64, qint64>{at + 1, progress.constLast().second})
            return false;
    }
    return progress.isEmpty() || progress.constLast().first == progress.constLast().second;
}

// The moments of a move into the storage tree on another file system, in their order: its part
// file entered in the journal, then the steps of the copy, then the move done.
enum class Moment { PartEntered, PartMade, Copied, Placed, Moved };

Moment momentOf(MoveStep step) {
    switch (step) {
    case MoveStep::PartMade:
        return Moment::PartMade;
    case MoveStep::Copied:
        return Moment::Copied;
    case MoveStep::Placed:
        break;
    }
    return Moment::Placed;
}

// Where the program is stopped: after its journal has `entries` entries on the disk (before the
// file operation of the last one), right after its `moves`th move, or with the storage tree on
// another file system at a moment of its `crossing`th move into the tree, leaving `leftBehind`
// files (a part file, or a copy beside its source) for the next start to clean up.
struct KillPoint {
    int entries = 0;
    int moves = 0;
    int crossing = 0;
    Moment moment = Moment::PartEntered;
    int leftBehind = 0;
};

// Runs the scene's retitle run in a child process that is killed at the point.
void runKilledAt(RecoveryScene& scene, KillPoint point) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int entries = 0;
        int moves = 0;
        int crossings = 0;
        const auto stopAt = [&](bool here, Moment moment) {
            if (here && moment == point.moment)
                ::raise(SIGKILL);
        };
        scene.bench.hooks.journaled = [&] {
            if (++entries == point.entries)
                ::raise(SIGKILL);
        };
        scene.bench.run(
            [&](const QString& from, const QString& to, QString* error, const MoveWatch& watch) {
                const bool here = to.startsWith(scene.storage) && ++crossings == point.crossing;
                const MoveWatch watching{.beforePart =
                                             [&](const QString& part) {
                                                 const bool entered = watch.beforePart(part);
                                                 stopAt(here, Moment::PartEntered);
                                                 return entered;
                                             },
                                         .after =
                                             [&](MoveStep step) {
                                                 stopAt(here, momentOf(step));
                                             }};
                const bool moved = moveNoReplace(from, to, error, watching);
                if (moved && ++moves == point.moves)
                    ::raise(SIGKILL);
                stopAt(here && moved, Moment::Moved);
                return moved;
            });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not stopped";
}

// The point at which the run is stopped, and whether the question is answered with Yes.
class KilledRun : public ::testing::TestWithParam<std::tuple<KillPoint, bool>> {};

// The files of a move into the storage tree that are not yet its copy.
QStringList partFilesIn(const QString& storage) {
    QStringList parts;
    QDirIterator files(storage, {".tessaro-move-*"}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        parts.append(files.next());
    return parts;
}

TEST_P(KilledRun, IsFinishedOrUndoneWithoutLosingAFile) {
    const auto [point, finish] = GetParam();
    // A move into a storage tree on another file system is a copy that can be cut short.
    std::unique_ptr<QTemporaryDir> elsewhere;
    if (point.crossing > 0) {
        elsewhere = test::folderOnAnotherFileSystem(QDir::tempPath());
        if (!elsewhere)
            GTEST_SKIP() << "no other file system for the storage tree than that of "
                         << QDir::tempPath().toStdString();
    }
    const auto storageIn = [&](const char* scene) {
        return elsewhere ? elsewhere->filePath(QString::fromLatin1(scene) + "/storage") : QString();
    };
    QStringList finished;
    int finishedTotal = 0;
    {
        RecoveryScene uninterrupted(storageIn("uninterrupted"));
        const QMap<QString, QByteArray> before = uninterrupted.allFiles();
        uninterrupted.bench.run();
        finished = uninterrupted.places(before);
        finishedTotal = uninterrupted.bench.user.record().totalRetitled;
    }
    RecoveryScene scene(storageIn("killed"));
    const QMap<QString, QByteArray> before = scene.allFiles();
    const QStringList unchanged = scene.places(before);
    const QList<QByteArray> contents = scene.everyContent();
    runKilledAt(scene, point);
    ASSERT_TRUE(RetitleRunsOf(scene.bench.logs, scene.bench.folder).first().unfinished);
    ASSERT_EQ(scene.everyContent().size(), contents.size() + point.leftBehind)
        << "the run was stopped where it leaves the files it should";

    // The next start on the folder.
    scene.bench.prompts.queueAnswer(finish ? PromptButton::Yes : PromptButton::No);
    const RecoveryOutcome outcome = scene.recover();
    scene.reopen();

    EXPECT_EQ(outcome, finish ? RecoveryOutcome::Finished : RecoveryOutcome::Undone);
    EXPECT_TRUE(countsUpToItsTotal(scene.progress));
    ASSERT_FALSE(scene.bench.prompts.questions().isEmpty());
    EXPECT_EQ(scene.bench.prompts.questions().first().text, kQuestion);
    EXPECT_EQ(scene.everyContent(), contents) << "every file is there once";
    EXPECT_EQ(partFilesIn(scene.storage), QStringList());
    // The summary of the finished run, or of the undo, tells what was cleaned up.
    const QString summary = scene.bench.prompts.statuses().last().text;
    EXPECT_EQ(summary.contains(", 1 file(s) cleaned up"), point.leftBehind == 1)
        << summary.toStdString();
    EXPECT_EQ(summary.contains("cleaned up"), point.leftBehind > 0) << summary.toStdString();
    ASSERT_EQ(scene.places(before), finish ? finished : unchanged)
        << scene.bench.logLines().join("\n").toStdString();
    EXPECT_EQ(scene.trashed().size(), finish ? 2 : 0);
    EXPECT_EQ(scene.bench.list().missingCount(), 0);
    const QStringList inFolder = QDir(scene.bench.folder).entryList({"*.JPG"}, QDir::Files);
    QStringList listed = scene.pictureNames();
    listed.sort();
    EXPECT_EQ(listed, inFolder) << "the title file holds the pictures of the folder";
    EXPECT_FALSE(RetitleRunsOf(scene.bench.logs, scene.bench.folder).first().unfinished);
    EXPECT_EQ(scene.bench.user.record().totalRetitled, finish ? finishedTotal : 0);
    const PictureList& rows = scene.bench.list();
    const PictureRow& sea = rows.row(scene.bench.rowOf("IMG_5.JPG"));
    EXPECT_EQ(sea.freeText, "Sea") << "the picture that failed keeps its row";
    EXPECT_TRUE(sea.isSelected());
    if (finish) {
        EXPECT_EQ(rows.row(scene.bench.rowOf("Beach.JPG")).freeText, "");
    } else {
        EXPECT_EQ(rows.row(scene.bench.rowOf("IMG_1.JPG")).freeText, "Beach");
        EXPECT_TRUE(rows.row(scene.bench.rowOf("IMG_3.JPG")).markedForDeletion);
    }
}

std::string killName(const ::testing::TestParamInfo<std::tuple<KillPoint, bool>>& info) {
    static const char* const kMoments[] = {"PartEntered", "PartMade", "Copied", "Placed", "Moved"};
    const auto [point, finish] = info.param;
    std::string name;
    if (point.entries > 0)
        name = "AtEntry" + std::to_string(point.entries);
    else if (point.moves > 0)
        name = "AfterMove" + std::to_string(point.moves);
    else
        name = "Crossing" + std::to_string(point.crossing) + "_" + kMoments[int(point.moment)];
    return name + (finish ? "_Finished" : "_Undone");
}

// Every moment of both moves into a storage tree on another file system: the picture's and its
// side file's.
std::vector<KillPoint> crossingPoints() {
    std::vector<KillPoint> points;
    for (const int crossing : {1, 2}) {
        for (const Moment moment : {Moment::PartEntered, Moment::PartMade, Moment::Copied,
                                    Moment::Placed, Moment::Moved}) {
            const bool leaves = moment != Moment::PartEntered && moment != Moment::Moved;
            points.push_back(
                {.crossing = crossing, .moment = moment, .leftBehind = leaves ? 1 : 0});
        }
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(CrossingFileSystems, KilledRun,
                         ::testing::Combine(::testing::ValuesIn(crossingPoints()),
                                            ::testing::Bool()),
                         killName);

// Twenty points, each with both answers, make forty tests. When a change to the scene or the
// journal shortens the run, points near its end may no longer be reached and runKilledAt() reports
// them.
INSTANTIATE_TEST_SUITE_P(
    Points, KilledRun,
    ::testing::Combine(::testing::Values(KillPoint{1, 0}, KillPoint{2, 0}, KillPoint{3, 0},
                                         KillPoint{4, 0}, KillPoint{5, 0}, KillPoint{6, 0},
                                         KillPoint{7, 0}, KillPoint{8, 0}, KillPoint{9, 0},
                                         KillPoint{10, 0}, KillPoint{11, 0}, KillPoint{12, 0},
                                         KillPoint{13, 0}, KillPoint{14, 0}, KillPoint{0, 1},
                                         KillPoint{0, 3}, KillPoint{0, 5}, KillPoint{0, 6},
                                         KillPoint{0, 8}, KillPoint{0, 9}),
                       ::testing::Bool()),
    killName);

TEST(Recovery, AFolderWithoutARunCutShortIsLeftAsItIs) {
    RecoveryScene scene;
    // The run is complete, so its journal gives no reason to ask, and the files must stay exactly
    // as they are.
    scene.bench.run();
    const QMap<QString, QByteArray> after = scene.allFiles();

    EXPECT_EQ(scene.recover(), RecoveryOutcome::None);

    EXPECT_TRUE(scene.bench.prompts.questions().isEmpty());
    EXPECT_EQ(scene.allFiles(), after);
}

TEST(Recovery, AnUndoCutShortIsFinishedWithoutAsking) {
    RecoveryScene scene;
    const QMap<QString, QByteArray> before = scene.allFiles();
    scene.bench.run();
    // The undo stopped right after it had moved the first picture back.
    RetitleJournal journal;
    // The journal of a completed run is opened again and continued by hand, as an undo would do
    // it.
    ASSERT_TRUE(journal.resume(scene.journal()));
    ASSERT_TRUE(journal.mark(JournalEvent::UndoStarted));
    // The entry is written before the file is moved, the order a recovery builds on: it may find
    // an entry whose move never took place, but no move without an entry.
    ASSERT_TRUE(journal.moving(FileRole::Picture, scene.bench.at("Beach.JPG"),
                               scene.bench.at("IMG_1.JPG")));
    ASSERT_TRUE(moveNoReplace(scene.bench.at("Beach.JPG"), scene.bench.at("IMG_1.JPG")));
    journal.close();

    EXPECT_EQ(scene.recover(), RecoveryOutcome::Undone);
    scene.reopen();

    // No answer was queued, as the choice to undo was already made when the undo began.
    EXPECT_TRUE(scene.bench.prompts.questions().isEmpty());
    EXPECT_EQ(scene.allFiles(), before);
    EXPECT_TRUE(RetitleRunsOf(scene.bench.logs, scene.bench.folder).first().undone);
    EXPECT_EQ(scene.bench.list().row(0).freeText, "Beach");
}

// The folder opened through a link to it, or through another path, is the folder the run was on:
// its run cut short is found and settled.
TEST(Recovery, ARunIsFoundByItsFolderWhateverPathLeadsThere) {
    RecoveryScene scene;
    // The run ends renaming a picture in its folder.
    scene.bench.titles.removeLast();
    std::swap(scene.bench.titles[0], scene.bench.titles[1]);
    scene.bench.run();
    const QMap<QString, QByteArray> finished = scene.allFiles();
    test::cutShort(scene.journal());
    const QString link = scene.bench.dir.filePath("link");
    ASSERT_TRUE(QFile::link(scene.bench.folder, link));
    RecoveryScene other; // another folder of the same name part
    for (const QString& path : {link, scene.bench.folder + "/.", link + "/../pictures"}) {
        const QList<RetitleRunInfo> runs = RetitleRunsOf(scene.bench.logs, path);
        ASSERT_EQ(runs.size(), 1) << path.toStdString();
        EXPECT_TRUE(runs.first().unfinished);
    }
    EXPECT_TRUE(RetitleRunsOf(scene.bench.logs, other.bench.folder).isEmpty());

    scene.bench.prompts.queueAnswer(PromptButton::Yes);
    const RecoveryResult result = scene.recovery(RecoveryChoice::Ask, link);

    EXPECT_EQ(result.outcome, RecoveryOutcome::Finished);
    ASSERT_FALSE(scene.bench.prompts.questions().isEmpty());
    EXPECT_EQ(scene.bench.prompts.questions().first().text, kQuestion);
    EXPECT_EQ(scene.allFiles(), finished);
    EXPECT_FALSE(RetitleRunsOf(scene.bench.logs, link).first().unfinished);
}

// Told to finish, the run is finished without a question; one that filed every picture away
// leaves the session's work files for the user to decide about.
TEST(Recovery, AFinishThatEmptiesTheFolderKeepsTheSession) {
    RetitleBench bench({"IMG_1.JPG"});
    const QString storage = bench.dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    ASSERT_TRUE(CreateStorageFolders(storage, {storage + "/2024"}, bench.prompts));
    bench.storageTree = storage;
    bench.settings.session().usePSM = true;
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG", storage + "/2024");
    bench.run();
    const QList<RetitleRunInfo> runs = RetitleRunsOf(bench.logs, bench.folder);
    ASSERT_EQ(runs.size(), 1);
    test::cutShort(runs.first().journalPath);
    bench.prompts.clearRecord();

    const RecoveryResult result = RecoverRetitleRuns(
        {.logsFolder = bench.logs,
         .session = {bench.folder, bench.rows, bench.settings, bench.user, bench.prompts},
         .activeContextDic = bench.folder + "/TessAContextDic.dat",
         .choice = RecoveryChoice::Finish});

    EXPECT_TRUE(bench.prompts.questions().isEmpty());
    EXPECT_EQ(result.outcome, RecoveryOutcome::Finished);
    ASSERT_EQ(result.runs.size(), 1);
    EXPECT_EQ(result.runs.first().finished.counts.renamed, 1);
    EXPECT_TRUE(result.noPictureLeft);
    EXPECT_TRUE(QFileInfo::exists(storage + "/2024/Beach.JPG"));
    EXPECT_TRUE(QFileInfo::exists(bench.rows.titleFile().path())) << "the session is kept";
    EXPECT_FALSE(RetitleRunsOf(bench.logs, bench.folder).first().unfinished);
}

// What a journal planned is done only within the session folder and the storage tree its start
// names: a forged plan to rename a picture into a folder elsewhere fails that picture.
TEST(Recovery, FinishingMovesNoPictureOutOfItsFolders) {
    RetitleBench bench({"IMG_1.JPG"});
    const QString elsewhere = bench.dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString journal = RetitleJournal::FolderIn(bench.logs) + "/20240315143005_forged.jnl";
    RetitleJournal forged([] { return RetitleBench::kStart; });
    const FileIdentity folder = *FileIdentity::of(bench.folder);
    ASSERT_TRUE(forged.begin(journal,
                             {.folder = QFile::encodeName(bench.folder),
                              .folderDevice = folder.device,
                              .folderInode = folder.inode},
                             {{.event = JournalEvent::Planned,
                               .from = QFile::encodeName(bench.at("IMG_1.JPG")),
                               .to = QFile::encodeName(elsewhere + "/Beach.JPG")}}));
    ASSERT_TRUE(forged.close());

    const RecoveryResult result = RecoverRetitleRuns(
        {.logsFolder = bench.logs,
         .session = {bench.folder, bench.rows, bench.settings, bench.user, bench.prompts},
         .activeContextDic = bench.folder + "/TessAContextDic.dat",
         .choice = RecoveryChoice::Finish});

    ASSERT_EQ(result.runs.size(), 1);
    EXPECT_EQ(result.runs.first().finished.counts.renameFailures, 1);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

} // namespace
