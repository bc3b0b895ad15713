#include "core/retitle/namechecks.h"
#include "core/retitle/testpreview.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/exiffixtures.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;
using test::PictureSession;
using test::writeBytes;

namespace {

// A session over real files; every picture given a free text is selected, and with all other
// elements off its new title is that free text followed by its extension.
class TestPreviewRunTest : public ::testing::Test {
protected:
    // Each call replaces the session and its folder, so a loop can open a fresh one for every
    // case. The settings, setup, storage step and collected progress carry over, so a case has to
    // set again whatever it depends on.
    void open(const QStringList& pictures, const QStringList& otherFiles = {}) {
        session = std::make_unique<PictureSession>(pictures);
        for (const QString& name : otherFiles)
            writeBytes(pathOf(name), {});
    }
    QString pathOf(const QString& name) const { return QDir(session->folder).filePath(name); }
    // An empty free text still selects the picture; its title is then empty, which the run reports
    // as an error.
    void retitle(const QString& name, const QString& freeText) {
        session->edit(session->rowOf(name), [&freeText](PictureRow& row) {
            row.selection = SelectionMark::Selected;
            row.freeText = freeText;
        });
    }
    void markForDeletion(const QString& name) {
        session->edit(session->rowOf(name), [](PictureRow& row) {
            row.selection = SelectionMark::Selected;
            row.markedForDeletion = true;
        });
    }

    TestPreviewResult run() {
        const TestPreviewInputs inputs{.sessionFolder = session->folder,
                                       .pictures = session->list(),
                                       .settings = settings,
                                       .counterStart = counterStart,
                                       .setup = setup,
                                       .exifElement = {},
                                       .storageFolders = storage,
                                       .takenTime = takenTime};
        return RunTestPreview(inputs, session->prompts,
                              [this](const TestPreviewProgress& p) { progress.append(p); });
    }

    // The new titles and their codes, in row order.
    static QStringList titlesOf(const TestPreviewResult& result) {
        QStringList titles;
        for (const Rtitle& title : result.titles)
            titles.append(title.FinalTitle);
        return titles;
    }
    static QList<int> errorsOf(const TestPreviewResult& result) {
        QList<int> codes;
        for (const Rtitle& title : result.titles)
            codes.append(title.ErrorCode);
        return codes;
    }

