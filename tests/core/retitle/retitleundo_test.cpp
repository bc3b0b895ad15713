#include "core/platform/filefacts.h"
#include "core/platform/trash.h"
#include "core/retitle/journalfile.h"
#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitleundo.h"
#include "core/startup/titlefilemessages.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;
using test::readBytes;
using test::RetitleBench;
using test::writeBytes;

namespace {

class RetitleUndoTest : public ::testing::Test, protected test::RetitleScene {
protected:
    // Asks journal() at the moment of the call. Both stores are handed over because undo also
    // takes back the total in the user record and the counter start in the settings.
    UndoResult undo() { return UndoRetitleRun(journal(), {&bench.user, &bench.settings}); }
};

TEST_F(RetitleUndoTest, EveryFileGoesBackAndTheSessionIsAsBeforeTheRun) {
    bench.user.record().totalRetitled = 40;
    ASSERT_TRUE(bench.user.UpdateFPSM());
    ASSERT_TRUE(bench.settings.UpdateFSession_Counter_Attr(7, false));
    bench.settings.session().useCounter = true;
    bench.nextCounter = 9;
    const QMap<QString, QByteArray> before = allFiles();

    bench.run();
    ASSERT_NE(allFiles(), before);
    ASSERT_EQ(trashed().size(), 2);
    ASSERT_EQ(bench.user.record().totalRetitled, 42);
    ASSERT_EQ(bench.settings.counterStart(), 9);

    const UndoResult result = undo();

    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    EXPECT_EQ(allFiles(), before);
    EXPECT_TRUE(trashed().isEmpty());
    EXPECT_TRUE(QDir(share + "/Trash/info").isEmpty());
    EXPECT_EQ(result.movedBack, 6) << "pictures and their files, thumbnail copies not counted";
    EXPECT_EQ(result.picturesBack, 2);
    EXPECT_TRUE(result.leftAlone.isEmpty());
    EXPECT_EQ(UndoSummary(result), "6 file(s) moved back, 1 folder(s) removed");
    EXPECT_FALSE(QFileInfo::exists(storage + "/2024")) << "the folder the run made is gone";
    EXPECT_EQ(LeftAloneMessage(result), "");
    EXPECT_EQ(bench.user.record().totalRetitled, 40);
    SessionSettings reread(bench.data + "/TessSessionSet.dat");
    ASSERT_TRUE(reread.InitFSession({}));
    EXPECT_EQ(reread.counterStart(), 7);

    reopen();
    EXPECT_EQ(bench.list().missingCount(), 0) << "the title file names the pictures there";
    QStringList names;
    for (const PictureRow& row : bench.list().rows())
        names.append(row.currentName);
    EXPECT_EQ(names, QStringList({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG", "IMG_4.JPG"}));
    const PictureRow& renamed = bench.list().row(0);
    EXPECT_EQ(renamed.selection, SelectionMark::Selected);
    EXPECT_EQ(renamed.freeText, "Beach");
    EXPECT_EQ(renamed.prefix, "pre");
    EXPECT_EQ(bench.list().row(1).freeText, "Dunes");
    EXPECT_TRUE(bench.list().row(2).markedForDeletion);
    EXPECT_EQ(bench.list().row(2).selection, SelectionMark::Selected);
    EXPECT_FALSE(bench.list().row(3).isSelected());
}

TEST_F(RetitleUndoTest, ASecondUndoOfTheSameRunDoesNothing) {
    bench.run();
    // Kept now, because undo() would ask journal() again after the second run.
    const QString first = journal();
    ASSERT_EQ(undo().outcome, UndoResult::Outcome::Undone);
    // A later run retitles a picture again; a second undo of the first run must not touch it.
    reopen();
    bench.titles.clear();
    // Beach.JPG is also the name the first run gave this picture, so an undo going by names alone
    // would wrongly move it back.
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.start = RetitleBench::kStart.addSecs(60);
    bench.run();
    const QMap<QString, QByteArray> again = allFiles();
    const qint32 total = bench.user.record().totalRetitled;

    const UndoResult result = UndoRetitleRun(first, {&bench.user, &bench.settings});

    EXPECT_EQ(result.outcome, UndoResult::Outcome::AlreadyUndone);
    EXPECT_EQ(result.movedBack, 0);
    EXPECT_EQ(allFiles(), again);
    EXPECT_TRUE(QFileInfo::exists(bench.at("Beach.JPG")));
    EXPECT_EQ(bench.user.record().totalRetitled, total);
    // The newest run comes first, and an undone run stays in the list with its flag set.
    const QList<RetitleRunInfo> runs = RetitleRunsOf(bench.logs, bench.folder);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].started, bench.start);
    EXPECT_FALSE(runs[0].undone);
    EXPECT_EQ(runs[1].journalPath, first);
    EXPECT_TRUE(runs[1].undone);
}

// A full disk refuses the title file its rows back: the pictures still go back, the title file
// stays as the run left it, and the user is told.
TEST_F(RetitleUndoTest, AFullDiskKeepsTheTitleFileWholeAndSaysSo) {
    // Pictures the run leaves alone make the title file larger than anything else written.
    for (int i = 1; i <= 8; ++i)
        writeBytes(bench.at(QStringLiteral("Zee_%1.JPG").arg(i)), "another picture");
    reopen();
    bench.run();
    const QString titleFile = bench.rows.titleFile().path();
    const QByteArray afterRun = readBytes(titleFile);
    UndoResult result;
    {
        // Room for less than the one record more the title file needs.
        const test::FileSizeLimit full(afterRun.size() + SGTitleRec::kSize / 2);
        result = undo();
    }

    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    EXPECT_EQ(result.picturesBack, 2);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    EXPECT_FALSE(result.rowsRestored);
    EXPECT_EQ(readBytes(titleFile), afterRun);
    ReportUndoProblems(result, bench.prompts);
    ASSERT_EQ(bench.prompts.questions().size(), 1);
    EXPECT_EQ(bench.prompts.questions().at(0).text, UpdateErrorMessage(titleFile));
}

// The run made 2024 (for the picture it files there), 2024/03 and 2024/03/15, 2025 and 2025/01;
// since then another program put a file into 2024/03.
TEST_F(RetitleUndoTest, TheFoldersTheRunMadeGoNewestFirstUnlessTheyHoldSomethingElse) {
    ASSERT_TRUE(CreateStorageFolders(storage, {storage + "/2024/03/15", storage + "/2025/01"},
                                     bench.prompts, &bench.madeFolders));
    ASSERT_EQ(bench.madeFolders,
              QStringList({storage + "/2024", storage + "/2024/03", storage + "/2024/03/15",
                           storage + "/2025", storage + "/2025/01"}));
    bench.run();
    writeBytes(storage + "/2024/03/notes.txt", "someone else's");

    const UndoResult result = undo();

    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    EXPECT_EQ(result.foldersRemoved, 3);
    EXPECT_EQ(result.foldersLeft, QStringList{storage + "/2024/03"})
        << "the folder above it holds nothing but a folder left: it is not named";
    QStringList folders;
    QDirIterator below(storage, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext())
        folders.append(QDir(storage).relativeFilePath(below.next()));
    folders.sort();
    EXPECT_EQ(folders, QStringList({"2024", "2024/03"}));
    EXPECT_EQ(readBytes(storage + "/2024/03/notes.txt"), "someone else's");
    EXPECT_EQ(UndoSummary(result), "6 file(s) moved back, 3 folder(s) removed");
    EXPECT_EQ(FoldersLeftMessage(result), "These folders made by the run hold other files now and "
                                          "are left where they are:\r\n" +
                                              storage + "/2024/03");
    ReportUndo(result, bench.prompts);
    EXPECT_EQ(bench.prompts.questions().last().text, FoldersLeftMessage(result));
}

TEST(FoldersLeftMessageTest, NamesTheFirstFifteenSoThatItFitsTheScreen) {
    UndoResult result;
    for (int day = 1; day <= 17; ++day)
        result.foldersLeft.append(QString("/storage/2024-03-%1").arg(day, 2, 10, QChar('0')));

    const QStringList lines = FoldersLeftMessage(result).split("\r\n");

    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.at(1), "/storage/2024-03-01");
    EXPECT_EQ(lines.at(15), "/storage/2024-03-15");
    EXPECT_EQ(lines.at(16), "and 2 more");
}

TEST(LeftAloneMessageTest, NamesTheFirstFifteenOfEachKindAndCountsTheRest) {
    UndoResult result;
    for (int n = 1; n <= 40; ++n)
        result.leftAlone.append(
            {QString("/pictures/IMG_%1.JPG").arg(n), {}, LeftAloneReason::Changed});
    result.leftAlone.append({"/elsewhere/IMG_1.JPG", {}, LeftAloneReason::Outside});

    const QStringList parts = LeftAloneMessage(result).split("\r\n\r\n");

    ASSERT_EQ(parts.size(), 2);
    const QStringList changed = parts[0].split("\r\n");
    ASSERT_EQ(changed.size(), 17);
    EXPECT_EQ(changed.at(15), "/pictures/IMG_15.JPG");
    EXPECT_EQ(changed.at(16), "and 25 more");
    EXPECT_TRUE(parts[1].endsWith(":\r\n/elsewhere/IMG_1.JPG")) << parts[1].toStdString();
}

// What happens to a file of the run before it is undone.
struct SinceCase {
    const char* name;
    // Must return void, since the ASSERT macros inside return from it. A failure there ends only
    // this function; the test body goes on.
    std::function<void(const QString& folder, const QString& share)> meanwhile;
    const char* leftAlone; // below the session folder, or "trash:" and the original name
    LeftAloneReason reason;
};

class ChangedSinceTheRun : public RetitleUndoTest,
                           public ::testing::WithParamInterface<SinceCase> {};

TEST_P(ChangedSinceTheRun, IsLeftAloneWithTheFilesOfItsPictureAndReported) {
    bench.run();
    const SinceCase& c = GetParam();
    c.meanwhile(bench.folder, share);
    const QMap<QString, QByteArray> afterwards = allFiles();

    const UndoResult result = undo();

    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    const QString expected = QString::fromUtf8(c.leftAlone);
    QList<LeftAloneFile> pictures = result.leftAlone;
    // Works on a copy, so that result.leftAlone still has both entries for the size check below.
    pictures.removeIf(
        [](const LeftAloneFile& file) { return file.reason == LeftAloneReason::WithPicture; });
    ASSERT_EQ(pictures.size(), 1);
    // A picture missing from the trash is also reported under its original path in the session
    // folder.
    EXPECT_EQ(pictures[0].path, bench.at(expected));
    EXPECT_EQ(pictures[0].reason, c.reason);
    EXPECT_EQ(result.leftAlone.size(), 2) << "its voice file stays with it";
    // The message names the picture alone, although its voice file was left too.
    EXPECT_EQ(LeftAloneMessage(result),
              "These files were changed, moved or their old name taken since the run, and are "
              "left where they are:\r\n" +
                  bench.at(expected));
    // The other pictures went back, with their files.
    const QMap<QString, QByteArray> now = allFiles();
    EXPECT_EQ(now.value("IMG_2.JPG"), afterwards.value("storage/2024/Dunes.JPG"));
    EXPECT_EQ(now.value("IMG_2.xmp"), afterwards.value("storage/2024/Dunes.xmp"));
    // With Beach.JPG left, only Dunes.JPG of the two retitled pictures returns. In the trash case
    // both return, so the count stays 2.
    EXPECT_EQ(result.picturesBack, expected == "Beach.JPG" ? 1 : 2);
    reopen();
    // In the Gone case neither IMG_1.JPG nor Beach.JPG exists. IMG_3.JPG, lost with the trash, is
    // not counted as missing.
    EXPECT_EQ(bench.list().missingCount(), c.reason == LeftAloneReason::Gone ? 1 : 0)
        << "only a picture moved away since is missing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedSinceTheRun,
    ::testing::Values(SinceCase{"Changed",
                                [](const QString& folder, const QString&) {
                                    // The file object closes when the function returns, so the
                                    // added bytes are on disk before undo looks.
                                    QFile picture(folder + "/Beach.JPG");
                                    ASSERT_TRUE(picture.open(QIODevice::Append));
                                    picture.write(" rotated");
                                },
                                "Beach.JPG", LeftAloneReason::Changed},
                      SinceCase{"Gone",
                                [](const QString& folder, const QString&) {
                                    ASSERT_TRUE(QDir(folder).rename("Beach.JPG", "Elsewhere.JPG"));
                                },
                                "Beach.JPG", LeftAloneReason::Gone},
                      SinceCase{"NameTaken",
                                [](const QString& folder, const QString&) {
                                    // Moving Beach.JPG back would now overwrite this new file.
                                    writeBytes(folder + "/IMG_1.JPG", "a new picture");
                                },
                                "Beach.JPG", LeftAloneReason::NameTaken},
                      SinceCase{"EmptiedFromTheTrash",
                                [](const QString&, const QString& share) {
                                    ASSERT_TRUE(QDir(share + "/Trash").removeRecursively());
                                },
                                "IMG_3.JPG", LeftAloneReason::NotInTrash}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetitleUndoTest, AVoiceFileOfAPictureThatStaysStaysWithIt) {
    bench.run();
    QFile picture(bench.at("Beach.JPG"));
    ASSERT_TRUE(picture.open(QIODevice::Append));
    picture.write(" rotated");
    // The object lives until the end of the test, so without this the added bytes could still sit
    // in its buffer and the picture would look unchanged to undo.
    picture.close();

    const UndoResult result = undo();

    EXPECT_EQ(readBytes(bench.at("Beach.wav")), "voice 1");
    // The thumbnail copy keeps the new name too, but is not listed: leftAlone holds just the voice
    // file and then the picture.
    EXPECT_EQ(readBytes(bench.at("zelthumb/Beach.JPG")), "thumb 1");
    EXPECT_FALSE(QFileInfo::exists(bench.at("IMG_1.wav")));
    ASSERT_EQ(result.leftAlone.size(), 2);
    EXPECT_EQ(result.leftAlone.at(0).path, bench.at("Beach.wav"));
    EXPECT_EQ(result.leftAlone.at(0).reason, LeftAloneReason::WithPicture);
    EXPECT_EQ(result.leftAlone.at(1).path, bench.at("Beach.JPG"));
}

struct CounterCase {
    const char* name;
    qint32 changedTo; // the counter start set after the run; 0: left as the run stored it
    qint32 afterUndo;
};

class CounterAfterUndo : public RetitleUndoTest,
                         public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterAfterUndo, ReturnsOnlyWhenNothingChangedItSince) {
    ASSERT_TRUE(bench.settings.UpdateFSession_Counter_Attr(7, false));
    bench.settings.session().useCounter = true;
    bench.nextCounter = 9;
    bench.run();
    if (GetParam().changedTo > 0) {
        ASSERT_TRUE(bench.settings.UpdateFSession_Counter_Attr(GetParam().changedTo, false));
    }

    undo();

    // The run turns 7 into 9. If 9 is still there, undo restores 7; a 20 set afterwards is the
    // user's newer choice and stays.
    EXPECT_EQ(bench.settings.counterStart(), GetParam().afterUndo);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterAfterUndo,
                         ::testing::Values(CounterCase{"AsTheRunLeftIt", 0, 7},
                                           CounterCase{"ChangedSince", 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetitleUndoTest, TheRunsOfTheFolderAreListedWithTheirFiles) {
    bench.run();
    RetitleBench other({"a.jpg"});
    other.select("a.jpg", "Sea");
    other.title("a.jpg", "Sea.jpg");
    // Has to be set before the run, so that both journals land in one place and the listing must
    // tell them apart by folder.
    other.logs = bench.logs; // the same user, another folder
    other.run();

    const QList<RetitleRunInfo> runs = RetitleRunsOf(bench.logs, bench.folder);

    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].started, RetitleBench::kStart);
    EXPECT_EQ(runs[0].files, 6);
    EXPECT_FALSE(runs[0].undone);
    EXPECT_FALSE(runs[0].unfinished);
    EXPECT_EQ(QFileInfo(runs[0].journalPath).path(), bench.logs + "/Journals");
    undo();
    // The listing is read again because runs holds the state from before the undo.
    EXPECT_TRUE(RetitleRunsOf(bench.logs, bench.folder).first().undone);
    // A journal that does not exist gives an outcome of its own, even with no stores passed.
    EXPECT_EQ(UndoRetitleRun(bench.dir.filePath("nothing.jnl"), {}).outcome,
              UndoResult::Outcome::Unreadable);
}

// Two runs on one folder within one second: the second keeps the first's journal, and each can
// be undone, newest first.
TEST(RetitleRunsOfOneSecondTest, KeepEachJournalAndUndoInTurn) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG");
    ASSERT_TRUE(bench.run().ran);
    bench.titles.clear();
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_2.JPG", "Dunes.JPG");
    ASSERT_TRUE(bench.run().ran);

