/*
 * Checks how the inputs of a test run are gathered from a started session, and which problems stop
 * that before inputs exist. SetUp starts the session on temporary folders, stores a counter start
 * and selects both pictures, and prepare hands these shared members to PrepareSessionTest. A test
 * adjusts the settings record first, then calls prepare and looks at the stop reason, the optional
 * inputs and the prompts the fake has recorded.
 */
#include "core/editing/pictureselection.h"
#include "core/retitle/sessiontest.h"
#include "core/startup/startup.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/qstringprinter.h"
#include "support/sessionstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tessaro::test {
namespace {

// A session of two selected pictures opened as the program opens one, the stored counter start
// 42.
class PrepareSessionTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(pictures));
        for (const char* name : {"a.jpg", "b.jpg"})
            writeBytes(QDir(pictures).filePath(name), {});
        // The two picture files are written before this call, so the session finds them when it
        // opens the folder.
        startSession(startup, data, pictures);
        ASSERT_TRUE(session().settings().UpdateFSession_Counter_Attr(42, false));
        selection = std::make_unique<PictureSelection>(session().rows(), prompts);
        selection->BulkSelect(BulkSelection::All, false);
        // Must come last: prompts shown while starting or selecting would otherwise count in the
        // tests that check how many questions prepare asked.
        prompts.clearRecord();
    }

    Session& session() { return startup.session(); }
    SessionSettingsRec& settings() { return session().settings().session(); }
    SessionTest prepare(const QString& counterStart) {
        return PrepareSessionTest({.user = startup.userData(),
                                   .session = session(),
                                   .selection = *selection,
                                   .counterStart = counterStart,
                                   .prompts = prompts,
                                   .system = system,
                                   .describing = {}});
    }

    // The order of these members is a rule: data and pictures are built from dir, and startup
    // takes prompts and system. Destruction runs the other way, so selection goes before the
    // session it works on.
    QTemporaryDir dir;
    QString data = dir.filePath("data");
    QString pictures = dir.filePath("pictures");
    FakePrompts prompts;
    FakeSystem system;
    Startup startup{prompts, system};
    std::unique_ptr<PictureSelection> selection;
};

TEST_F(PrepareSessionTestTest, GivesTheInputsOfTheRun) {
    // A typed start is used as it is; an empty one falls back to the 42 that SetUp stored.
    const struct {
        QString counterStart;
        qint64 expected;
    } cases[] = {{"7", 7}, {"", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counterStart.toStdString());
        const SessionTest test = prepare(c.counterStart);
        EXPECT_EQ(test.stop, TestPreviewStop::None);
        ASSERT_TRUE(test.inputs.has_value());
        EXPECT_EQ(test.inputs->counterStart, c.expected);
        EXPECT_EQ(test.inputs->sessionFolder, pictures);
        // Addresses are compared, not values: the inputs refer to the session's own list and
        // settings, so they must not outlive it.
        EXPECT_EQ(&test.inputs->pictures, &session().rows().list());
        EXPECT_EQ(&test.inputs->settings, &settings());
        EXPECT_EQ(test.inputs->setup.picturesToRetitle, 2);
        EXPECT_EQ(test.inputs->setup.syncExtensions, (QStringList{"wav", "mov"}));
        // Storage management is off: every title stays in the session folder.
        EXPECT_FALSE(test.inputs->storageFolders);
        EXPECT_FALSE(test.inputs->exifElement.isUsed());
    }
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(PrepareSessionTestTest, ACheckBeforeTheTestStopsIt) {
    settings().useCounter = true;
    // The start 10 needs two digits, so it is refused before any inputs are made.
    settings().digitsIndex = 0; // one digit
    const SessionTest test = prepare("10");
    EXPECT_EQ(test.stop, TestPreviewStop::NumberWillNotFit);
    EXPECT_FALSE(test.inputs.has_value());
}

TEST_F(PrepareSessionTestTest, UnreadableExifTagsStopTheTestWithTheirError) {
    settings().useExifTags = true;
    const QString tags = startup.userData().files().exifEl;
    // A folder in the place of the tags file makes reading it fail with a text that can be
    // foretold.
    ASSERT_TRUE(QFile::remove(tags));
    ASSERT_TRUE(QDir().mkdir(tags));

    const SessionTest test = prepare("1");
    EXPECT_EQ(test.stop, TestPreviewStop::ExifTags);
    EXPECT_FALSE(test.inputs.has_value());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions()[0].text, "Not a regular file");
}

} // namespace
} // namespace tessaro::test
