#include "core/retitle/storagestep.h"
#include "core/titles/exiffixtures.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QFile>

using namespace tessaro;
using test::PictureSession;

namespace {

// The asserts end this helper alone, so after a failure the caller runs on with the test already
// marked as failed.
void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

struct StorageFixture {
    StorageFixture() {
        // This day folder carries a description after its date. Both Cars pictures must be filed
        // in it, and no plain 2024-03-15 may be planned beside it.
        QDir(main.path()).mkpath("2024/Cars/2024-03/2024-03-15 Race");
        const QList<std::pair<QString, QDateTime>> pictures = {
            {"Cars", {{2024, 3, 15}, {10, 0}}},
            {"Cars", {{2024, 3, 16}, {1, 0}}}, // counts for the 15th with a shift of 2 hours
            {"Boats;Old", {{2024, 4, 2}, {12, 0}}},
        };
        for (int row = 0; row < pictures.size(); ++row) {
            session.edit(row, [&](PictureRow& r) { r.subject = pictures[row].first; });
            setModified(QDir(session.folder).filePath(session.list().row(row).currentName),
                        pictures[row].second);
            // The row number is all that ties a title to its picture; the step reads the subject
            // and date through it and fills in the folders.
            Rtitle title;
            title.FinalTitle_Row = row;
            titles.append(title);
        }
    }

    StorageStepInputs inputs(const QString& scheme) {
        // With a shift of 2 hours, 01:00 on the 16th becomes 23:00 on the 15th, which puts the
        // second picture in the same day folder as the first.
        return {.plan = {.mainFolder = main.path(), .scheme = scheme, .midnightShift = 2},
                .sessionFolder = session.folder,
                .pictures = session.list(),
                .prompts = session.prompts,
                .describing = {}};
    }

    PictureSession session{PictureSession::numbered(3)};
    QTemporaryDir main;
    RtitleList titles;
    QStringList newFolders;
};

} // namespace

TEST(StorageStep, EveryTitleGetsItsStorageFolderAndTheNewOnesAreListed) {
    StorageFixture f;
    QList<TestPreviewProgress> progress;
    const StorageFolderStep step = MakeStorageFolderStep(f.inputs("YSMD"));

    ASSERT_TRUE(
        step(f.titles, f.newFolders, [&](const TestPreviewProgress& p) { progress.append(p); }));

    // YSMD gives the levels year, subject, month and day. The semicolon in "Boats;Old" splits that
    // subject into two levels.
    const QString race = f.main.filePath("2024/Cars/2024-03/2024-03-15 Race");
    const QString boats = f.main.filePath("2024/Boats/Old/2024-04/2024-04-02");
    EXPECT_EQ(f.titles[0].Folder, race);
    EXPECT_EQ(f.titles[1].Folder, race);
    EXPECT_EQ(f.titles[2].Folder, boats);
    EXPECT_EQ(f.titles[2].Folder_low, boats.toLower());
    // The levels above the boats day folder are missing on disk too, but just the deepest folder
    // is listed.
    EXPECT_EQ(f.newFolders, QStringList{boats});
    EXPECT_TRUE(progress.contains(TestPreviewProgress{TestPreviewPhase::FolderNames, 100}));
    EXPECT_TRUE(f.session.prompts.questions().isEmpty());
}

TEST(StorageStep, APictureIsFiledByItsDateTakenWhichItsTitleKeeps) {
    StorageFixture f;
    // Taken at 01:30, so with the shift of 2 hours it counts for the day before.
    test::writeJpegWithExif(QDir(f.session.folder).filePath(f.session.list().row(0).currentName),
                            {{"Exif.Photo.DateTimeOriginal", "2024:05:20 01:30:00"}});

    ASSERT_TRUE(MakeStorageFolderStep(f.inputs("YSMD"))(f.titles, f.newFolders, {}));

    EXPECT_EQ(f.titles[0].Folder, f.main.filePath("2024/Cars/2024-05/2024-05-19"));
    ASSERT_TRUE(f.titles[0].Taken);
    EXPECT_EQ(f.titles[0].Taken->text, "2024-05-20 01:30:00") << "for the title, not read again";
    EXPECT_EQ(f.titles[1].Folder, f.main.filePath("2024/Cars/2024-03/2024-03-15 Race"))
        << "without a date taken the file's date counts";
    ASSERT_TRUE(f.titles[1].Taken);
    EXPECT_EQ(f.titles[1].Taken->text, QString());
}

TEST(StorageStep, TheCameraClockCorrectionDecidesTheDayFolder) {
    StorageFixture f;
    const QString path = QDir(f.session.folder).filePath(f.session.list().row(0).currentName);
    test::writeJpegWithExif(path, {{"Exif.Image.Make", "Maker"},
                                   {"Exif.Image.Model", "Slow"},
                                   {"Exif.Photo.DateTimeOriginal", "2024:05:20 23:30:00"}});
    StorageStepInputs inputs = f.inputs("YSMD");
    // Three hours late: 02:30 on the 21st, past the shift of 2 hours, so the 21st.
    inputs.takenTime.offsets.set({"Maker", "Slow"}, 3 * 3600);

    ASSERT_TRUE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}));

    EXPECT_EQ(f.titles[0].Folder, f.main.filePath("2024/Cars/2024-05/2024-05-21"));
    EXPECT_EQ(f.titles[0].Taken->text, "2024-05-21 02:30:00");
    EXPECT_EQ(f.titles[0].Taken->source, TakenAsUsed::Source::Corrected);
}

