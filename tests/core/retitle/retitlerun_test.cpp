#include "core/io/durablefile.h"
#include "core/platform/filefacts.h"
#include "core/platform/safemove.h"
#include "core/retitle/retitlerun.h"
#include "core/shell/language.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/usersettings.h"
#include "support/filesizelimit.h"
#include "support/lockedfolder.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

using test::RetitleBench;

TEST(RetitleRunTest, AVoiceFileTravelsWithItsPictureAndTheRowStartsAfresh) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"});
    writeBytes(bench.at("IMG_1.JPG"), "picture 1");
    writeBytes(bench.at("IMG_1.wav"), "voice 1");
    writeBytes(bench.at("IMG_2.WAV"), "voice 2"); // found whatever its letter case
    ASSERT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
    writeBytes(bench.at("zelthumb/IMG_1.JPG"), "thumbnail 1");
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.title("IMG_2.JPG", "Dunes.JPG");

    const RetitleResult result = bench.run();

    EXPECT_TRUE(result.ran);
    EXPECT_EQ(
        bench.logLines(),
        QStringList(
            {bench.logLine("Succesfully renamed/moved: old: ", "IMG_1.JPG", "Beach.JPG"),
             bench.logLine("  Succesfully sync renamed/moved: old: ", "IMG_1.wav", "Beach.wav"),
             bench.logLine("Succesfully renamed/moved: old: ", "IMG_2.JPG", "Dunes.JPG"),
             bench.logLine("  Succesfully sync renamed/moved: old: ", "IMG_2.WAV", "Dunes.wav")}));
    EXPECT_EQ(bench.statusText(), "2 picture(s) successfully retitled, 2 file(s) synchronized");
    EXPECT_EQ(bench.statusColour(), StatusColour::Black);
    EXPECT_EQ(bench.prompts.errorSounds(), 0);
    EXPECT_EQ(bench.successSounds, 1);
    EXPECT_EQ(readBytes(bench.at("Beach.JPG")), "picture 1");
    EXPECT_EQ(readBytes(bench.at("Beach.wav")), "voice 1");
    EXPECT_EQ(readBytes(bench.at("Dunes.wav")), "voice 2");
    EXPECT_EQ(readBytes(bench.at("zelthumb/Beach.JPG")), "thumbnail 1");
    EXPECT_EQ(bench.learned, QStringList({"Beach", "Dunes"}));
    EXPECT_EQ(bench.moved, QStringList({"IMG_1.JPG > Beach.JPG", "IMG_2.JPG > Dunes.JPG"}));

    const PictureRow& row = bench.list().row(0);
    EXPECT_EQ(row.selection, SelectionMark::None);
    EXPECT_EQ(row.currentName, "Beach.JPG");
    EXPECT_EQ(row.freeText, "");
    EXPECT_EQ(row.prefix, "");
    EXPECT_EQ(row.suffix, "");
    const SGTitleRec rec = bench.stored(0);
    EXPECT_EQ(rec.STOld, "Beach.JPG");
    EXPECT_EQ(rec.STSelect, "");
    EXPECT_EQ(rec.STNew, "");
    EXPECT_EQ(rec.STError, "0");
    EXPECT_EQ(bench.list().row(2).currentName, "IMG_3.JPG");
    EXPECT_FALSE(result.refilled) << "renames in place keep the list as it is";
}

TEST(RetitleRunTest, SideFilesOfTheWholeNameAndRawFilesFollowIntoTheStorageTree) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    writeBytes(bench.at("IMG_1.JPG.xmp"), "edits of the JPEG");
    writeBytes(bench.at("IMG_1.xmp"), "edits of the pair");
    writeBytes(bench.at("IMG_1.CR2"), "raw");
    writeBytes(bench.at("IMG_2.JPG.dop"), "not listed");
    const QString storage = bench.dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    bench.storageTree = storage;
    // The raw file of a JPEG follows it without being listed.
    bench.extensions = {"wav", "mov", "xmp"};
    bench.settings.session().usePSM = true;
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG", storage);
    bench.title("IMG_2.JPG", "Dunes.JPG", storage);

    bench.run();

    EXPECT_EQ(bench.statusText(), "2 picture(s) successfully retitled and moved, 3 file(s) "
                                  "synchronized");
    EXPECT_EQ(readBytes(storage + "/Beach.JPG.xmp"), "edits of the JPEG");
    EXPECT_EQ(readBytes(storage + "/Beach.xmp"), "edits of the pair");
    EXPECT_EQ(readBytes(storage + "/Beach.cr2"), "raw");
    EXPECT_EQ(readBytes(bench.at("IMG_2.JPG.dop")), "not listed");
    EXPECT_EQ(QDir(bench.folder).entryList(QDir::Files),
              QStringList({"IMG_2.JPG.dop", "TessSessionSet.dat", "TessSGTitle2.dat"}));
}

