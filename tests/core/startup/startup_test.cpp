#include "core/io/recordfile.h"
#include "core/startup/sessiontitlefile.h"
#include "core/startup/startup.h"
#include "core/startup/usersettingsrec.h"
#include "core/subjects/picprefixrec.h"
#include "core/subjects/subjectsrec.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Fixed, so the expected English texts do not depend on the locale of the machine that runs the
// tests.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeDataFolder(data);
        test::makePictureFolder(pictures, {"a.jpg", "B.png"});
    }

    // The default screen is well above the 1024x600 minimum, so a test that gives no screen of its
    // own can not fail on the size check.
    bool initApplication(Startup::ScreenFacts screen = {1280, 1024, false}) {
        return startup.InitApplication(data, screen, kEnglish);
    }

    // Members are initialised in the order they are declared: both paths are made from dir, and
    // startup takes prompts and system, so these have to stay above their users.
    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    test::FakePrompts prompts;
    test::FakeSystem system;
    Startup startup{prompts, system};
};

} // namespace

TEST_F(StartupTest, FirstStartCreatesThePerUserFilesAndTheSession) {
    ASSERT_TRUE(initApplication()) << startup.startupError().toStdString();
    for (const char* folder : {"OnLine", "Logs", "Private"})
        EXPECT_TRUE(QFileInfo(data + "/" + folder).isDir()) << folder;
    for (const char* file : {"LoadedDic.dat", "ContextDic.dat", "FolderUnique.dat", "SyncExt.dat",
                             "Subjects.dat", "PicPrefix.dat", "PicSuffix.dat", "ExifEl.dat"})
        EXPECT_EQ(QFileInfo(data + "/" + file).size(), 0) << file;
    // These three files are written with content at the first start, unlike the empty lists above,
    // so each is compared with its full fixed length.
    EXPECT_EQ(QFileInfo(data + "/PSMSet.dat").size(), UserSettingsRec::kSize);
    EXPECT_EQ(QFileInfo(data + "/MainFolder.dat").size(), 256);
    EXPECT_EQ(QFileInfo(data + "/TessSessionSet.dat").size(), 520);

    ASSERT_TRUE(startup.InitSession(pictures));
    ASSERT_TRUE(startup.OpenSession());
    // The folder held no work files before this session, so there was nothing to resume.
    EXPECT_FALSE(startup.session().rows().resumed());
    for (const char* file : {"TessActiveDic.dat", "TessAContextDic.dat", "PicNewFolder.dat"})
        EXPECT_EQ(QFileInfo(pictures + "/" + file).size(), 0) << file;
    // The session settings in the picture folder have the same length as the per-user session
    // defaults, 520 bytes.
    EXPECT_EQ(QFileInfo(pictures + "/TessSessionSet.dat").size(), 520);
    // The title file holds one record of 900 bytes for each picture, so two pictures give 1800
    // bytes.
    EXPECT_EQ(QFileInfo(pictures + "/TessSGTitle2.dat").size(), 2 * 900);
    ASSERT_EQ(startup.session().rows().count(), 2);
    EXPECT_EQ(startup.session().rows().row(0).currentName, QStringLiteral("a.jpg"));

    // A second Startup on the same folders stands for the next run of the program. It takes up the
    // title file the first one wrote and still has two rows, so resuming does not add the pictures
    // a second time.
    Startup again(prompts, system);
    ASSERT_TRUE(again.InitApplication(data, {1280, 1024, false}, kEnglish));
    ASSERT_TRUE(again.InitSession(pictures));
    ASSERT_TRUE(again.OpenSession());
    EXPECT_TRUE(again.session().rows().resumed());
    EXPECT_EQ(again.session().rows().count(), 2);
}