    std::unique_ptr<PictureSession> session;
    SessionSettingsRec settings;
    qint64 counterStart = 1;
    TestPreviewSetup setup;
    StorageFolderStep storage;
    TakenTimeRule takenTime;
    QList<TestPreviewProgress> progress;
};

// A title that fills the path of the session folder up to `length` characters.
QString titleStemFor(const QString& folder, int length) {
    // Takes off 1 for the slash and 4 for ".jpg". With a folder path of 20 characters and a length
    // of 255 this gives 230 letters, and 20 + 1 + 230 + 4 is 255 again.
    return QString(length - int(folder.size()) - 1 - 4, QLatin1Char('x'));
}

TEST_F(TestPreviewRunTest, EveryErrorCodeOfTheChecks) {
    struct Case {
        const char* name;
        QStringList pictures;
        QStringList otherFiles;
        QList<std::pair<QString, QString>> retitled; // picture, free text, in row order
        bool voiceFiles;
        QList<int> codes;
    };
    // Code 1 is a name already taken on disk, by a file, a folder or a voice file of the new stem,
    // whatever its case. Among equal titles the first gets 2 and the later ones 3, but 1 wins over
    // 2, so two titles "taken" give 1 and 3. Code 4 is a title that cannot be used as a path, and
    // 5 an empty one. Empty titles are not compared with each other, so both keep 5.
    const QList<Case> cases = {
        {"a title equal to the current name exists", {"a.jpg"}, {}, {{"a.jpg", "a"}}, true, {1}},
        {"another file holds the name in another case",
         {"p1.jpg"},
         {"BEACH.JPG"},
         {{"p1.jpg", "beach"}},
         true,
         {1}},
        {"a folder holds the name", {"p1.jpg"}, {}, {{"p1.jpg", "sub"}}, true, {1}},
        {"a voice file of the new stem",
         {"p1.jpg"},
         {"Beach.MOV"},
         {{"p1.jpg", "beach"}},
         true,
         {1}},
        {"voice files not kept in sync",
         {"p1.jpg"},
         {"Beach.wav"},
         {{"p1.jpg", "beach"}},
         false,
         {0}},
        {"three equal titles",
         {"p1.jpg", "p2.jpg", "p3.jpg"},
         {},
         {{"p1.jpg", "a"}, {"p2.jpg", "A"}, {"p3.jpg", "a"}},
         true,
         {2, 3, 3}},
        {"an existing name keeps code 1 before its duplicates",
         {"p1.jpg", "p2.jpg", "taken.jpg"},
         {},
         {{"p1.jpg", "taken"}, {"p2.jpg", "taken"}},
         true,
         {1, 3}},
        {"the same stem with another extension is no duplicate",
         {"p1.jpg", "p2.png"},
         {},
         {{"p1.jpg", "a"}, {"p2.png", "a"}},
         false,
         {0, 0}},
        {"an empty title", {"p1.jpg"}, {}, {{"p1.jpg", ""}}, true, {5}},
        {"a title leading into a subfolder", {"p1.jpg"}, {}, {{"p1.jpg", "sub/a"}}, true, {4}},
        {"a title holding a backslash", {"p1.jpg"}, {}, {{"p1.jpg", "sub\\a"}}, true, {4}},
        {"empty titles are not duplicates of each other",
         {"p1.jpg", "p2.jpg"},
         {},
         {{"p1.jpg", ""}, {"p2.jpg", ""}},
         true,
         {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.pictures, c.otherFiles);
        // Made in every case, but just the title "sub" runs into it, as its full name is then
        // "sub.jpg".
        ASSERT_TRUE(QDir(session->folder).mkdir("sub.jpg"));
        for (const auto& [picture, freeText] : c.retitled)
            retitle(picture, freeText);
        // Set for each case because the settings outlive the session; a value left over would
        // decide whether Beach.wav counts.
        settings.voiceFilesInSync = c.voiceFiles;

        const TestPreviewResult result = run();

        EXPECT_EQ(errorsOf(result), c.codes);
        EXPECT_EQ(result.errorCount, std::count_if(c.codes.cbegin(), c.codes.cend(),
                                                   [](int code) { return code != 0; }));
        EXPECT_EQ(result.canRetitle(), result.errorCount == 0);
    }
}

TEST_F(TestPreviewRunTest, PathsOf256CharactersAndOverlongNamesAreTooLong) {
    open({"p1.jpg", "p2.jpg", "p3.jpg"});
    const QString folder = session->folder;
    // The longest path that is accepted has 255 characters; p2 below gets one more and fails.
    retitle("p1.jpg", titleStemFor(folder, 255));
    retitle("p2.jpg", titleStemFor(folder, 256));
    // 130 two-byte characters: short enough as a path, too long as a file name.
    retitle("p3.jpg", QString(130, QChar(0xe9)));

    const TestPreviewResult result = run();

    EXPECT_EQ(errorsOf(result), (QList<int>{0, 4, 4}));
    EXPECT_EQ(result.titles[0].Folder.size() + 1 + result.titles[0].FinalTitle.size(), 255);
}

TEST_F(TestPreviewRunTest, AStorageFolderNameTheFileSystemCannotHoldMakesThePathTooLong) {
    open({"p1.jpg", "p2.jpg"});
    retitle("p1.jpg", "a");
    retitle("p2.jpg", "b");
    settings.usePSM = true;
    // Each level of a folder path has to fit as a name, not just the last. In UTF-8, 130 of these
    // characters take 260 bytes, over the 255 that common Linux file systems allow for one name,
    // while the 120 of the second title take 240 and pass. The first title fails although its own
    // day folder is short.
    const QString longLevel = session->folder + '/' + QString(130, QChar(0xe9));
    storage = [&](RtitleList& titles, QStringList& newFolders, const TestPreviewProgressFn&) {
        titles[0].Folder = longLevel + QStringLiteral("/2024-03-15");
        titles[1].Folder = session->folder + '/' + QString(120, QChar(0xe9));
        // A storage step has to set the lower-case folder along with the folder itself.
        for (Rtitle& title : titles)
            title.Folder_low = title.Folder.toLower();
        newFolders = {longLevel, titles[0].Folder, titles[1].Folder};
        return true;
    };

    const TestPreviewResult result = run();

    EXPECT_EQ(errorsOf(result), (QList<int>{4, 0}));
}

TEST_F(TestPreviewRunTest, ForcedUniquenessNumbersEqualTitlesInTurn) {
    struct Case {
        const char* name;
        QStringList otherFiles;
        QStringList freeTexts; // of p1.jpg, p2.jpg, ... in turn
        QStringList titles;
        QList<int> numbers;
    };
    // Numbering starts at 1 and includes the first of the equal titles. In the second case 1, 3
    // and 4 are taken on disk, 3 in another case and 4 by a voice file, so the two titles get 2
    // and 5. In the third case the title "a_2" holds its number in the same run, so the others get
    // 1 and 3, and it keeps 0 for no number added.
    const QList<Case> cases = {
        {"three equal titles", {}, {"a", "a", "a"}, {"a_1.jpg", "a_2.jpg", "a_3.jpg"}, {1, 2, 3}},
        {"numbers taken on disk are passed over",
         {"a.jpg", "a_1.jpg", "A_3.JPG", "a_4.wav"},
         {"a", "a"},
         {"a_2.jpg", "a_5.jpg"},
         {2, 5}},
        {"a number another new title holds is passed over",
         {},
         {"a", "a", "a_2"},
         {"a_1.jpg", "a_3.jpg", "a_2.jpg"},
         {1, 3, 0}},
        {"an existing name without duplicates", {"b.jpg"}, {"b"}, {"b_1.jpg"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(PictureSession::numbered(int(c.freeTexts.size())), c.otherFiles);
        for (int i = 0; i < c.freeTexts.size(); ++i)
            retitle(QStringLiteral("p%1.jpg").arg(i + 1), c.freeTexts[i]);
        settings.forceUnique = true;

        const TestPreviewResult result = run();

        EXPECT_EQ(titlesOf(result), c.titles);
        QList<int> numbers;
        for (const Rtitle& title : result.titles) {
            numbers.append(title.AssignedNumber);
            // The lower-case copy must follow the title when a number is added, or later
            // comparisons would use the old name.
            EXPECT_EQ(title.FinalTitle_low, title.FinalTitle.toLower());
        }
        EXPECT_EQ(numbers, c.numbers);
        // A title that was made unique loses its code for a taken or repeated name.
        EXPECT_EQ(errorsOf(result), QList<int>(c.titles.size(), 0));
        EXPECT_EQ(result.errorCount, 0);
    }
}

// Four pictures of one camera: p1 to p3 a burst in one second, taken in the order p2, p3, p1;
// p4 a second later.
class BurstTest : public TestPreviewRunTest {
protected:
    void SetUp() override {
        open(PictureSession::numbered(4));
        const QList<std::pair<const char*, const char*>> taken = {
            {"08:00:00", "50"}, {"08:00:00", "07"}, {"08:00:00", "3"}, {"08:00:01", "01"}};
        for (int i = 0; i < taken.size(); ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i + 1);
            const QByteArray moment = QByteArray("2024:03:15 ") + taken[i].first;
            test::writeJpegWithExif(pathOf(name),
                                    {{"Exif.Image.Make", "Maker"},
                                     {"Exif.Image.Model", "Burst"},
                                     {"Exif.Photo.DateTimeOriginal", moment.constData()},
                                     {"Exif.Photo.SubSecTimeOriginal", taken[i].second}});
            retitle(name, {});
        }
        settings.useDate = true;
    }
};

TEST_F(BurstTest, TheCounterNumbersABurstInTheOrderItWasTaken) {
    settings.useTime = true;
    settings.useCounter = true;
    takenTime.offsets.set({"Maker", "Burst"}, 3600);

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result),
              QStringList({"20240315 090000 003.jpg", "20240315 090000 001.jpg",
                           "20240315 090000 002.jpg", "20240315 090001 004.jpg"}));
    EXPECT_EQ(result.correctedCameras,
              (QList<TestPreviewResult::CorrectedCamera>{{{{"Maker", "Burst"}, 3600}, 4}}));
}

TEST_F(BurstTest, ForcedUniquenessNumbersABurstInTheOrderItWasTaken) {
    settings.forceUnique = true;

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result), QStringList({"20240315_3.jpg", "20240315_1.jpg", "20240315_2.jpg",
                                             "20240315_4.jpg"}));
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_TRUE(result.correctedCameras.isEmpty());
}

