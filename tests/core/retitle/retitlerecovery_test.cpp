#include "core/platform/filefacts.h"
#include "core/platform/safemove.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlerecovery.h"
#include "support/cutshort.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
using test::RetitleBench;
using test::writeBytes;

namespace {

const char* const kQuestion = "A retitle run on this folder, started 2024-03-15 14:30:05, did not "
                              "finish. Yes: finish the run. No: undo what it did.";

// The scene of the undo tests with a fifth picture whose side file cannot follow it (its new name
// is taken), so the run moves it back.
class RecoveryScene : public test::RetitleScene {
public:
    RecoveryScene() {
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
                                   .choice = choice});
    }
    RecoveryOutcome recover() { return recovery().outcome; }
};

// Where the program is stopped: after its journal has `entries` entries on the disk (before the
// file operation of the last one), or right after its `moves`th move.
struct KillPoint {
    int entries = 0;
    int moves = 0;
};

// Runs the scene's retitle run in a child process that is killed at the point.
void runKilledAt(RecoveryScene& scene, KillPoint point) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int entries = 0;
        int moves = 0;
        scene.bench.hooks.journaled = [&] {
            if (++entries == point.entries)
                ::raise(SIGKILL);
        };
        scene.bench.run([&](const QString& from, const QString& to) {
            const bool moved = moveNoReplace(from, to);
            if (moved && ++moves == point.moves)
                ::raise(SIGKILL);
            return moved;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not stopped";
}

class KilledRun : public ::testing::TestWithParam<std::tuple<KillPoint, bool>> {};

TEST_P(KilledRun, IsFinishedOrUndoneWithoutLosingAFile) {
    const auto [point, finish] = GetParam();
    QStringList finished;
    int finishedTotal = 0;
    {
        RecoveryScene uninterrupted;
        const QMap<QString, QByteArray> before = uninterrupted.allFiles();
        uninterrupted.bench.run();
        finished = uninterrupted.places(before);
        finishedTotal = uninterrupted.bench.user.record().totalRetitled;
    }
    RecoveryScene scene;
    const QMap<QString, QByteArray> before = scene.allFiles();
    const QStringList unchanged = scene.places(before);
    const QList<QByteArray> contents = scene.everyContent();
    runKilledAt(scene, point);
    ASSERT_TRUE(RetitleRunsOf(scene.bench.logs, scene.bench.folder).first().unfinished);

    // The next start on the folder.
    scene.bench.prompts.queueAnswer(finish ? PromptButton::Yes : PromptButton::No);
    const RecoveryOutcome outcome = scene.recover();
    scene.reopen();

    EXPECT_EQ(outcome, finish ? RecoveryOutcome::Finished : RecoveryOutcome::Undone);
    ASSERT_FALSE(scene.bench.prompts.questions().isEmpty());
    EXPECT_EQ(scene.bench.prompts.questions().first().text, kQuestion);
    EXPECT_EQ(scene.everyContent(), contents) << "every file is there once";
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
    const auto [point, finish] = info.param;
    return (point.entries > 0 ? "AtEntry" + std::to_string(point.entries)
                              : "AfterMove" + std::to_string(point.moves)) +
           (finish ? "_Finished" : "_Undone");
}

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
    ASSERT_TRUE(journal.resume(scene.journal()));
    ASSERT_TRUE(journal.mark(JournalEvent::UndoStarted));
    ASSERT_TRUE(journal.moving(FileRole::Picture, scene.bench.at("Beach.JPG"),
                               scene.bench.at("IMG_1.JPG")));
    ASSERT_TRUE(moveNoReplace(scene.bench.at("Beach.JPG"), scene.bench.at("IMG_1.JPG")));
    journal.close();

    EXPECT_EQ(scene.recover(), RecoveryOutcome::Undone);
    scene.reopen();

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