TEST_F(StartupTest, ScreenFactsDecideTheWindow) {
    struct Case {
        Startup::ScreenFacts screen;
        QString error;
        bool locked, shrunk;
    };
    const QString tooSmall =
        "Tessaro: Tessaro requires a minimum screen resolution of 1024x600 pixels";
    // The limits themselves are allowed: 1023 wide or 599 high is refused, while 1024 wide passes.
    // The third screen value leads to the taskbar error at a width of 1024 but not at 1280 or
    // 1920. Maximising is locked at 1024 wide only. The layout shrinks at heights 700 and 720 and
    // not at 768, so the turning point lies somewhere above 720 and at most at 768.
    const Case cases[] = {
        {{1023, 768, false}, tooSmall, false, false},
        {{1280, 599, false}, tooSmall, false, false},
        {{1024, 768, true},
         "Tessaro: For Tessaro to run, the taskbar needs to be either at the top or the bottom "
         "of the screen",
         false,
         false},
        {{1024, 768, false}, "", true, false},
        {{1024, 700, false}, "", true, true},
        {{1280, 720, true}, "", false, true},
        {{1920, 1080, true}, "", false, false},
    };
    for (const Case& c : cases) {
        // A fresh Startup for each case keeps the error and window flags of one screen out of the
        // next. The data folder is kept, so later cases start on the files that earlier ones made.
        Startup s(prompts, system);
        EXPECT_EQ(s.InitApplication(data, c.screen, kEnglish), c.error.isEmpty());
        EXPECT_EQ(s.startupError(), c.error);
        // After a refusal the two window flags are not compared; their values in the refused rows
        // are only fillers.
        if (c.error.isEmpty()) {
            EXPECT_EQ(s.maximiseLocked(), c.locked) << c.screen.width << "x" << c.screen.height;
            EXPECT_EQ(s.shrinkLayout(), c.shrunk) << c.screen.width << "x" << c.screen.height;
        }
    }
}

// Read-only files and folders are judged by their mode bits, so the start refuses them also when
// the superuser runs it.
TEST_F(StartupTest, PerUserFileFailuresStopTheStart) {
    const QString overall = data + "/TessOverallSet.dat";
    const auto readOnlyFile = [&](const char* name) {
        test::writeBytes(data + "/" + name, "");
        test::makeReadOnly(data + "/" + name);
    };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString error;
    };
    const Case cases[] = {
        {"overall settings missing", [&] { QFile::remove(overall); },
         "Tessaro: " + overall + " does not exist, can not run program"},
        {"overall settings read-only", [&] { test::makeReadOnly(overall); },
         "Tessaro: " + overall + " is set to read-only, can not run program"},
        {"overall settings short", [&] { test::writeBytes(overall, "short"); },
         "Tessaro: " + overall + " initialization error, can not run program"},
        {"user settings short", [&] { test::writeBytes(data + "/PSMSet.dat", "short"); },
         "Tessaro: " + data + "/PSMSet.dat initialization error, can not run program"},
        {"language file read-only",
         [&] {
             QDir().mkpath(data + "/OnLine");
             test::writeBytes(data + "/OnLine/Language.dat", "");
             test::makeReadOnly(data + "/OnLine/Language.dat");
         },
         "Tessaro: " + data + "/OnLine/Language.dat is set to read-only, can not run program"},
        {"dictionary read-only",
         [&] {
             test::writeBytes(data + "/LoadedDic.dat", "");
             test::makeReadOnly(data + "/LoadedDic.dat");
         },
         "Tessaro: " + data + "/LoadedDic.dat is set to read-only, can not run program"},
        {"folder cannot be made", [&] { test::writeBytes(data + "/Logs", "a file"); },
         "Tessaro: " + data + "/Logs could not be created, can not run program"},
        {"session defaults read-only",
         [&] {
             test::writeBytes(data + "/TessSessionSet.dat", QByteArray(520, '\0'));
             test::makeReadOnly(data + "/TessSessionSet.dat");
         },
         "Tessaro: " + data + "/TessSessionSet.dat is set to read-only, can not run program"},
        {"session defaults short", [&] { test::writeBytes(data + "/TessSessionSet.dat", "x"); },
         "Tessaro: " + data + "/TessSessionSet.dat initialization error, can not run program"},
        {"main folder read-only", [&] { readOnlyFile("MainFolder.dat"); },
         "Tessaro: " + data + "/MainFolder.dat is set to read-only, can not run program"},
        {"subjects read-only", [&] { readOnlyFile("Subjects.dat"); },
         "Tessaro: " + data + "/Subjects.dat is set to read-only, can not run program"},
        {"picture suffixes read-only", [&] { readOnlyFile("PicSuffix.dat"); },
         "Tessaro: " + data + "/PicSuffix.dat is set to read-only, can not run program"},
        {"Exif tags read-only", [&] { readOnlyFile("ExifEl.dat"); },
         "Tessaro: " + data + "/ExifEl.dat is set to read-only, can not run program"},
        {"data folder read-only", [&] { test::makeReadOnly(data); },
         "Tessaro: " + data + "/OnLine could not be created, can not run program"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.arrange();
        Startup s(prompts, system);
        EXPECT_FALSE(s.InitApplication(data, {1280, 1024, false}, kEnglish)) << c.name;
        EXPECT_EQ(s.startupError(), c.error) << c.name;
        QFile::setPermissions(data, QFile::permissions(data) | QFile::WriteOwner);
        QDir(dir.filePath("data")).removeRecursively();
        system = test::FakeSystem();
    }
}