TEST_F(BurstTest, PicturesWithoutGpsKeepTheCameraClockAndAreCounted) {
    settings.useTime = true;
    settings.useCounter = true;
    takenTime.localTimeAtPosition = true;
    takenTime.places = std::make_shared<const PlaceIndex>(QList<KnownPlace>{});

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result).value(3), "20240315 080001 004.jpg");
    EXPECT_TRUE(result.localTimeAtPosition);
    EXPECT_EQ(result.withoutGps, 4);
}

TEST_F(TestPreviewRunTest, ForcedUniquenessLeavesOtherErrorsAndLongPaths) {
    open({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}, {"x.jpg"});
    // The path has 254 characters and would pass by itself. The "_1" adds two and makes 256, one
    // over the limit, so the duplicates end up with code 4 instead of becoming usable.
    const QString longStem = titleStemFor(session->folder, 254);
    retitle("p1.jpg", longStem);
    retitle("p2.jpg", longStem);
    retitle("p3.jpg", "");
    retitle("p4.jpg", "x");
    settings.forceUnique = true;

    const TestPreviewResult result = run();

    // The first of the long pair becomes _1 and its path reaches 256 characters.
    EXPECT_EQ(errorsOf(result), (QList<int>{4, 4, 5, 0}));
    // The number stays in the title even though the result is too long.
    EXPECT_EQ(result.titles[0].FinalTitle, longStem + "_1.jpg");
    EXPECT_EQ(result.titles[3].FinalTitle, "x_1.jpg");
    EXPECT_EQ(result.errorCount, 3);
    EXPECT_FALSE(result.canRetitle());
}

