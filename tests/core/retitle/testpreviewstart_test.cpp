/*
 * Runs StartTestPreview on a small session of four pictures and checks where it stops, what it
 * asks and which setup it returns. The fixture holds all the input, and start() passes its members
 * on as they stand at that moment, so a test changes a member, queues an answer and calls start()
 * again. The prompts keep a record of questions, statuses and sounds across calls, so a test that
 * counts them after a second run clears the record first.
 */
#include "core/platform/systemfacts.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/testpreview.h"
#include "core/retitle/uniquefolders.h"
#include "core/startup/sessionsettingsrec.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;
using test::writeBytes;

namespace {

class ReadySystem : public SystemFacts {
public:
    VolumeFacts volumeOf(const QString&) const override { return {.known = true}; }
    QString programFolder() const override { return {}; }
};

const QString kOnlyFreeText = "Not all pictures that have free text are selected. Do you want to "
                              "automatically add those pictures to the selection?";
const QString kFreeTextOrSubject =
    "Not all pictures that have free text or a subject are selected. Do you want to "
    "automatically add those pictures to the selection?";

// A session of four pictures: p1 selected, p2 with a free text but not selected, p3 marked for
// deletion, p4 nothing; a check-folder list and an extension list in the data folder.
class StartTestPreviewTest : public ::testing::Test {
protected:
    StartTestPreviewTest() {
        // The marks string has one character per picture, while edit() counts from 0, so index 1
        // is p2 and index 2 is p3.
        session.setMarks("S-S-");
        session.edit(1, [&](PictureRow& r) { r.freeText = "dunes"; });
        session.edit(2, [&](PictureRow& r) { r.markedForDeletion = true; });
        // An empty folder list lets the folder check pass without a question, which leaves the
        // free-text question as the first one in tests that do not fill the list.
        writeBytes(folderUnique, {});
        writeBytes(syncExt, SyncExtRec{"xmp", true}.encode() + SyncExtRec{"thm", false}.encode());
    }

    TestPreviewStart start() {
        return StartTestPreview({.folderUniquePath = folderUnique,
                                 .syncExtPath = syncExt,
                                 .selection = session.selection,
                                 .settings = settings,
                                 .counterStart = counterStart,
                                 .subjectPosition = subjectPosition,
                                 .prompts = session.prompts,
                                 .system = system,
                                 .CheckOnPSMConflict = psmConflict});
    }
    QStringList questions() const {
        QStringList texts;
        for (const auto& question : session.prompts.questions())
            texts.append(question.text);
        return texts;
    }