// A chroot or a container may tell nothing of the program's volume: only a volume known not to
// be fixed stops the start.
TEST_F(StartupTest, OnlyAVolumeKnownNotToBeFixedRefusesTheProgram) {
    const QString refused =
        "Tessaro: Please install Tessaro on a fixed drive first and then run the program again";
    const struct {
        const char* name;
        VolumeFacts program;
        QString error;
    } cases[] = {
        {"removable", {.known = true, .removable = true}, refused},
        {"CD or DVD", {.known = true, .optical = true}, refused},
        {"network", {.known = true, .network = true}, refused},
        {"unknown", {.known = false}, ""},
        {"fixed", {.known = true}, ""},
    };
    for (const auto& c : cases) {
        system.programVolume = c.program;
        Startup s(prompts, system);
        EXPECT_EQ(s.InitApplication(data, {1280, 1024, false}, kEnglish), c.error.isEmpty())
            << c.name;
        EXPECT_EQ(s.startupError(), c.error) << c.name;
    }
}

TEST_F(StartupTest, SessionFolderChecks) {
    // Free space is rounded to whole megabytes before it is compared with 5. 4718592 bytes are
    // exactly 4.5 MB and the tie goes to the even number 4, which is refused; 4729078 bytes are
    // just over 4.51 MB and round to 5, which is enough. A volume that is not known gets the same
    // refusal as a full one. The last case adds a slash to the folder, so the comparison with the
    // program's folder has to overlook it. These texts have two spaces after the colon, where the
    // messages about files have one.
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString folder;
        QString error;
    } cases[] = {
        {"network path", [] {}, "//server/share/pictures",
         "Tessaro:  To rename pictures on a network location, make a network drive first and "
         "select the network drive, can not run program"},
        {"4.5 MB free rounds to 4", [&] { system.volume.bytesAvailable = 4718592; }, pictures,
         "Tessaro:  To avoid storage problems, this program requires at least 5 MB of free "
         "space, can not run program"},
        {"unknown volume", [&] { system.volume.known = false; }, pictures,
         "Tessaro:  To avoid storage problems, this program requires at least 5 MB of free "
         "space, can not run program"},
        {"4.51 MB free rounds to 5", [&] { system.volume.bytesAvailable = 4729078; }, pictures, ""},
        {"short names only", [&] { system.volume.maxNameLength = 8; }, pictures,
         "Tessaro:  Chosen drive doesn't support long file names, can not run program"},
        {"the program's folder", [&] { system.program = pictures; }, pictures + "/",
         "Tessaro:  You can not choose the directory that contains the application, can not "
         "run program"},
    };
    for (const auto& c : cases) {
        // Resetting comes before arranging, so each case starts from a good system and changes
        // only its own fact. The data folder needs no reset, as no case touches it.
        system = test::FakeSystem();
        c.arrange();
        Startup s(prompts, system);
        // This has to succeed in each case, also with a full or unknown volume: the facts about
        // the chosen folder are judged by InitSession.
        ASSERT_TRUE(s.InitApplication(data, {1280, 1024, false}, kEnglish)) << c.name;
        EXPECT_EQ(s.InitSession(c.folder), c.error.isEmpty()) << c.name;
        EXPECT_EQ(s.startupError(), c.error) << c.name;
    }
}