TEST_F(TestPreviewRunTest, WithoutForcedUniquenessTitlesStayAsMade) {
    open({"p1.jpg", "p2.jpg"});
    retitle("p1.jpg", "a");
    retitle("p2.jpg", "a");

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result), (QStringList{"a.jpg", "a.jpg"}));
    // Without the option the equal titles are just marked, 2 for the first and 3 for the next.
    EXPECT_EQ(errorsOf(result), (QList<int>{2, 3}));
}

// Two storage folders under the session folder: odd rows go to "one", even rows to "two".
StorageFolderStep twoFolders(const QString& root) {
    // The root is captured by value because the returned function is stored and runs after this
    // call has ended.
    return [root](RtitleList& titles, QStringList& newFolders, const TestPreviewProgressFn&) {
        for (Rtitle& title : titles) {
            // Rows count from 0, so with three pictures rows 0 and 2 go to "/one" and row 1 goes
            // to "/two".
            title.Folder = root + (title.FinalTitle_Row % 2 ? "/two" : "/one");
            title.Folder_low = title.Folder.toLower();
        }
        newFolders = {root + "/two", root + "/one"};
        return true;
    };
}

TEST_F(TestPreviewRunTest, CheckFoldersMakeNamesUniqueEverywhere) {
    QTemporaryDir checked;
    ASSERT_TRUE(QDir(checked.path()).mkpath("deep/deeper"));
    // The file lies two levels down and starts with a capital, so it is found only if subfolders
    // are searched and case is ignored.
    writeBytes(checked.filePath("deep/deeper/Taken.jpg"), {});
    for (const bool withCheckFolders : {false, true}) {
        SCOPED_TRACE(withCheckFolders ? "with check folders" : "without");
        open({"p1.jpg", "p2.jpg", "p3.jpg"});
        retitle("p1.jpg", "b");
        retitle("p2.jpg", "b");
        retitle("p3.jpg", "taken");
        settings.usePSM = true;
        // Must come after open, since the folders are placed under the folder of the new session.
        storage = twoFolders(session->folder);
        setup.checkFolders = withCheckFolders ? QStringList{checked.path()} : QStringList{};

        const TestPreviewResult result = run();

        // The two titles "b" lie in different storage folders and do not clash by themselves. With
        // check folders a name has to be unique across all folders, so they become duplicates, and
        // "taken" meets the file on disk.
        EXPECT_EQ(errorsOf(result), (withCheckFolders ? QList<int>{2, 3, 1} : QList<int>{0, 0, 0}));
        // The checked folder, "deep" and "deeper" make three; without check folders the list stays
        // empty.
        EXPECT_EQ(result.extendedFolders.size(), withCheckFolders ? 3 : 0);
        EXPECT_EQ(result.newFolders.size(), 2);
        // The final order is by folder, then title: one/b, one/taken, two/b.
        EXPECT_EQ(result.order, (RtitleOrder{0, 2, 1}));
        // Alfa_order is the reverse of order: order[1] is 2, so title 2 holds position 1.
        for (int position = 0; position < result.order.size(); ++position)
            EXPECT_EQ(result.titles[result.order[position]].Alfa_order, position);
    }
}

TEST_F(TestPreviewRunTest, ForcedUniquenessAvoidsNamesOfCheckFolders) {
    QTemporaryDir checked;
    // The name b_1 is free in the session folder and taken just in the check folder, yet the
    // numbering has to skip it and start at 2.
    writeBytes(checked.filePath("b_1.jpg"), {});
    open({"p1.jpg", "p2.jpg"});
    retitle("p1.jpg", "b");
    retitle("p2.jpg", "b");
    settings.forceUnique = true;
    setup.checkFolders = {checked.path()};

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result), (QStringList{"b_2.jpg", "b_3.jpg"}));
    EXPECT_EQ(result.errorCount, 0);
}