TEST(RetitleRunTest, ASideFileOfTheWholeNameThatCannotFollowTakesThePictureBack) {
    RetitleBench bench({"IMG_1.JPG"});
    writeBytes(bench.at("IMG_1.JPG"), "picture");
    writeBytes(bench.at("IMG_1.JPG.xmp"), "edits");
    // Takes the name the side file would need. The picture goes first and succeeds, so the
    // obstacle is met when the picture has already moved.
    writeBytes(bench.at("Beach.JPG.xmp"), "another picture's edits");
    bench.extensions = {"xmp"};
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG");

    bench.run();

    EXPECT_EQ(
        bench.logLines(),
        QStringList(
            {bench.logLine("Succesfully renamed/moved: old: ", "IMG_1.JPG", "Beach.JPG"),
             bench.logLine("  Rename/move sync failed: old: ", "IMG_1.JPG.xmp", "Beach.JPG.xmp"),
             "  Rollback", bench.logLine("Succesful rollback: ", "Beach.JPG", "IMG_1.JPG")}));
    // Three different contents, so a file that was replaced or swapped would show.
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "picture");
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG.xmp")), "edits");
    EXPECT_EQ(readBytes(bench.at("Beach.JPG.xmp")), "another picture's edits");
}

TEST(RetitleRunTest, ANameTakenSinceTheTestIsNeverReplaced) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"});
    for (const char* name : {"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"})
        writeBytes(bench.at(name), QByteArray("picture ") + name);
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.select("IMG_3.JPG", "Sea");
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.title("IMG_2.JPG", "Dunes.JPG");
    bench.title("IMG_3.JPG", "Sea.JPG");
    // One name is taken before the run starts, another while it runs.
    writeBytes(bench.at("Beach.JPG"), "someone else's beach");
    bench.prompts.setYieldHook([&] {
        if (!QFileInfo::exists(bench.at("Dunes.JPG")))
            writeBytes(bench.at("Dunes.JPG"), "someone else's dunes");
    });

    const RetitleResult result = bench.run();

    EXPECT_EQ(readBytes(bench.at("Beach.JPG")), "someone else's beach");
    EXPECT_EQ(readBytes(bench.at("Dunes.JPG")), "someone else's dunes");
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "picture IMG_1.JPG");
    EXPECT_EQ(readBytes(bench.at("IMG_2.JPG")), "picture IMG_2.JPG");
    EXPECT_EQ(readBytes(bench.at("Sea.JPG")), "picture IMG_3.JPG");
    EXPECT_EQ(
        bench.logLines(),
        QStringList({bench.logLine("Rename/move failed: old: ", "IMG_1.JPG", "Beach.JPG"),
                     bench.logLine("Rename/move failed: old: ", "IMG_2.JPG", "Dunes.JPG"),
                     bench.logLine("Succesfully renamed/moved: old: ", "IMG_3.JPG", "Sea.JPG")}));
    EXPECT_EQ(bench.statusText(), "1 picture(s) successfully retitled, 2 failure(s) occurred "
                                  "(first failure: File exists)");
    EXPECT_EQ(bench.statusColour(), StatusColour::Red);
    EXPECT_EQ(bench.prompts.errorSounds(), 1);
    EXPECT_EQ(bench.successSounds, 0);
    EXPECT_EQ(result.counts.renameFailures, 2);
    // A failed picture keeps its row, so the user can try again.
    EXPECT_EQ(bench.list().row(0).selection, SelectionMark::Selected);
    EXPECT_EQ(bench.list().row(0).freeText, "Beach");
    EXPECT_EQ(bench.list().row(0).currentName, "IMG_1.JPG");
}

TEST(RetitleRunTest, ASyncFileThatCannotFollowTakesThePictureBack) {
    RetitleBench bench({"IMG_1.JPG"});
    writeBytes(bench.at("IMG_1.JPG"), "picture");
    writeBytes(bench.at("IMG_1.wav"), "voice");
    writeBytes(bench.at("IMG_1.xmp"), "sidecar");
    writeBytes(bench.at("Beach.xmp"), "another sidecar");
    ASSERT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
    writeBytes(bench.at("zelthumb/IMG_1.JPG"), "thumbnail");
    bench.extensions = {"wav", "mov", "xmp"};
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG");

    const RetitleResult result = bench.run();

    EXPECT_EQ(
        bench.logLines(),
        QStringList(
            {bench.logLine("Succesfully renamed/moved: old: ", "IMG_1.JPG", "Beach.JPG"),
             bench.logLine("  Succesfully sync renamed/moved: old: ", "IMG_1.wav", "Beach.wav"),
             bench.logLine("  Rename/move sync failed: old: ", "IMG_1.xmp", "Beach.xmp"),
             "  Rollback", bench.logLine("Succesful rollback: ", "Beach.JPG", "IMG_1.JPG"),
             bench.logLine("  Succesful sync rollback: ", "Beach.wav", "IMG_1.wav")}));
    EXPECT_EQ(bench.statusText(), "0 picture(s) successfully retitled, 1 failure(s) occurred "
                                  "(first failure: File exists)");
    EXPECT_EQ(result.counts.syncRenamed, 0);
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "picture");
    EXPECT_EQ(readBytes(bench.at("IMG_1.wav")), "voice");
    EXPECT_EQ(readBytes(bench.at("IMG_1.xmp")), "sidecar");
    EXPECT_EQ(readBytes(bench.at("Beach.xmp")), "another sidecar");
    EXPECT_EQ(readBytes(bench.at("zelthumb/IMG_1.JPG")), "thumbnail");
    EXPECT_FALSE(QFileInfo::exists(bench.at("Beach.JPG")));
    EXPECT_FALSE(QFileInfo::exists(bench.at("Beach.wav")));
    EXPECT_EQ(bench.list().row(0).selection, SelectionMark::Selected);
}