TEST_F(StartupTest, ReadOnlyWorkFilesAreRefused) {
    ASSERT_TRUE(initApplication());
    for (const char* file :
         {"TessActiveDic.dat", "TessSGTitle2.dat", "TessSessionSet.dat", "PicNewFolder.dat"}) {
        const QString path = pictures + "/" + file;
        // Wrapping the name in a QByteArray compares the characters; two plain char pointers would
        // be compared by address. The session settings get their full 520 bytes, so being
        // read-only is the only thing wrong with them.
        test::writeBytes(path, file == QByteArray("TessSessionSet.dat") ? QByteArray(520, '\0')
                                                                        : QByteArray());
        test::makeReadOnly(path);
        // The same Startup is asked again for each file, so a refused InitSession must leave it
        // able to try once more.
        EXPECT_FALSE(startup.InitSession(pictures)) << file;
        EXPECT_EQ(startup.startupError(),
                  "Tessaro: " + path + " is set to read-only, can not run program");
        // Gives the write permission back, or this file would go on stopping the start in the
        // later rounds and in the final call, which has to succeed.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    }
    // All four files are still in the folder but writable now, which shows that their read-only
    // state alone caused the refusals.
    EXPECT_TRUE(startup.InitSession(pictures));
}

TEST_F(StartupTest, AFolderWithoutPicturesLosesItsWorkFilesAgain) {
    for (const char* name : {"a.jpg", "B.png"})
        test::makeReadOnly(pictures + "/" + name);
    ASSERT_TRUE(initApplication());
    ASSERT_TRUE(startup.InitSession(pictures));
    EXPECT_FALSE(startup.OpenSession());
    EXPECT_EQ(startup.startupError(),
              "No pictures found in folder of types that Tessaro supports, choose a different "
              "folder\nSupported files: .jpg, .jpeg, .jpe, .bmp, .emf, .wmf, .gif, .ico, .tif, "
              ".tiff, .png, .webp, .heic, .heif, .hif, .avif, .mp4, .m4v, .3gp, .mts, .m2ts, "
              ".avi, .mkv, .mov, .cr2, .cr3, .nef, .nrw, .arw, .srf, .sr2, .dng, .orf, .rw2, "
              ".raf, .pef, .srw, .x3f");
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              QStringList({"a.jpg", "B.png"}));
}

TEST_F(StartupTest, TheSystemLocaleChoosesTheLanguageOfTheStartMessages) {
    // Without the overall settings the start is bound to fail, and the text then has to come in
    // the language of the locale passed in.
    QFile::remove(data + "/TessOverallSet.dat");
    EXPECT_FALSE(startup.InitApplication(data, {1280, 1024, false},
                                         QLocale(QLocale::Dutch, QLocale::Netherlands)));
    EXPECT_EQ(startup.startupError(), "Tessaro: " + data +
                                          "/TessOverallSet.dat bestaat niet, programma kan niet "
                                          "worden uitgevoerd");
}

TEST_F(StartupTest, ARemovableDriveAsksForCaution) {
    // This is the volume of the picture folder. The program's own volume is a separate fact, so
    // InitApplication still succeeds.
    system.volume.removable = true;
    ASSERT_TRUE(initApplication());

    prompts.queueMessageAnswer({PromptButton::Cancel, true});
    EXPECT_FALSE(startup.InitSession(pictures));
    // Here a false result comes with an empty error text, so a caller can not take an empty text
    // to mean success.
    EXPECT_EQ(startup.startupError(), QString()) << "cancelling ends without a message";
    ASSERT_EQ(prompts.messageWindows().size(), 1);
    EXPECT_EQ(prompts.messageWindows()[0].header, QStringLiteral("CAUTION!"));

    // Confirming with false as the second value switches the caution off. The choice is written to
    // the user settings at once, where it is message number 5.
    prompts.queueMessageAnswer({PromptButton::Ok, false});
    EXPECT_TRUE(startup.InitSession(pictures));
    EXPECT_FALSE(UserSettingsRec::decode(test::readBytes(data + "/PSMSet.dat")).showsMessage(5));

    EXPECT_TRUE(startup.InitSession(pictures)) << "a switched-off caution is not shown again";
    // The count is still two after three calls: one window for the cancelled call, one for the
    // confirmed call and none for the last.
    EXPECT_EQ(prompts.messageWindows().size(), 2);
}