TEST_F(TestPreviewRunTest, SynchronizedFilesThatMayBelongToAnotherPicture) {
    struct Case {
        const char* name;
        QStringList pictures;
        QStringList otherFiles;
        QList<std::pair<QString, QString>> retitled;
        QStringList extensions;
        QList<int> codes;
        const char* explanation;
    };
    const QList<Case> cases = {
        {"another picture with the stem",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"IMG_1.WAV"},
         {{"IMG_1.JPG", "beach"}},
         {"wav", "mov"},
         {6},
         "(File to be synchronized 'IMG_1.WAV', might belong to 'IMG_1.TIF')"},
        {"the raw file of a JPEG is no other picture",
         {"IMG_1.JPG"},
         {"IMG_1.CR2", "IMG_1.WAV"},
         {{"IMG_1.JPG", "beach"}},
         {"wav", "mov"},
         {0},
         ""},
        {"a Live Photo's movie is no other picture",
         {"IMG_1.HEIC"},
         {"IMG_1.MOV", "IMG_1.aae"},
         {{"IMG_1.HEIC", "beach"}},
         {"wav", "mov", "aae"},
         {0},
         ""},
        {"a raw file beside a PNG is a picture of its own",
         {"IMG_1.PNG", "IMG_1.NEF"},
         {"IMG_1.xmp"},
         {{"IMG_1.PNG", "beach"}},
         {"xmp"},
         {6},
         "(File to be synchronized 'IMG_1.xmp', might belong to 'IMG_1.NEF')"},
        {"the raw file of a JPEG follows it unlisted: its new name must be free",
         {"IMG_1.JPG"},
         {"IMG_1.CR2", "beach.cr2"},
         {{"IMG_1.JPG", "beach"}},
         {},
         {6},
         "(File to be synchronized 'IMG_1.CR2', its new name is taken by 'beach.cr2')"},
        {"the raw file of a pair cannot take the new title of a raw file alone",
         {"IMG_1.JPG", "IMG_2.NEF"},
         {"IMG_1.NEF"},
         {{"IMG_1.JPG", "beach"}, {"IMG_2.NEF", "beach"}},
         {},
         {6, 0},
         "(File to be synchronized 'IMG_1.NEF', its new name is taken by 'IMG_2.NEF')"},
        {"nor the new title of a movie alone",
         {"IMG_1.HEIC", "MVI_2.MOV"},
         {"IMG_1.MOV"},
         {{"IMG_1.HEIC", "beach"}, {"MVI_2.MOV", "beach"}},
         {"wav", "mov"},
         {6, 0},
         "(File to be synchronized 'IMG_1.MOV', its new name is taken by 'MVI_2.MOV')"},
        {"the raw file of a JPEG may belong to another picture of its stem",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"IMG_1.DNG"},
         {{"IMG_1.JPG", "beach"}},
         {},
         {6},
         "(File to be synchronized 'IMG_1.DNG', might belong to 'IMG_1.TIF')"},
        {"both retitled to the same stem",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"IMG_1.WAV"},
         {{"IMG_1.JPG", "beach"}, {"IMG_1.TIF", "Beach"}},
         {"wav", "mov"},
         {0, 0},
         ""},
        {"both retitled to other stems",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"img_1.xmp"},
         {{"IMG_1.JPG", "beach"}, {"IMG_1.TIF", "dunes"}},
         {"xmp"},
         {6, 6},
         "(File to be synchronized 'img_1.xmp', might belong to 'IMG_1.TIF')"},
        {"the new name of a listed side file is taken",
         {"IMG_1.JPG"},
         {"IMG_1.xmp", "beach.XMP"},
         {{"IMG_1.JPG", "Beach"}},
         {"wav", "xmp"},
         {6},
         "(File to be synchronized 'IMG_1.xmp', its new name is taken by 'beach.XMP')"},
        {"a side file of the whole name belongs to its picture alone",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"IMG_1.JPG.xmp"},
         {{"IMG_1.JPG", "beach"}},
         {"xmp"},
         {0},
         ""},
        {"the new whole name of a side file is taken",
         {"IMG_1.JPG"},
         {"IMG_1.JPG.xmp", "BEACH.JPG.xmp"},
         {{"IMG_1.JPG", "Beach"}},
         {"xmp"},
         {6},
         "(File to be synchronized 'IMG_1.JPG.xmp', its new name is taken by 'BEACH.JPG.xmp')"},
        {"no file to synchronize",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {},
         {{"IMG_1.JPG", "beach"}},
         {"wav", "mov"},
         {0},
         ""},
        {"no extension list",
         {"IMG_1.JPG", "IMG_1.TIF"},
         {"IMG_1.wav"},
         {{"IMG_1.JPG", "beach"}},
         {},
         {0},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.pictures, c.otherFiles);
        for (const auto& [picture, freeText] : c.retitled)
            retitle(picture, freeText);
        setup.syncExtensions = c.extensions;

        const TestPreviewResult result = run();

        EXPECT_EQ(errorsOf(result), c.codes);
        EXPECT_EQ(result.titles.first().SyncConflictName, QString::fromUtf8(c.explanation));
        EXPECT_EQ(result.errorCount, std::count(c.codes.cbegin(), c.codes.cend(), 6));
    }
}