TEST(StorageStep, AMissingMainFolderStopsTheTestAndNothingIsPlanned) {
    StorageFixture f;
    StorageStepInputs inputs = f.inputs("YSMD");
    inputs.plan.mainFolder = f.main.filePath("unplugged");

    EXPECT_FALSE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}));

    EXPECT_TRUE(f.newFolders.isEmpty());
    ASSERT_EQ(f.session.prompts.questions().size(), 1);
    EXPECT_EQ(f.session.prompts.questions()[0].text, "Your main picture storage folder '" +
                                                         inputs.plan.mainFolder +
                                                         "' does not exist anymore.");
    // The step must not create the missing main folder itself, as the drive holding it may just be
    // away.
    EXPECT_FALSE(QFileInfo::exists(inputs.plan.mainFolder));
}

TEST(StorageStep, DescribedNewFoldersRenameTheFolderAndItsTitles) {
    StorageFixture f;
    f.session.edit(2, [](PictureRow& r) { r.freeText = "Old boats"; });
    StorageStepInputs inputs = f.inputs("YSMD");
    const QString boats = f.main.filePath("2024/Boats/Old/2024-04");
    QList<NewFolderDescriptionInputs> asked;
    // The callback stands in for the user's dialog. It answers with entry 0, the one new folder
    // here, and that folder's full new path.
    inputs.describing = {.ask =
                             [&](const NewFolderDescriptionInputs& in) {
                                 asked.append(in);
                                 return QList<DescribedFolder>{{0, boats + "/2024-04-02 Harbour"}};
                             },
                         .storePath = f.session.folder + "/PicNewFolder.dat",
                         .sessionAffixes = {"Trip"},
                         .filter = {}};

    ASSERT_TRUE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}));

    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(asked[0].pictures.size(), 3);
    EXPECT_EQ(asked[0].pictures[2].freeText, "Old boats");
    // The question comes after planning, so the pictures already carry the folder without its
    // description, in lower case.
    EXPECT_EQ(asked[0].pictures[2].folderLow, (boats + "/2024-04-02").toLower());
    EXPECT_EQ(asked[0].sessionAffixes, QStringList{"Trip"});
    EXPECT_EQ(f.titles[2].Folder, boats + "/2024-04-02 Harbour");
    EXPECT_EQ(f.titles[2].Folder_low, (boats + "/2024-04-02 harbour").toLower());
    EXPECT_EQ(f.titles[0].Folder, f.main.filePath("2024/Cars/2024-03/2024-03-15 Race"));
    EXPECT_EQ(f.newFolders, QStringList{boats + "/2024-04-02 Harbour"});

    // An empty optional means that the user cancelled, and the step passes this on as false.
    inputs.describing.ask = [](const NewFolderDescriptionInputs&) {
        return std::nullopt;
    };
    EXPECT_FALSE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}))
        << "cancelling the descriptions cancels the test";

    inputs.plan.onlySubject = true;
    inputs.plan.scheme = "S";
    // If this callback were called, asked would grow to 2; the count staying at 1 shows that the
    // question is skipped.
    inputs.describing.ask = [&](const NewFolderDescriptionInputs& in) {
        asked.append(in);
        return QList<DescribedFolder>{};
    };
    ASSERT_TRUE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}));
    EXPECT_EQ(asked.size(), 1) << "folders of \"only use subject\" get no description";
}

// Whatever a subject or a folder description holds, every folder the step gives lies below the
// main folder: one that would lie elsewhere stops the test, and no folder is planned.
TEST(StorageStep, AFolderThatWouldLieOutsideTheMainFolderStopsTheTest) {
    const struct {
        const char* name;
        const char* subject;     // of the first picture
        const char* description; // of the first new folder, as the description window gives it
        const char* outside;     // the folder refused, below the main folder's parent
    } cases[] = {
        {"SubjectClimbingOut", "../../../escape", "", "2024/../../../escape/2024-04/2024-04-02"},
        {"DescriptionClimbingOut", "Boats;Old", "/../../../../escape",
         "2024/Boats/Old/2024-04/2024-04-02 /../../../../escape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFixture f;
        f.session.edit(2, [&](PictureRow& r) { r.subject = QString::fromUtf8(c.subject); });
        StorageStepInputs inputs = f.inputs("YSMD");
        const QString description = QString::fromUtf8(c.description);
        if (!description.isEmpty())
            inputs.describing = {.ask =
                                     [&](const NewFolderDescriptionInputs& in) {
                                         return QList<DescribedFolder>{
                                             {0, in.folders[0].ExFolder + u' ' + description}};
                                     },
                                 .storePath = f.session.folder + "/PicNewFolder.dat",
                                 .sessionAffixes = {},
                                 .filter = {}};

        EXPECT_FALSE(MakeStorageFolderStep(inputs)(f.titles, f.newFolders, {}));

        EXPECT_TRUE(f.newFolders.isEmpty());
        ASSERT_EQ(f.session.prompts.questions().size(), 1);
        EXPECT_EQ(f.session.prompts.questions()[0].kind, PromptKind::Error);
        EXPECT_EQ(f.session.prompts.questions()[0].text,
                  "The storage folder '" + f.main.filePath(QString::fromUtf8(c.outside)) +
                      "' would not lie below the main picture storage folder '" + f.main.path() +
                      "', so no picture is moved there. A subject or a folder description may "
                      "be damaged.");
    }
}