    // The session has to be declared before the two paths, because members are initialised in
    // declaration order and both paths are taken from session.dir.
    PictureSession session{PictureSession::numbered(4)};
    QString folderUnique = session.dir.filePath("FolderUnique.dat");
    QString syncExt = session.dir.filePath("SyncExt.dat");
    ReadySystem system;
    SessionSettingsRec settings;
    QString counterStart = "1";
    int subjectPosition = 0;
    std::function<bool()> psmConflict;
};

TEST_F(StartTestPreviewTest, UnselectedPicturesWithFreeTextAreOffered) {
    const struct {
        const char* name;
        PromptButton answer;
        TestPreviewStop stop;
        const char* marks;
    } cases[] = {
        {"Yes selects them", PromptButton::Yes, TestPreviewStop::None, "SSS-"},
        {"No goes on without them", PromptButton::No, TestPreviewStop::None, "S-S-"},
        {"Cancel stops", PromptButton::Cancel, TestPreviewStop::Cancelled, "S-S-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Yes case leaves p2 selected. Without this reset the next case would have no
        // unselected free text left and would ask nothing.
        session.setMarks("S-S-");
        session.prompts.clearRecord();
        session.prompts.queueAnswer(c.answer);

        const TestPreviewStart result = start();

        EXPECT_EQ(result.stop, c.stop);
        EXPECT_EQ(questions(), QStringList{kOnlyFreeText});
        EXPECT_EQ(session.prompts.questions().first().buttons,
                  PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
        EXPECT_EQ(session.marks(), c.marks);
        EXPECT_EQ(session.storedMarks(), c.marks);
    }
}

// Only p4 has something to offer here: p2 loses its free text and p4 gets a subject. With usePSM
// set and subjectPosition 1 the subject counts, so Yes turns S-S- into S-SS. With subjectPosition
// 0 the same subject no longer counts and no question is asked.
TEST_F(StartTestPreviewTest, SubjectsCountWhenTheyPlaceTheStorageFolder) {
    session.edit(1, [](PictureRow& r) { r.freeText.clear(); });
    session.edit(3, [&](PictureRow& r) { r.subject = "Holiday"; });
    settings.usePSM = true;
    subjectPosition = 1;
    session.prompts.queueAnswer(PromptButton::Yes);

    EXPECT_EQ(start().stop, TestPreviewStop::None);
    EXPECT_EQ(questions(), QStringList{kFreeTextOrSubject});
    EXPECT_EQ(session.marks(), "S-SS");

    subjectPosition = 0;
    session.prompts.clearRecord();
    // p4 must be unselected again, otherwise the missing question would say nothing about
    // subjectPosition.
    session.setMarks("S-S-");
    EXPECT_EQ(start().stop, TestPreviewStop::None);
    EXPECT_TRUE(questions().isEmpty());
}

// Several causes to stop are set up together, and each run removes the one that ended the run
// before it: first the missing folder, then a number too long, then the storage conflict. That
// proves the order of the checks.
TEST_F(StartTestPreviewTest, ChecksStopInTheirOrder) {
    QTemporaryDir checked;
    UniqueFolders store(folderUnique);
    ASSERT_TRUE(store.Add(session.dir.filePath("gone")));
    ASSERT_TRUE(store.write());
    settings.useCounter = true;
    settings.digitsIndex = 0; // one digit
    counterStart = "12";
    int conflictChecks = 0;
    psmConflict = [&] {
        ++conflictChecks;
        return true;
    };

    // Answering No to the question about the missing folder stops at the first check. This is the
    // user's choice and not a refusal, so no error sound is expected.
    session.prompts.queueAnswer(PromptButton::No);
    EXPECT_EQ(start().stop, TestPreviewStop::UniqueFolders);
    EXPECT_TRUE(session.prompts.errorSounds() == 0);

    session.prompts.clearRecord();
    session.prompts.queueAnswer(PromptButton::Yes);
    EXPECT_EQ(start().stop, TestPreviewStop::NumberWillNotFit);
    ASSERT_EQ(session.prompts.statuses().size(), 3); // panels 0 and 1 cleared, then the refusal
    EXPECT_EQ(session.prompts.statuses()[0].text, "");
    EXPECT_EQ(session.prompts.statuses()[1].panel, 1);
    EXPECT_EQ(session.prompts.statuses()[2].text, "Number will not fit in 1 digit(s)");
    EXPECT_EQ(session.prompts.statuses()[2].colour, StatusColour::Red);
    EXPECT_EQ(session.prompts.errorSounds(), 1);
    EXPECT_EQ(questions().size(), 1) << "the free-text question comes later";

    // 9 fits in one digit where 12 did not, so this run gets past the number check. It meets two
    // questions, the folder and the free text, hence a default answer in place of a single queued
    // one.
    counterStart = "9";
    session.prompts.clearRecord();
    session.prompts.setDefaultAnswer(PromptButton::Yes);
    const TestPreviewStart conflict = start();
    EXPECT_EQ(conflict.stop, TestPreviewStop::StorageConflict);
    // The count covers all three runs, so 1 also shows that the two earlier stops came before the
    // conflict was looked at.
    EXPECT_EQ(conflictChecks, 1);
    EXPECT_EQ(questions().size(), 2);
    EXPECT_TRUE(conflict.setup.syncExtensions.isEmpty());
}

TEST_F(StartTestPreviewTest, ThePassedChecksGatherTheSetup) {
    writeBytes(folderUnique, {});
    UniqueFolders store(folderUnique);
    store.Add(session.dir.path());
    store.Add("/nowhere/at/all");
    // Unticks the second entry, the folder that does not exist. If it stayed ticked it would raise
    // a question, and the default answer No would end the run at the folder check.
    store.setChecked(1, false);
    ASSERT_TRUE(store.write());
    session.prompts.setDefaultAnswer(PromptButton::No); // leave p2 out

    for (const bool voiceFiles : {true, false}) {
        settings.voiceFilesInSync = voiceFiles;
        const TestPreviewStart result = start();

        EXPECT_EQ(result.stop, TestPreviewStop::None);
        EXPECT_EQ(result.setup.checkFolders, QStringList{session.dir.path()});
        EXPECT_EQ(result.setup.syncExtensions,
                  voiceFiles ? (QStringList{"wav", "mov", "xmp"}) : QStringList{"xmp"});
        // p1 is the one to retitle. p3 is selected too but marked for deletion, so it counts only
        // as a picture to delete, and p2 stays out through the answer No.
        EXPECT_EQ(result.setup.picturesToRetitle, 1);
        EXPECT_EQ(result.setup.picturesToDelete, 1);
    }
}

TEST_F(StartTestPreviewTest, AnUnreadableExtensionListStops) {
    QFile::remove(syncExt);
    ASSERT_TRUE(QDir().mkdir(syncExt)); // a folder cannot be read as the list
    // This answers the free-text question, which comes before the extension list is read. The
    // error about the list is therefore the last prompt.
    session.prompts.queueAnswer(PromptButton::No);

    EXPECT_EQ(start().stop, TestPreviewStop::SyncExtensions);
    EXPECT_EQ(session.prompts.questions().last().kind, PromptKind::Error);
}

} // namespace