// Every title names the files that go with its picture: listed side files in both forms, the
// voice or movie file, and the raw file of a JPEG or HEIC; a raw file beside a PNG stays.
TEST_F(TestPreviewRunTest, EveryTitleNamesTheFilesThatGoWithIt) {
    open({"DSC_1.JPG", "IMG_2.HEIC", "IMG_3.PNG", "IMG_4.MOV"},
         {"DSC_1.NEF", "DSC_1.JPG.xmp", "DSC_1.xmp", "IMG_2.MOV", "IMG_2.dng", "IMG_3.ARW"});
    for (const QString name : {"DSC_1.JPG", "IMG_2.HEIC", "IMG_3.PNG", "IMG_4.MOV"})
        retitle(name, "Beach " + name.first(5));
    setup.syncExtensions = {"wav", "mov", "xmp"};

    const TestPreviewResult result = run();

    ASSERT_EQ(result.titles.size(), 4);
    EXPECT_EQ(result.titles[0].Companions,
              QStringList({"DSC_1.xmp", "DSC_1.JPG.xmp", "DSC_1.NEF"}));
    EXPECT_EQ(result.titles[1].Companions, QStringList({"IMG_2.MOV", "IMG_2.dng"}));
    EXPECT_EQ(result.titles[2].Companions, QStringList());
    EXPECT_EQ(result.titles[3].Companions, QStringList());
    EXPECT_EQ(errorsOf(result), QList<int>({0, 0, 0, 0}));
}

TEST_F(TestPreviewRunTest, FilesOfAPictureThatStaysAreNamedWhenItsNamesakeIsDeleted) {
    // This needs a file system that tells a.jpg from A.jpg. IMG_7.WAV fits both the deleted JPG
    // and the TIF that stays, so it is kept and named. A.wav and a.MOV each match the exact
    // spelling of one picture and are not in doubt.
    open({"a.jpg", "A.jpg", "IMG_7.JPG", "IMG_7.TIF"}, {"A.wav", "IMG_7.WAV", "a.MOV"});
    markForDeletion("a.jpg");
    markForDeletion("IMG_7.JPG");
    setup.syncExtensions = {"wav", "mov"};

    EXPECT_EQ(run().keptCompanions, QStringList({"IMG_7.WAV"}));
}

TEST_F(TestPreviewRunTest, TwoPicturesCannotBringTheirVoiceFilesToOneName) {
    open({"a.jpg", "b.png"}, {"a.wav", "b.wav"});
    // The titles differ in extension and are no duplicates, but a.wav and b.wav would both become
    // Beach.wav. The first picture in row order gets the name and the second gets the conflict,
    // which names a.wav by its present name because nothing has been renamed yet.
    retitle("a.jpg", "Beach");
    retitle("b.png", "Beach");
    setup.syncExtensions = {"wav", "mov"};

    const TestPreviewResult result = run();

    EXPECT_EQ(titlesOf(result), QStringList({"Beach.jpg", "Beach.png"}));
    EXPECT_EQ(errorsOf(result), QList<int>({0, 6}));
    EXPECT_EQ(result.titles.at(1).SyncConflictName,
              "(File to be synchronized 'b.wav', its new name is taken by 'a.wav')");
    EXPECT_FALSE(result.canRetitle());
}