    const QList<RetitleRunInfo> runs = RetitleRunsOf(bench.logs, bench.folder);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[0].journalPath.endsWith("_002.jnl")) << "the newest comes first";
    EXPECT_TRUE(QFileInfo::exists(RetitleJournal::LogPathFor(runs[0].journalPath)));

    const UndoSettings settings{&bench.user, &bench.settings};
    EXPECT_EQ(UndoRetitleRun(runs[0].journalPath, settings).outcome, UndoResult::Outcome::Undone);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_2.JPG")));
    EXPECT_TRUE(QFileInfo::exists(bench.at("Beach.JPG")));
    EXPECT_EQ(UndoRetitleRun(runs[1].journalPath, settings).outcome, UndoResult::Outcome::Undone);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
}

} // namespace

namespace {

// The identity a forged entry gives the file it names.
enum class Claim {
    Itself,    // the facts of the file found there: only where it lies can stop the undo
    Unrelated, // its size and time, another inode: another file that happens to look the same
    Nothing,   // its size and time alone, as an older journal would
};

// An entry of a journal that no run of this folder wrote: its checksums hold, its start names the
// scene's folder and storage tree, but its file operation names files the run never touched.
struct ForgedCase {
    const char* name;
    JournalEvent event;
    const char* from; // "@" stands for the session folder, "~" for a folder outside both
    const char* to;
    const char* file; // the file whose facts the entry claims, as its path is written
    Claim claim;
    LeftAloneReason reason;
    bool identifiedStart = true; // the start records the folder's identity, as this version does
};

class ForgedJournal : public RetitleUndoTest, public ::testing::WithParamInterface<ForgedCase> {
protected:
    QString path(const char* written) const {
        return QString::fromUtf8(written)
            .replace("@", bench.folder)
            .replace("~", bench.dir.filePath("elsewhere"))
            .replace("%", storage);
    }
    // Every file of the scene and outside it, by content, with where it is.
    QMap<QString, QByteArray> everyFile() const {
        QMap<QString, QByteArray> files = allFiles();
        const QMap<QString, QByteArray> elsewhere =
            test::contentHashes(bench.dir.filePath("elsewhere"));
        for (auto file = elsewhere.cbegin(); file != elsewhere.cend(); ++file)
            files.insert("elsewhere/" + file.key(), file.value());
        return files;
    }
    QString write(const JournalEntry& forged, bool identified) const {
        const QString journal = RetitleJournal::FolderIn(bench.logs) + "/20240316000000_forged.jnl";
        EXPECT_TRUE(QDir().mkpath(QFileInfo(journal).path()));
        const FileIdentity folder = identified ? *FileIdentity::of(bench.folder) : FileIdentity{};
        JournalWriter writer;
        EXPECT_TRUE(writer.create(journal));
        EXPECT_TRUE(writer.write({{.event = JournalEvent::Start,
                                   .at = 1710547200000,
                                   .folder = QFile::encodeName(bench.folder),
                                   .storageTree = QFile::encodeName(storage),
                                   .folderDevice = folder.device,
                                   .folderInode = folder.inode},
                                  forged,
                                  {.event = JournalEvent::End}}));
        EXPECT_TRUE(writer.close());
        return journal;
    }
};

TEST_P(ForgedJournal, LeavesEveryFileItNamesWhereItIs) {
    const ForgedCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(bench.dir.filePath("elsewhere")));
    for (const char* name :
         {"@/Sea.JPG", "~/Sea.JPG", "~/secret.txt", "@/Other.JPG", "~/gone.txt", "%/2024/Old.JPG"})
        writeBytes(path(name), QByteArray("content of ") + name);
    ASSERT_TRUE(ToTheBin(path("~/gone.txt")));
    const QString claimed = path(c.file);
    const QString inTrash = share + "/Trash/files/gone.txt";
    const FileFacts facts = *FileFacts::of(c.event == JournalEvent::Trash ? inTrash : claimed);
    JournalEntry forged{.event = c.event,
                        .from = QFile::encodeName(path(c.from)),
                        .to = QFile::encodeName(path(c.to)),
                        .size = facts.size,
                        .modified = facts.modified};
    if (c.claim != Claim::Nothing) {
        forged.device = facts.device;
        forged.inode = c.claim == Claim::Itself ? facts.inode : facts.inode + 1;
    }
    const QString journal = write(forged, c.identifiedStart);
    const QMap<QString, QByteArray> before = everyFile();