// A FIFO, or any other file that is not a regular one, where the start expects a record file
// stops the start with the file's initialization error at once, instead of holding the program
// behind the splash for good.
TEST_F(StartupTest, SpecialFilesWhereRecordFilesBelongStopTheStart) {
    for (const char* name :
         {"TessOverallSet.dat", "PSMSet.dat", "LoadedDic.dat", "ContextDic.dat", "MainFolder.dat",
          "Subjects.dat", "PicPrefix.dat", "ExifEl.dat", "TessSessionSet.dat"}) {
        // Each round ends by deleting the data folder together with the FIFO in it, so it has to
        // be built anew here.
        SetUp();
        const QString path = data + "/" + name;
        test::makeFifo(path);
        Startup s(prompts, system);
        EXPECT_FALSE(s.InitApplication(data, {1280, 1024, false}, kEnglish)) << name;
        EXPECT_EQ(s.startupError(),
                  "Tessaro: " + path + " initialization error, can not run program");
        QDir(dir.filePath("data")).removeRecursively();
    }

    // The last round above deleted the data folder. From here on it is built once and kept, since
    // the FIFOs now go into the picture folder.
    SetUp();
    // TessSGTitle.dat is not among the files checked after a first start, but one that lies in the
    // folder is examined all the same.
    for (const char* name : {"TessSGTitle2.dat", "TessSGTitle.dat", "TessActiveDic.dat",
                             "TessAContextDic.dat", "TessSessionSet.dat", "PicNewFolder.dat"}) {
        const QString path = pictures + "/" + name;
        test::makeFifo(path);
        Startup s(prompts, system);
        // InitApplication does not look into the picture folder, so it has to succeed before
        // InitSession meets the FIFO.
        ASSERT_TRUE(s.InitApplication(data, {1280, 1024, false}, kEnglish));
        EXPECT_FALSE(s.InitSession(pictures)) << name;
        EXPECT_EQ(s.startupError(),
                  "Tessaro: " + path + " initialization error, can not run program");
        // isFile() is false for a FIFO and would turn true if the start had put a regular file in
        // its place.
        EXPECT_FALSE(QFileInfo(path).isFile()) << name << " was replaced";
        // Clears the way for the next name; a FIFO left behind could stop the next round with the
        // wrong path in its message.
        QFile::remove(path);
    }
}

// A damaged title file far larger than the folder can explain (here a sparse file of 50 MB for
// two pictures) is refused by its size, as a title file that cannot be read, without reading it.
TEST_F(StartupTest, ATitleFileFarLargerThanTheFolderIsRefusedUnread) {
    // A normal session comes first, so that all the other work files are good and the title file
    // is the only damaged one.
    ASSERT_TRUE(initApplication());
    ASSERT_TRUE(startup.InitSession(pictures));
    ASSERT_TRUE(startup.OpenSession());
    const QString titleFile = pictures + "/TessSGTitle2.dat";
    QFile damaged(titleFile);
    // Growing a file with resize() writes no data. It ends up at 52428800 bytes, where two records
    // of 900 bytes need 1800.
    ASSERT_TRUE(damaged.resize(qint64(50) << 20));

    Startup again(prompts, system);
    ASSERT_TRUE(again.InitApplication(data, {1280, 1024, false}, kEnglish));
    // InitSession lets the oversized file pass; the refusal comes from OpenSession.
    ASSERT_TRUE(again.InitSession(pictures));
    EXPECT_FALSE(again.OpenSession());
    EXPECT_EQ(again.startupError(), "Error writing to : " + titleFile + " , disk might be full");
    EXPECT_EQ(QFileInfo(titleFile).size(), qint64(50) << 20)
        << "the damaged file is left as it was";
}