TEST_F(TestPreviewRunTest, WarningsOfTheComposedTitles) {
    open({"holiday.jpg", "IMG_0012.jpg", "p1.jpg"}); // rows in this order
    retitle("holiday.jpg", "a");
    retitle("IMG_0012.jpg", "b");
    retitle("p1.jpg", "c");
    settings.useCounter = true;
    settings.digitsIndex = 0; // one digit
    // With one digit the counter shows 8 and 9, then 10 is cut to 0 and brings warning 2. The
    // running counter itself is not cut: three titles from 8 leave it at 11.
    counterStart = 8;

    const TestPreviewResult counted = run();

    EXPECT_EQ(titlesOf(counted), (QStringList{"8 a.jpg", "9 b.jpg", "0 c.jpg"}));
    EXPECT_EQ(counted.titles[2].WarningCode, 2);
    EXPECT_EQ(counted.warningCount, 1);
    EXPECT_EQ(counted.runningCounter, 11);

    // The one-digit setting from above still applies. "holiday" holds no number and gives 1,
    // "0012" is longer than one digit and gives 3, and the 1 of "p1" fits, so there the missing
    // date shows as 4.
    settings.useCounter = false;
    settings.extractNumber = true;
    settings.useDate = true; // taken from Exif, which these empty files lack
    const TestPreviewResult extracted = run();

    QList<int> warnings;
    for (const Rtitle& title : extracted.titles)
        warnings.append(title.WarningCode);
    // A number warning comes before that of the missing date taken.
    EXPECT_EQ(warnings, (QList<int>{1, 3, 4}));
    EXPECT_EQ(extracted.warningCount, 3);
    // Warnings are counted apart and do not turn into errors.
    EXPECT_EQ(extracted.errorCount, 0);
}

// The copy each title was found to be, in row order.
QStringList identicalOf(const TestPreviewResult& result) {
    QStringList copies;
    for (const Rtitle& title : result.titles)
        copies.append(title.IdenticalTo);
    return copies;
}