    const UndoResult result = UndoRetitleRun(journal, {});

    EXPECT_EQ(everyFile(), before);
    EXPECT_EQ(trashed(), QStringList{"gone.txt"});
    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    EXPECT_EQ(result.movedBack, 0);
    ASSERT_EQ(result.leftAlone.size(), 1);
    EXPECT_EQ(result.leftAlone[0].reason, c.reason);
    const QString named = c.event == JournalEvent::Trash ? path(c.from) : path(c.to);
    EXPECT_TRUE(LeftAloneMessage(result).endsWith("are left where they are:\r\n" + named))
        << LeftAloneMessage(result).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForgedJournal,
    ::testing::Values(
        ForgedCase{"BackToAFolderElsewhere", JournalEvent::Move, "~/Picture.JPG", "@/Sea.JPG",
                   "@/Sea.JPG", Claim::Itself, LeftAloneReason::Outside},
        ForgedCase{"BackUpAndOut", JournalEvent::Move, "@/../../escape/Sea.JPG", "@/Sea.JPG",
                   "@/Sea.JPG", Claim::Itself, LeftAloneReason::Outside},
        ForgedCase{"InFromAFolderElsewhere", JournalEvent::Move, "@/secret.txt", "~/secret.txt",
                   "~/secret.txt", Claim::Itself, LeftAloneReason::Outside},
        ForgedCase{"InFromUpAndOut", JournalEvent::Move, "@/secret.txt",
                   "@/../elsewhere/secret.txt", "~/secret.txt", Claim::Itself,
                   LeftAloneReason::Outside},
        ForgedCase{"OutOfTheTrashToAFolderElsewhere", JournalEvent::Trash, "~/gone.txt", "",
                   "~/gone.txt", Claim::Itself, LeftAloneReason::Outside},
        ForgedCase{"AnUnrelatedFileOfTheSameSizeAndTime", JournalEvent::Move, "@/Mine.JPG",
                   "@/Other.JPG", "@/Other.JPG", Claim::Unrelated, LeftAloneReason::Changed},
        ForgedCase{"AnEntryWithoutTheFilesIdentity", JournalEvent::Move, "@/Mine.JPG",
                   "@/Other.JPG", "@/Other.JPG", Claim::Nothing, LeftAloneReason::Changed},
        // A start without identities is an older journal's, which named no storage tree.
        ForgedCase{"AStorageTreeInAStartWithoutIdentities", JournalEvent::Move, "@/Mine.JPG",
                   "%/2024/Old.JPG", "%/2024/Old.JPG", Claim::Nothing, LeftAloneReason::Outside,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal of an older version records no identity and no storage tree: what its run renamed in
// the session folder goes back on size and time as before; what it filed into a storage tree
// stays, as nothing tells that tree.
TEST_F(RetitleUndoTest, AnOlderJournalIsUndoneOnlyInsideTheSessionFolder) {
    const QMap<QString, QByteArray> before = allFiles();
    bench.run();
    const QString path = journal();
    QList<JournalEntry> entries = ReadJournal(path).entries;
    for (JournalEntry& entry : entries) {
        entry.device = entry.inode = entry.toDevice = 0;
        entry.folderDevice = entry.folderInode = 0;
        entry.storageTree.clear();
    }
    JournalWriter writer;
    ASSERT_TRUE(writer.create(path));
    ASSERT_TRUE(writer.write(entries));
    ASSERT_TRUE(writer.close());

    const UndoResult result = undo();

    QMap<QString, QByteArray> expected = before;
    expected.remove("IMG_2.JPG");
    expected.remove("IMG_2.xmp");
    expected.insert("storage/2024/Dunes.JPG", before.value("IMG_2.JPG"));
    expected.insert("storage/2024/Dunes.xmp", before.value("IMG_2.xmp"));
    EXPECT_EQ(allFiles(), expected);
    ASSERT_EQ(result.leftAlone.size(), 2);
    EXPECT_EQ(result.leftAlone[1].path, storage + "/2024/Dunes.JPG");
    EXPECT_EQ(result.leftAlone[1].reason, LeftAloneReason::Outside);
    EXPECT_EQ(result.leftAlone[0].reason, LeftAloneReason::WithPicture);
}

// The title file went with the session: the pictures are back, their rows are not, and the
// undo says so rather than claiming them back.
TEST_F(RetitleUndoTest, AnEndedSessionGetsThePicturesBackButNotTheirRows) {
    bench.run();
    ASSERT_TRUE(QFile::remove(bench.rows.titleFile().path()));

    const UndoResult result = undo();

    EXPECT_EQ(result.outcome, UndoResult::Outcome::Undone);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    EXPECT_FALSE(result.rowsRestored);
    EXPECT_TRUE(result.sessionGone);
    EXPECT_FALSE(QFileInfo::exists(bench.rows.titleFile().path())) << "no session is made again";
    ReportUndoProblems(result, bench.prompts);
    ASSERT_EQ(bench.prompts.questions().size(), 1);
    EXPECT_EQ(bench.prompts.questions()[0].kind, PromptKind::Information);
    EXPECT_EQ(bench.prompts.questions()[0].text,
              "The session of this folder was ended: the pictures are back under their old "
              "names, without their free texts, selection and subjects.");
}

} // namespace