TEST(RetitleRunTest, APictureThatCannotGoBackLeavesItsSyncFilesWhereTheyAre) {
    RetitleBench bench({"IMG_1.JPG"});
    writeBytes(bench.at("IMG_1.JPG"), "picture");
    writeBytes(bench.at("IMG_1.wav"), "voice");
    writeBytes(bench.at("IMG_1.xmp"), "sidecar");
    writeBytes(bench.at("Beach.xmp"), "another sidecar");
    bench.extensions = {"wav", "xmp"};
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG");
    // Another program takes the old name while the picture is away.
    const auto mover = [&](const QString& from, const QString& to, QString* error,
                           const MoveWatch& watch) {
        if (to == bench.at("IMG_1.JPG"))
            writeBytes(to, "newcomer");
        return moveNoReplace(from, to, error, watch);
    };

    bench.run(mover);

    EXPECT_EQ(
        bench.logLines(),
        QStringList(
            {bench.logLine("Succesfully renamed/moved: old: ", "IMG_1.JPG", "Beach.JPG"),
             bench.logLine("  Succesfully sync renamed/moved: old: ", "IMG_1.wav", "Beach.wav"),
             bench.logLine("  Rename/move sync failed: old: ", "IMG_1.xmp", "Beach.xmp"),
             "  Rollback", bench.logLine("Rollback failed: ", "Beach.JPG", "IMG_1.JPG"),
             "Rollback terminated.. (there will be no attempt to rollback files "
             "with extensions to synchronize)"}));
    EXPECT_EQ(readBytes(bench.at("Beach.JPG")), "picture");
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "newcomer");
    EXPECT_EQ(readBytes(bench.at("Beach.wav")), "voice");
    EXPECT_EQ(bench.statusText(), "0 picture(s) successfully retitled, 1 failure(s) occurred "
                                  "(first failure: File exists)");
    // The row names the picture where it really is, still selected with its free text.
    EXPECT_EQ(bench.list().row(0).currentName, "Beach.JPG");
    EXPECT_EQ(bench.stored(0).STOld, "Beach.JPG");
    EXPECT_EQ(bench.list().row(0).freeText, "Beach");
    EXPECT_TRUE(bench.list().row(0).isSelected());
}

TEST(RetitleRunTest, ARefillThatCannotReadTheTitleFileKeepsTheRowsAndSaysSo) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    const QString storage = bench.dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    bench.storageTree = storage;
    bench.settings.session().usePSM = true; // a run that moves pictures refills the list
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG", storage);
    const QString titleFile = bench.rows.titleFile().path();
    // Something takes the title file's place during the run.
    const auto mover = [&](const QString& from, const QString& to, QString* error,
                           const MoveWatch& watch) {
        QFile::remove(titleFile);
        QDir().mkdir(titleFile);
        return moveNoReplace(from, to, error, watch);
    };

    const RetitleResult result = bench.run(mover);

    EXPECT_FALSE(result.refilled);
    ASSERT_EQ(bench.rows.count(), 2) << "the rows stay as the grid shows them";
    EXPECT_EQ(bench.list().row(0).currentName, "Beach.JPG");
    EXPECT_EQ(bench.list().row(1).currentName, "IMG_2.JPG");
    ASSERT_FALSE(bench.prompts.questions().isEmpty());
    EXPECT_TRUE(bench.prompts.questions().last().text.startsWith("Error updating " + titleFile));
}

class TitleWithSeparator : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleWithSeparator, IsRefusedNeverAMoveIntoAnotherFolder) {
    RetitleBench bench({"IMG_1.JPG"});
    ASSERT_TRUE(QDir(bench.folder).mkdir("sub"));
    bench.select("IMG_1.JPG", "Beach");
    const QString title = QString::fromUtf8(GetParam());
    bench.title("IMG_1.JPG", title);

    const RetitleResult result = bench.run();

    EXPECT_EQ(result.counts.renameFailures, 1);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    EXPECT_TRUE(QDir(bench.folder + "/sub").isEmpty());
    // A backslash is doubled in the log, as every escape there starts with one.
    EXPECT_EQ(bench.logLines(),
              QStringList({"Rename/move failed: old: " + bench.at("IMG_1.JPG") +
                           ", new: " + QDir(bench.folder).filePath(title).replace("\\", "\\\\")}));
    EXPECT_EQ(result.counts.firstFailure, "the new title is not a plain file name");
    EXPECT_TRUE(bench.moved.isEmpty());
}

// Both kinds of slash, the parent folder and an empty title: none of them is the name of a file in
// the folder.
INSTANTIATE_TEST_SUITE_P(Titles, TitleWithSeparator,
                         ::testing::Values("sub/Beach.JPG", "sub\\Beach.JPG", "..", ""));

// What takes a picture's place between Test and Preview and the run: the run moves only regular
// files, so it neither takes a folder's contents along nor moves a link or a special file.
struct NotAPictureCase {
    const char* name;
    std::function<void(const QString& path, const QString& outside)> replace;
};