TEST_F(TestPreviewRunTest, CopiesOfEarlierPicturesAreFoundByContent) {
    open({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"});
    // b and f repeat a; c has a's size but not its bytes; e and g are empty files.
    const QList<QByteArray> contents = {"same!", "same!", "sAme!", "longer one", "", "same!", ""};
    const QStringList names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"};
    for (int i = 0; i < names.size(); ++i) {
        writeBytes(pathOf(names[i]), contents[i]);
        retitle(names[i], QString(u'n') + QString::number(i));
    }

    const TestPreviewResult result = run();

    EXPECT_EQ(identicalOf(result), (QStringList{"", "a.jpg", "", "", "", "a.jpg", ""}));
    EXPECT_EQ(result.warningCount, 2);
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_TRUE(result.leftOut.isEmpty());
}

TEST_F(TestPreviewRunTest, UnderStorageManagementCopiesInTheDestinationFolderAreFound) {
    open({"p1.jpg", "p2.jpg", "p3.jpg"});
    // Rows 0 and 2 go to "one", row 1 to "two".
    ASSERT_TRUE(QDir(session->folder).mkpath("one"));
    writeBytes(pathOf("one/stored.jpg"), "picture one");
    writeBytes(pathOf("one/alike.jpg"), "picture 0ne");
    writeBytes(pathOf("p1.jpg"), "picture one");
    writeBytes(pathOf("p2.jpg"), "picture one"); // a copy of p1, going elsewhere
    writeBytes(pathOf("p3.jpg"), "picture 1ne");
    for (const QString& name : QStringList{"p1.jpg", "p2.jpg", "p3.jpg"})
        retitle(name, titleStem(name) + "new");
    storage = twoFolders(session->folder);
    for (const bool storageOn : {false, true}) {
        SCOPED_TRACE(storageOn ? "storage management on" : "off");
        settings.usePSM = storageOn;

        const TestPreviewResult result = run();

        EXPECT_EQ(identicalOf(result),
                  (QStringList{storageOn ? pathOf("one/stored.jpg") : "", "p1.jpg", ""}));
    }
}

TEST_F(TestPreviewRunTest, LeftOutCopiesTakeNoTitle) {
    open({"a.jpg", "b.jpg", "c.jpg"});
    writeBytes(pathOf("a.jpg"), "same");
    writeBytes(pathOf("b.jpg"), "same");
    writeBytes(pathOf("c.jpg"), "else");
    retitle("a.jpg", "x");
    retitle("b.jpg", "x");
    retitle("c.jpg", "y");
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left where they are" : "kept in the run");
        settings.leaveDuplicates = leave;

        const TestPreviewResult result = run();

        EXPECT_EQ(titlesOf(result), leave ? QStringList({"x.jpg", "y.jpg"})
                                          : QStringList({"x.jpg", "x.jpg", "y.jpg"}));
        // The copy left out no longer makes the title it would have shared a duplicate.
        EXPECT_EQ(errorsOf(result), leave ? QList<int>({0, 0}) : QList<int>({2, 3, 0}));
        EXPECT_EQ(result.warningCount, leave ? 0 : 1);
        ASSERT_EQ(result.leftOut.size(), leave ? 1 : 0);
        if (leave) {
            EXPECT_EQ(result.leftOut[0].row, 1);
            EXPECT_EQ(result.leftOut[0].identicalTo, "a.jpg");
        }
    }
}

TEST_F(TestPreviewRunTest, OnlyDeletionsLeaveNoTitles) {
    open({"p1.jpg", "p2.jpg"});
    // The row is marked as selected too, but a picture to be deleted gets no new title. With no
    // titles the run ends before its first progress report, and having no errors it may still go
    // ahead.
    markForDeletion("p1.jpg");

    const TestPreviewResult result = run();

    EXPECT_TRUE(result.titles.isEmpty());
    EXPECT_TRUE(result.canRetitle());
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(TestPreviewRunTest, RowsWithAnyMarkAreTested) {
    open({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
    retitle("p2.jpg", "b");
    retitle("p3.jpg", "c");
    retitle("p4.jpg", "d");
    // One character for each row, replacing the marks retitle has set. The first row is left
    // unmarked, and the three different marks after it all count.
    session->setMarks("-SFP");

    const TestPreviewResult result = run();

    ASSERT_EQ(result.titles.size(), 3);
    // Row 0 is left out, so title 0 belongs to p2.jpg, title 1 to p3.jpg and title 2 to p4.jpg.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(result.titles[i].FinalTitle_Row,
                  session->rowOf(QStringLiteral("p%1.jpg").arg(i + 2)));
}

TEST_F(TestPreviewRunTest, ACancelledStorageStepCancelsTheRun) {
    open({"p1.jpg"});
    retitle("p1.jpg", "a");
    settings.usePSM = true;
    // Returning false is how a storage step cancels. The result must then refuse the retitling,
    // even though no title has an error code.
    storage = [](RtitleList&, QStringList&, const TestPreviewProgressFn&) {
        return false;
    };

    EXPECT_TRUE(run().cancelled);
    EXPECT_FALSE(run().canRetitle());
}

TEST_F(TestPreviewRunTest, ProgressGoesThroughThePhasesInOrder) {
    QTemporaryDir checked;
    ASSERT_TRUE(QDir(checked.path()).mkpath("a/b"));
    open(PictureSession::numbered(3));
    for (const QString& name : PictureSession::numbered(3))
        retitle(name, "same");
    // Forced uniqueness with three equal titles is what brings the MakingUnique and SortingPhase2
    // phases into the run.
    settings.forceUnique = true;
    setup.checkFolders = {checked.path()};

    run();

    QList<TestPreviewPhase> phases;
    for (const TestPreviewProgress& p : progress) {
        // Reports of the same phase in a row are folded into one entry, so a phase that came back
        // later would show up twice and fail the comparison.
        if (phases.isEmpty() || phases.last() != p.phase)
            phases.append(p.phase);
        // The CheckFolders value is a count of folders and may pass 100, so it is left out of the
        // range check.
        if (TestPreviewPhaseShowsPercent(p.phase)) {
            EXPECT_TRUE(p.value >= 0 && p.value <= 100);
        }
    }
    EXPECT_EQ(phases,
              (QList<TestPreviewPhase>{
                  TestPreviewPhase::CheckFolders, TestPreviewPhase::FolderNames,
                  TestPreviewPhase::Titles, TestPreviewPhase::Sorting, TestPreviewPhase::Checking,
                  TestPreviewPhase::MakingUnique, TestPreviewPhase::SortingPhase2}));
    // The folder count: the check folder and its two subfolders.
    EXPECT_EQ(progress.first(), (TestPreviewProgress{TestPreviewPhase::CheckFolders, 1}));
    // The count goes up by one for each folder found, so the third report holds 3.
    EXPECT_EQ(progress[2], (TestPreviewProgress{TestPreviewPhase::CheckFolders, 3}));
    EXPECT_EQ(progress.last(), (TestPreviewProgress{TestPreviewPhase::SortingPhase2, 100}));
    // At least 12 yields for three pictures is more than one for each of the seven phases, so the
    // run has to give way within its phases too, not just between them.
    EXPECT_GE(session->prompts.yields(), 3 * 4);
}

TEST(TestPreviewTexts, PhaseLabelsAndPercentages) {
    EXPECT_EQ(TestPreviewPhaseLabel(TestPreviewPhase::SortingPhase2),
              "Sorting picture titles phase 2 - (Only in case of Absolute Unique)");
    EXPECT_EQ(TestPreviewPhaseLabel(TestPreviewPhase::Titles), "Making pictures titles:");
    // This phase reports a count with no known total, so no percentage can be shown for it.
    EXPECT_FALSE(TestPreviewPhaseShowsPercent(TestPreviewPhase::CheckFolders));
    EXPECT_EQ(ProgressPercentText(42), "42 %");
}

} // namespace