// Pictures whose names are not valid UTF-8 are left out of the list, untouched, and the user is
// told so once each time the session opens, not again when the list is filled anew.
TEST_F(StartupTest, PicturesWithNamesThatAreNotUtf8AreLeftOutWithOneNotice) {
    // Neither name can be read as UTF-8: \xE9 announces a longer sequence but is followed by a
    // plain full stop, and the bytes \xFF and \xFE do not occur in UTF-8 at all.
    const QList<QByteArray> undecodable = {"caf\xE9.jpg", "\xFF\xFE.png"};
    for (const QByteArray& name : undecodable)
        test::writeRawName(pictures, name);
    const QString notice = "2 pictures of this folder are left out of the list: their names are "
                           "not valid UTF-8 text, so Tessaro can not store or rename them "
                           "safely.\r\nGive them names in UTF-8 (for example with a file manager) "
                           "to work with them here.";
    // The first opening creates the work files and the second one resumes them. Both have to leave
    // out the same names and give the notice.
    for (int opening = 1; opening <= 2; ++opening) {
        // The fake prompts are shared by both openings, so the record is cleared to count the
        // questions of each one separately.
        prompts.clearRecord();
        Startup s(prompts, system);
        ASSERT_TRUE(s.InitApplication(data, {1280, 1024, false}, kEnglish));
        ASSERT_TRUE(s.InitSession(pictures));
        ASSERT_TRUE(s.OpenSession()) << s.startupError().toStdString();
        const SessionRows& rows = s.session().rows();
        ASSERT_EQ(rows.count(), 2) << "opening " << opening;
        EXPECT_EQ(rows.row(0).currentName, "a.jpg");
        EXPECT_EQ(rows.row(1).currentName, "B.png");
        ASSERT_EQ(prompts.questions().size(), 1) << "opening " << opening;
        EXPECT_EQ(prompts.questions().front().kind, PromptKind::Information);
        EXPECT_EQ(prompts.questions().front().text, notice);

        // Filling the list again meets the same two names, yet the count of questions stays at
        // one.
        ASSERT_TRUE(s.session().rows().fill(false));
        EXPECT_EQ(prompts.questions().size(), 1) << "a new filling says nothing again";
    }
    // The names are compared as raw bytes, because a QString could not carry them unchanged.
    for (const QByteArray& name : undecodable)
        EXPECT_TRUE(test::rawNames(pictures).contains(name));
}

// The prefix and suffix lists are cut at start to the user's maximum of drop-down entries,
// keeping the most recently used ones.
TEST_F(StartupTest, PictureAffixListsAreLoadedAndCutToTheUsersMaximum) {
    // This first start only creates the files that are changed below; the lists are loaded by the
    // second Startup.
    ASSERT_TRUE(initApplication()) << startup.startupError().toStdString();
    UserSettingsRec settings = UserSettingsRec::decode(test::readBytes(data + "/PSMSet.dat"));
    // A new record allows 50 entries, which twelve prefixes would not exceed, so the maximum is
    // lowered to 10.
    settings.maxDropDownEntries = 10;
    test::writeBytes(data + "/PSMSet.dat", settings.encode());
    QByteArray prefixes;
    // Makes p00 to p11, each with its own number as the time of use, so p00 is the oldest. With a
    // maximum of 10 the two oldest, p00 and p01, have to go and p02 becomes the first entry left.
    for (int i = 0; i < 12; ++i)
        prefixes +=
            PicPrefixRec::used(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')), i).encode();
    test::writeBytes(data + "/PicPrefix.dat", prefixes);
    test::writeBytes(data + "/PicSuffix.dat",
                     PicPrefixRec::used(QStringLiteral("day"), 1).encode());

    Startup again(prompts, system);
    ASSERT_TRUE(again.InitApplication(data, {1280, 1024, false}, kEnglish));
    // The file on disk is cut as well, to ten whole records, and not just the list in memory.
    EXPECT_EQ(QFileInfo(data + "/PicPrefix.dat").size(), 10 * PicPrefixRec::kSize);
    EXPECT_EQ(again.userData().picPrefixes().dropDownItems().first(), QStringLiteral("p02"));
    // One suffix is below the maximum, so this list passes through unchanged.
    EXPECT_EQ(again.userData().picSuffixes().dropDownItems(), QStringList({"day"}));
}

// A subject becomes folders below the main folder: a subject file holding one that would lead
// elsewhere is damaged, and stops the start as any damaged per-user file does.
TEST_F(StartupTest, ASubjectFileWithADamagedSubjectStopsTheStart) {
    ASSERT_TRUE(QDir().mkpath(data));
    const QString subjects = data + "/Subjects.dat";
    test::writeBytes(subjects, SubjectsRec::active(QStringLiteral("Trips;../../escape")).encode());

    EXPECT_FALSE(initApplication());

    EXPECT_EQ(startup.startupError(),
              "Tessaro: " + subjects + " initialization error, can not run program");
}