class NotAPicture : public ::testing::TestWithParam<NotAPictureCase> {};

TEST_P(NotAPicture, FailsThePictureAndIsNamed) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    writeBytes(bench.at("IMG_1.wav"), "voice");
    const QString outside = bench.dir.filePath("elsewhere.jpg");
    writeBytes(outside, "another file");
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.title("IMG_2.JPG", "Dunes.JPG");
    ASSERT_TRUE(QFile::remove(bench.at("IMG_1.JPG")));
    GetParam().replace(bench.at("IMG_1.JPG"), outside);

    const RetitleResult result = bench.run();

    EXPECT_EQ(result.counts.renamed, 1);
    EXPECT_EQ(result.counts.renameFailures, 1);
    EXPECT_TRUE(IsOtherThanRegularFile(bench.at("IMG_1.JPG"))) << "it stays where it was";
    EXPECT_FALSE(QFileInfo::exists(bench.at("Beach.JPG")) ||
                 QFileInfo(bench.at("Beach.JPG")).isSymLink());
    EXPECT_EQ(readBytes(bench.at("IMG_1.wav")), "voice");
    EXPECT_EQ(readBytes(outside), "another file");
    EXPECT_TRUE(QFileInfo::exists(bench.at("Dunes.JPG")));
    EXPECT_EQ(bench.logLines().first(), "Rename/move failed: old: " + bench.at("IMG_1.JPG") +
                                            ", new: " + bench.at("Beach.JPG"));
    ASSERT_EQ(bench.prompts.questions().size(), 1);
    EXPECT_EQ(bench.prompts.questions().first().kind, PromptKind::Warning);
    EXPECT_EQ(bench.prompts.questions().first().text,
              "These are no longer plain files: a folder, a link or a special file took their "
              "place after Test and Preview. They were left as they are:\r\n" +
                  bench.at("IMG_1.JPG"));
    EXPECT_EQ(bench.list().row(0).freeText, "Beach") << "the picture keeps its row";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAPicture,
    ::testing::Values(NotAPictureCase{"Folder",
                                      [](const QString& path, const QString&) {
                                          ASSERT_TRUE(QDir().mkpath(path));
                                          writeBytes(path + "/inside.jpg", "inside");
                                      }},
                      NotAPictureCase{"Link",
                                      [](const QString& path, const QString& outside) {
                                          ASSERT_TRUE(QFile::link(outside, path));
                                      }},
                      NotAPictureCase{
                          "Fifo",
                          [](const QString& path, const QString&) {
                              ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves into a storage folder that cannot take the picture.
enum class Block {
    Locked,   // a folder the system does not let anyone write
    ReadOnly, // a folder read-only by its mode bits, which bind the superuser too
    File,     // a file where the folder belongs
};

struct BlockedFolderCase {
    const char* name;
    Block block;
    int reason; // the system's error; for a locked folder the superuser's (a read-only mount)
};

class BlockedStorageFolder : public ::testing::TestWithParam<BlockedFolderCase> {};

TEST_P(BlockedStorageFolder, KeepsThePictureAndItsVoiceFileAtHome) {
    RetitleBench bench({"IMG_1.JPG"});
    writeBytes(bench.at("IMG_1.JPG"), "picture");
    writeBytes(bench.at("IMG_1.wav"), "voice");
    const QString storage = bench.dir.filePath("storage/2024-03-15");
    bench.storageTree = bench.dir.filePath("storage");
    std::optional<test::LockedFolder> locked;
    if (GetParam().block != Block::File) {
        ASSERT_TRUE(QDir().mkpath(storage));
        locked.emplace(storage, GetParam().block == Block::Locked
                                    ? test::LockedFolder::By::System
                                    : test::LockedFolder::By::ModeBits);
        ASSERT_TRUE(locked->locked()) << locked->error().toStdString();
    } else {
        ASSERT_TRUE(QDir().mkpath(bench.dir.filePath("storage")));
        writeBytes(storage, "a file where the folder belongs");
    }
    bench.settings.session().usePSM = true;
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG", storage);

    const RetitleResult result = bench.run();

    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "picture");
    EXPECT_EQ(readBytes(bench.at("IMG_1.wav")), "voice");
    const int reason =
        GetParam().block == Block::Locked && ::geteuid() != 0 ? EACCES : GetParam().reason;
    EXPECT_EQ(bench.statusText(),
              "0 picture(s) successfully retitled/moved, 1 failure(s) occurred (first failure: " +
                  qt_error_string(reason) + ")");
    EXPECT_EQ(bench.logLines(), QStringList({"Rename/move failed: old: " + bench.at("IMG_1.JPG") +
                                             ", new: " + storage + "/Beach.JPG"}));
    EXPECT_TRUE(result.refilled);
    EXPECT_FALSE(result.noPictureLeft);
    EXPECT_EQ(bench.list().row(0).freeText, "Beach") << "the refill keeps the stored row";
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedStorageFolder,
                         ::testing::Values(BlockedFolderCase{"Locked", Block::Locked, EROFS},
                                           BlockedFolderCase{"ReadOnly", Block::ReadOnly, EACCES},
                                           BlockedFolderCase{"FolderIsAFile", Block::File,
                                                             ENOTDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

// The storage tree's disk fills after the first picture; the summary names the cause, not only
// the count, and a later failure of another kind does not take its place.
TEST(RetitleRunTest, TheSummaryGivesTheReasonOfTheFirstFailure) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"});
    const QString storage = bench.dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    bench.storageTree = storage;
    bench.settings.session().usePSM = true;
    for (const char* name : {"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"}) {
        bench.select(name, "Beach");
        bench.title(name, QString(name).replace("IMG", "Beach"), storage);
    }
    int moves = 0;
    const auto fillingUp = [&](const QString& from, const QString& to, QString* error,
                               const MoveWatch& watch) {
        if (++moves == 1)
            return moveNoReplace(from, to, error, watch);
        *error = qt_error_string(moves == 2 ? ENOSPC : EIO);
        return false;
    };

    const RetitleResult result = bench.run(fillingUp);

    EXPECT_EQ(result.counts.renamed, 1);
    EXPECT_EQ(result.counts.firstFailure, qt_error_string(ENOSPC));
    EXPECT_EQ(bench.statusText(),
              "1 picture(s) successfully retitled/moved, 2 failure(s) occurred (first failure: " +
                  qt_error_string(ENOSPC) + ")");
}

TEST(RetitleRunTest, MovingEveryPictureAwayLeavesNoPictureAndRefillsTheList) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    writeBytes(bench.at("IMG_2.mov"), "movie");
    ASSERT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
    writeBytes(bench.at("zelthumb/IMG_1.JPG"), "thumbnail");
    const QString storage = bench.dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(storage));
    bench.storageTree = storage;
    ASSERT_TRUE(
        CreateStorageFolders(storage, {storage + "/Beach", storage + "/2024/03"}, bench.prompts));
    bench.settings.session().usePSM = true;
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG", storage + "/Beach");
    bench.title("IMG_2.JPG", "Dunes.JPG", storage + "/2024/03");

    const RetitleResult result = bench.run();

    EXPECT_EQ(bench.statusText(), "2 picture(s) successfully retitled and moved, 1 file(s) "
                                  "synchronized");
    EXPECT_TRUE(QFileInfo::exists(storage + "/Beach/Beach.JPG"));
    EXPECT_TRUE(QFileInfo::exists(storage + "/Beach/zelthumb/Beach.JPG"));
    EXPECT_EQ(readBytes(storage + "/2024/03/Dunes.mov"), "movie");
    EXPECT_FALSE(QFileInfo::exists(bench.at("zelthumb"))) << "an emptied zelthumb goes";
    EXPECT_TRUE(result.refilled);
    EXPECT_TRUE(result.noPictureLeft);
    EXPECT_TRUE(bench.list().isEmpty());
}

// Deletions send their files to a trash of the test's own.
class RetitleDeletionTest : public ::testing::Test {
protected:
    // Keeps the old values and then points the home and data folders into the bench's own
    // temporary folder, where the freedesktop trash is looked up under XDG_DATA_HOME. This has to
    // happen before a run, or the files would land in the trash of whoever runs the tests.
    void SetUp() override {
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(bench.dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(trashParent));
        writeBytes(bench.at("IMG_1.JPG"), "picture");
        writeBytes(bench.at("IMG_1.WAV"), "voice");
        ASSERT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
        writeBytes(bench.at("zelthumb/IMG_1.JPG"), "thumbnail");
        bench.markForDeletion("IMG_1.JPG");
        // Given to the picture that is not deleted, to see whether its text survives the refill.
        bench.setFreeText(bench.rowOf("IMG_2.JPG"), "Dunes");
    }
    // The environment belongs to the whole process, so tests that run later would otherwise see
    // the redirected folders.
    void TearDown() override {
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    }

    // Has to stay before trashParent, whose initial value is taken from this member's folder;
    // members are initialized in the order of their declaration.
    RetitleBench bench{{"IMG_1.JPG", "IMG_2.JPG"}};
    QString trashParent = bench.dir.filePath("share");
    QByteArray savedHome;
    QByteArray savedData;
};

TEST_F(RetitleDeletionTest, APictureMarkedForDeletionGoesToTheTrashWithItsFiles) {
    const RetitleResult result = bench.run();

    EXPECT_EQ(bench.logLines(),
              QStringList({"Succesfully deleted: " + bench.at("IMG_1.JPG"),
                           "  Succesfully sync deleted: " + bench.at("IMG_1.WAV")}));
    EXPECT_EQ(bench.statusText(), "0 picture(s) successfully retitled (Delete information...)");
    // Counts one picture and one synchronized file. The thumbnail goes along without being
    // mentioned.
    EXPECT_EQ(result.deleteInformation,
              "1 picture(s) succesfully deleted\r\n1 synchronized file(s) deleted");
    const QDir trash(trashParent + "/Trash");
    const QStringList trashed = QDir(trash.filePath("files")).entryList(QDir::Files, QDir::Name);
    // Picture, voice file and thumbnail. The thumbnail has the same file name as the picture, so
    // one of the two lies in the trash under another name; the next check shows that the picture
    // kept its own.
    EXPECT_EQ(trashed.size(), 3) << trashed.join(", ").toStdString();
    EXPECT_EQ(readBytes(trash.filePath("files/IMG_1.JPG")), "picture");
    EXPECT_EQ(readBytes(trash.filePath("files/IMG_1.WAV")), "voice");
    // The trash keeps a record for each file, which a desktop needs to restore it.
    EXPECT_EQ(QDir(trash.filePath("info")).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    EXPECT_FALSE(QFileInfo::exists(bench.at("zelthumb")));
    // The list is filled anew from the folder, keeping the other picture's row.
    EXPECT_TRUE(result.refilled);
    ASSERT_EQ(bench.list().count(), 1);
    EXPECT_EQ(bench.list().row(0).currentName, "IMG_2.JPG");
    EXPECT_EQ(bench.list().row(0).freeText, "Dunes");
}

TEST_F(RetitleDeletionTest, ASideFileOfTheWholeNameAndTheRawFileGoWithTheirPicture) {
    writeBytes(bench.at("IMG_1.JPG.xmp"), "edits");
    writeBytes(bench.at("IMG_2.JPG.xmp"), "edits of the picture that stays");
    writeBytes(bench.at("IMG_1.NEF"), "raw");
    bench.extensions = {"wav", "xmp"};

    bench.run();

    EXPECT_EQ(bench.logLines(),
              QStringList({"Succesfully deleted: " + bench.at("IMG_1.JPG"),
                           "  Succesfully sync deleted: " + bench.at("IMG_1.WAV"),
                           "  Succesfully sync deleted: " + bench.at("IMG_1.JPG.xmp"),
                           "  Succesfully sync deleted: " + bench.at("IMG_1.NEF")}));
    EXPECT_EQ(readBytes(trashParent + "/Trash/files/IMG_1.JPG.xmp"), "edits");
    EXPECT_EQ(readBytes(trashParent + "/Trash/files/IMG_1.NEF"), "raw");
    EXPECT_EQ(readBytes(bench.at("IMG_2.JPG.xmp")), "edits of the picture that stays");
}

TEST_F(RetitleDeletionTest, FilesOfAPictureThatStaysAreKept) {
    // "A.wav" is no file of "a.jpg"; "IMG_7.WAV" belongs as much to "IMG_7.TIF", which stays.
    RetitleBench other({"a.jpg", "A.jpg", "IMG_7.JPG", "IMG_7.TIF"});
    // The extension is matched whatever its case, the name before it exactly: a.MOV goes with
    // a.jpg, A.wav does not. The scene needs a file system that tells a.jpg from A.jpg.
    for (const char* name : {"A.wav", "IMG_7.WAV", "a.MOV"})
        writeBytes(other.at(name), name);
    other.markForDeletion("a.jpg");
    other.markForDeletion("IMG_7.JPG");

    other.run();

    EXPECT_EQ(other.logLines(), QStringList({"Succesfully deleted: " + other.at("a.jpg"),
                                             "  Succesfully sync deleted: " + other.at("a.MOV"),
                                             "Succesfully deleted: " + other.at("IMG_7.JPG")}));
    EXPECT_EQ(readBytes(other.at("A.wav")), "A.wav");
    EXPECT_EQ(readBytes(other.at("IMG_7.WAV")), "IMG_7.WAV");
}

TEST_F(RetitleDeletionTest, APictureThatCannotGoToTheTrashStaysMarked) {
    ASSERT_TRUE(QDir().mkpath(trashParent));
    // With a file in its place the trash folder cannot be made, so the deletion has nowhere to go.
    writeBytes(trashParent + "/Trash", "a file where the trash folder belongs");

    const RetitleResult result = bench.run();

    // The voice file is not tried once its picture has failed, so the two stay together.
    EXPECT_EQ(bench.logLines(), QStringList({"Error occured deleting: " + bench.at("IMG_1.JPG")}));
    EXPECT_EQ(result.deleteInformation,
              "0 picture(s) succesfully deleted\r\n1 file(s) could not be deleted");
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG")), "picture");
    // Nothing left the folder, so the list keeps its rows and the mark is there for another try.
    EXPECT_FALSE(result.refilled);
    EXPECT_TRUE(bench.list().row(0).markedForDeletion);
    EXPECT_EQ(bench.list().row(0).selection, SelectionMark::Selected);
}

TEST_F(RetitleDeletionTest, AFolderInThePlaceOfAPictureToDeleteStays) {
    ASSERT_TRUE(QFile::remove(bench.at("IMG_1.JPG")));
    ASSERT_TRUE(QDir().mkpath(bench.at("IMG_1.JPG")));
    writeBytes(bench.at("IMG_1.JPG/inside.jpg"), "inside");

    const RetitleResult result = bench.run();

    EXPECT_EQ(result.counts.deleteFailures, 1);
    EXPECT_EQ(readBytes(bench.at("IMG_1.JPG/inside.jpg")), "inside");
    EXPECT_FALSE(QFileInfo::exists(trashParent + "/Trash/files/IMG_1.JPG"));
    EXPECT_EQ(bench.logLines(), QStringList({"Error occured deleting: " + bench.at("IMG_1.JPG")}));
    ASSERT_EQ(bench.prompts.questions().size(), 1);
    EXPECT_TRUE(bench.prompts.questions().first().text.endsWith("\r\n" + bench.at("IMG_1.JPG")));
}

struct CounterCase {
    const char* name;
    bool useCounter;
    bool reset;
    // The counter start expected in the settings file after the run.
    qint32 savedStart;
};

class CounterAfterRun : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterAfterRun, ContinuesFromTheNextNumberOrStartsAgain) {
    const CounterCase& c = GetParam();
    RetitleBench bench({"IMG_1.JPG"});
    // The start before the run is 7, the number used in the title below. A test that ends with 7
    // again shows that the run left it alone.
    ASSERT_TRUE(bench.settings.UpdateFSession_Counter_Attr(7, c.reset));
    bench.settings.session().useCounter = c.useCounter;
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach_007.JPG");
    bench.nextCounter = 8;

    bench.run();

    // Read through a new object, so the value comes from the file and not from the settings the
    // run worked with.
    SessionSettings reread(bench.data + "/TessSessionSet.dat");
    ASSERT_TRUE(reread.InitFSession({}));
    EXPECT_EQ(reread.counterStart(), c.savedStart);
    EXPECT_EQ(reread.resetCounter(), c.reset);
}

// With the counter in use the start moves on to 8, or to 1 when it is to be reset. When it is not
// in use the 7 stays, although 8 was handed over.
INSTANTIATE_TEST_SUITE_P(Cases, CounterAfterRun,
                         ::testing::Values(CounterCase{"NextNumber", true, false, 8},
                                           CounterCase{"Reset", true, true, 1},
                                           CounterCase{"NotInUse", false, false, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RetitleRunTest, TheRunningTotalGrowsByTheRenamedPictures) {
    RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
    bench.user.record().totalRetitled = 40;
    // Stored before the run, so that the 42 read back is the sum of these 40 and the two pictures
    // renamed now.
    ASSERT_TRUE(bench.user.UpdateFPSM());
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.title("IMG_2.JPG", "Dunes.JPG");

    bench.run();

    UserSettings reread(bench.user.userPath(), bench.user.overallPath());
    ASSERT_TRUE(reread.InitFOVerall());
    ASSERT_TRUE(reread.InitFPSM({}));
    EXPECT_EQ(reread.record().totalRetitled, 42);
}

// A folder the run must write in is a file.
struct UnwritableCase {
    const char* name;
    // A function and not a path, because the temporary folder is not known until the bench exists.
    std::function<QString(const RetitleBench&)> blocked; // the folder that cannot be made
};

class UnwritableRecord : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableRecord, WithoutALogOrJournalNothingIsTouched) {
    RetitleBench bench({"IMG_1.JPG"});
    const QString blocked = GetParam().blocked(bench);
    // Makes the parent, so that writing the blocking file cannot fail for want of a folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(blocked).path()));
    writeBytes(blocked, "a file where a folder belongs");
    bench.select("IMG_1.JPG", "Beach");
    bench.title("IMG_1.JPG", "Beach.JPG");

    const RetitleResult result = bench.run();

    // The run must give up before the first move: what it cannot record it could not undo later.
    // The user gets one error message.
    EXPECT_FALSE(result.ran);
    EXPECT_TRUE(QFileInfo::exists(bench.at("IMG_1.JPG")));
    ASSERT_EQ(bench.prompts.questions().size(), 1);
    EXPECT_EQ(bench.prompts.questions().at(0).kind, PromptKind::Error);
}

// Two obstacles: the folder of the logs itself, and the journal folder that belongs to it. In the
// second case the logs folder exists, and the run still may not start.
INSTANTIATE_TEST_SUITE_P(Cases, UnwritableRecord,
                         ::testing::Values(UnwritableCase{"Log",
                                                          [](const RetitleBench& bench) {
                                                              return bench.logs;
                                                          }},
                                           UnwritableCase{"Journal",
                                                          [](const RetitleBench& bench) {
                                                              return RetitleJournal::FolderIn(
                                                                  bench.logs);
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fills while the run goes on: the picture whose journal entry the disk refuses stays
// where it is, and so does every picture after it; the user is told which file could not be
// written and why.
TEST(RetitleRunTest, ADiskThatFillsStopsTheRunAtThePictureItCannotJournal) {
    const struct {
        const char* name;
        int fullAfter;     // journal writes before the disk is full
        QStringList names; // of the pictures after the run
        int failures;
        bool logRefused;
    } cases[] = {
        {"after the first picture", 2, {"Beach.JPG", "IMG_2.JPG"}, 1, false},
        {"before the first picture", 1, {"IMG_1.JPG", "IMG_2.JPG"}, 2, true},
    };
    for (const auto& c : cases) {
        RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG"});
        bench.select("IMG_1.JPG", "Beach");
        bench.select("IMG_2.JPG", "Dunes");
        bench.title("IMG_1.JPG", "Beach.JPG");
        bench.title("IMG_2.JPG", "Dunes.JPG");
        const QString log = bench.logs + "/" + RetitleLog::LogFileName(bench.start, bench.folder);
        const QString journal = RetitleJournal::PathForLog(log);
        std::optional<test::FileSizeLimit> full;
        int written = 0;
        bench.hooks.journaled = [&] {
            if (++written == c.fullAfter)
                full.emplace(c.fullAfter == 1 ? 0 : QFileInfo(journal).size());
        };

        const RetitleResult result = bench.run();
        full.reset();

        EXPECT_TRUE(result.ran) << c.name;
        EXPECT_EQ(result.counts.renameFailures, c.failures) << c.name;
        for (const QString& name : c.names)
            EXPECT_TRUE(QFileInfo::exists(bench.at(name))) << c.name << " " << name.toStdString();
        QStringList asked;
        for (const auto& question : bench.prompts.questions())
            asked.append(question.text);
        const QString refused = "\r\n" + systemErrorText(EFBIG);
        EXPECT_TRUE(asked.contains(QDir::toNativeSeparators(journal) + refused)) << c.name;
        EXPECT_EQ(asked.contains(QDir::toNativeSeparators(log) + refused), c.logRefused) << c.name;
    }
}

TEST(CreateStorageFoldersTest, MakesEveryMissingLevelAndStopsAtTheFirstFailure) {
    QTemporaryDir dir;
    test::FakePrompts prompts;
    writeBytes(dir.filePath("file"), "not a folder");

    EXPECT_FALSE(CreateStorageFolders(
        dir.path(), {dir.filePath("a/b/c"), dir.filePath("file/d"), dir.filePath("e")}, prompts));

    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("e")));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).kind, PromptKind::Error);
    // The file in the way of "file/d" is named: no folder can be made where it is.
    EXPECT_EQ(prompts.questions().at(0).text,
              "Could not create folder " + dir.filePath("file") +
                  "\r\nMedium not writable or you do not have the proper authorization\r\nFiles "
                  "can not be renamed and moved! Procedure termninated");
}

TEST(CreateStorageFoldersTest, AMainFolderThatIsGoneIsNeverMadeAgain) {
    QTemporaryDir dir;
    test::FakePrompts prompts;
    // Its parent does not exist either, as with a drive that is not connected.
    const QString unplugged = dir.filePath("drive/Pictures");

    EXPECT_FALSE(CreateStorageFolders(unplugged, {unplugged + "/2024/2024-03-15"}, prompts));

    // Even the level above must not appear. Otherwise the pictures would go to a folder on the
    // wrong disk, under the path where the drive belongs.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("drive")));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().at(0).text,
              "Your main picture storage folder '" + unplugged + "' does not exist anymore.");
    // With nothing to make, the missing main folder does not matter: the call succeeds and the
    // number of questions stays at one.
    EXPECT_TRUE(CreateStorageFolders(unplugged, {}, prompts)) << "nothing to make, nothing asked";
    EXPECT_EQ(prompts.questions().size(), 1);
}

struct SummaryCase {
    RetitleCounts counts;
    bool storageOn;
    const char* summary;
    // Empty when the run neither deleted a picture nor failed to.
    const char* deleteInformation;
};

class Summaries : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(Summaries, WordForWord) {
    const SummaryCase& c = GetParam();
    EXPECT_EQ(RetitleSummary(c.counts, c.storageOn), QString::fromUtf8(c.summary));
    EXPECT_EQ(DeleteInformation(c.counts), QString::fromUtf8(c.deleteInformation));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Summaries,
    ::testing::Values(
        SummaryCase{{.renamed = 3}, true, "3 picture(s) successfully retitled and moved", ""},
        SummaryCase{{.renamed = 3}, false, "3 picture(s) successfully retitled", ""},
        SummaryCase{{.renamed = 2, .renameFailures = 1},
                    true,
                    "2 picture(s) successfully retitled/moved, 1 failure(s) occurred",
                    ""},
        SummaryCase{{.renamed = 2, .renameFailures = 1, .syncRenamed = 4},
                    false,
                    "2 picture(s) successfully retitled, 1 failure(s) occurred, 4 file(s) "
                    "synchronized",
                    ""},
        SummaryCase{{.renamed = 3, .leftOut = 2},
                    false,
                    "3 picture(s) successfully retitled, 2 duplicate(s) left where they are",
                    ""},
        SummaryCase{{.deleted = 2, .deleteFailures = 1, .syncDeleted = 3},
                    false,
                    "0 picture(s) successfully retitled (Delete information...)",
                    "2 picture(s) succesfully deleted\r\n1 file(s) could not be deleted\r\n3 "
                    "synchronized file(s) deleted"}));

TEST(SummaryTest, InDutch) {
    // The language holds for the whole program. Both texts are made first and English is set again
    // before anything is compared, so the tests that follow find it as they expect.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    const RetitleCounts counts{.renamed = 2, .renameFailures = 1, .syncRenamed = 4, .deleted = 1};
    const QString summary = RetitleSummary(counts, true);
    const QString information = DeleteInformation(counts);
    setCurrentLanguage(Language::english());

    EXPECT_EQ(summary, "2 afbeelding(en) met succes hernoemd/verplaatst, 1 fout(en) opgetreden, 4 "
                       "bestand(en) gesynchroniseerd (Verwijderinformatie...)");
    EXPECT_EQ(information, "1 afbeelding(en) met succes verwijderd");
}

} // namespace
