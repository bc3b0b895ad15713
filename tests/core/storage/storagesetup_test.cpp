/*
 * Drives the setup procedure for picture storage without any window: a StorageSetup is opened on
 * stored settings, edited through its setters and asked what a dialog would show or allow. Steps 1
 * to 3 cover the folder, the scheme with its panels, and the details, and moving forward depends
 * on the earlier choices being valid. The settings to store come from result(), while canFinish()
 * and closeQuestion() compare the edits with what was stored. Folders are real ones below a
 * temporary directory, because existence on disk decides several answers.
 */
#include "core/storage/storagesetup.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

class StorageSetupTest : public ::testing::Test {
protected:
    // Creates the folder if needed. mkpath also succeeds on an existing folder, so calling setUp()
    // again inside a test gives the same path and equal settings.
    QString folder(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // A finished setup on an existing folder: Year/Subject/Date taken with both subject flags.
    StorageSettings setUp() {
        // The values differ from zero or false where a test must see them change or be cleared.
        // The prompt is false so that loading it can be told from the checked state a first setup
        // starts with.
        return {.mainFolder = folder(QStringLiteral("Pics")),
                .dateLevels = 2,
                .subjectPosition = 2,
                .subjectOptional = true,
                .subjectWarning = true,
                .promptDescription = false,
                .midnightShift = 3,
                .addDayName = true,
                .abbreviateDayName = true};
    }
    // Never set up, with a main folder stored.
    StorageSettings withFolder() {
        StorageSettings stored;
        stored.mainFolder = folder(QStringLiteral("Pics"));
        return stored;
    }
    // On step 3 with the stored settings unchanged.
    static void toDetails(StorageSetup& setup) {
        // next() stays on its step when a condition is not met, so the stored folder must exist.
        // The assertion ends only this helper on failure, and the calling test goes on.
        setup.next();
        setup.next();
        ASSERT_EQ(setup.step(), 3);
    }

    // Removed with the fixture, so folders made by one test are not seen by the next.
    QTemporaryDir dir;
};

TEST_F(StorageSetupTest, OpensOnTheStoredSettings) {
    const StorageSetup setup(setUp());
    EXPECT_EQ(setup.scheme(), 2);
    // The stored subject position goes to the panel of the stored scheme, which is 2 here; the
    // other two panels open empty.
    EXPECT_EQ(setup.panel(2).subjectChoice, 2);
    EXPECT_TRUE(setup.panel(2).subjectOptional);
    EXPECT_TRUE(setup.panel(2).subjectWarning);
    for (int other : {1, 3}) {
        EXPECT_EQ(setup.panel(other).subjectChoice, 0) << other;
        EXPECT_FALSE(setup.panel(other).subjectOptional) << other;
        EXPECT_FALSE(setup.panel(other).subjectWarning) << other;
    }
    EXPECT_FALSE(setup.details().promptDescription);
    EXPECT_EQ(setup.details().midnightShift, 3);
    EXPECT_EQ(setup.selectedFolder(), setUp().mainFolder);
    EXPECT_FALSE(setup.folderMissing());
    EXPECT_FALSE(setup.changed());

    // Never set up: the description prompt starts checked whatever is stored.
    StorageSettings never;
    // The stored false must not win here: without a stored scheme the prompt is taken as checked.
    never.promptDescription = false;
    const StorageSetup fresh(never);
    EXPECT_EQ(fresh.scheme(), 0);
    EXPECT_TRUE(fresh.details().promptDescription);
    EXPECT_EQ(fresh.shownFolder(), QString());
}

TEST_F(StorageSetupTest, NextNeedsAnExistingFolderOnAUsableDrive) {
    // The settings are complete but the folder was not created. The old path is still shown to the
    // user, while the selected folder is empty and blocks step 2.
    StorageSettings stored = setUp();
    stored.mainFolder = dir.filePath(QStringLiteral("gone"));
    bool driveUsable = true;
    // The check captures the flag by reference, so the test can change the drive's state after
    // construction. The flag is declared first and so outlives the setup that reads it.
    StorageSetup setup(stored, [&driveUsable](const QString&) { return driveUsable; });
    EXPECT_TRUE(setup.folderMissing());
    EXPECT_EQ(setup.shownFolder(), stored.mainFolder);
    EXPECT_EQ(setup.selectedFolder(), QString());
    EXPECT_FALSE(setup.canGoNext());
    setup.next();
    EXPECT_EQ(setup.step(), 1);

    // A refused selection returns false and leaves the missing-folder state as it was.
    EXPECT_FALSE(setup.selectFolder(dir.filePath(QStringLiteral("nowhere"))));
    EXPECT_FALSE(setup.selectFolder(QString()));
    EXPECT_TRUE(setup.folderMissing());

    const QString chosen = folder(QStringLiteral("New"));
    ASSERT_TRUE(setup.selectFolder(chosen));
    EXPECT_FALSE(setup.folderMissing());
    EXPECT_EQ(setup.shownFolder(), chosen);
    EXPECT_TRUE(setup.canGoNext());
    // The drive is asked again on this call, not only when the folder is selected, so a folder
    // accepted earlier can stop being enough.
    driveUsable = false; // a CD or a full disk
    EXPECT_FALSE(setup.canGoNext());

    // The root of the file system is a folder like any other.
    driveUsable = true;
    ASSERT_TRUE(setup.selectFolder(QStringLiteral("/")));
    EXPECT_TRUE(setup.canGoNext());
}

TEST_F(StorageSetupTest, HeadersSelectAndDeselectTheScheme) {
    // A stored folder gets past step 1, while no scheme is stored, so step 2 is tested on its own.
    StorageSetup setup(withFolder());
    setup.next();
    ASSERT_EQ(setup.step(), 2);
    EXPECT_FALSE(setup.canGoNext()); // never set up, nothing chosen
    setup.clickHeader(3);
    EXPECT_EQ(setup.scheme(), 3);
    EXPECT_TRUE(setup.canGoNext());
    setup.clickHeader(1);
    EXPECT_EQ(setup.scheme(), 1);
    // A second click on the selected header deselects it and returns the scheme to 0, whereas a
    // click on another header moves the selection.
    setup.clickHeader(1);
    EXPECT_EQ(setup.scheme(), 0);
    EXPECT_FALSE(setup.canGoNext());

    // Once set up, step 3 can be reached without a scheme to undo the setup.
    StorageSetup stored(setUp());
    stored.next();
    // Header 2 is the stored scheme, so this one click deselects it. Having a stored setup is what
    // turns the empty choice into an undo instead of a block.
    stored.clickHeader(2);
    EXPECT_TRUE(stored.undoing());
    stored.next();
    EXPECT_EQ(stored.step(), 3);
    EXPECT_EQ(stored.stepText(), QStringLiteral("Undo the Setup of Picture Storage Management?"));
    stored.previous();
    stored.previous();
    EXPECT_EQ(stored.step(), 1);
}

TEST_F(StorageSetupTest, SubjectBoxesFollowTheSubjectChoice) {
    // Panels can be edited without walking the steps, so these settings need no folder.
    StorageSetup setup(StorageSettings{});
    setup.clickHeader(3);
    EXPECT_FALSE(setup.subjectOptionalEnabled(3));
    // The boxes form a chain: a subject choice other than 0 enables the optional box, and checking
    // that one enables the warning box.
    setup.setSubjectChoice(3, 2);
    EXPECT_TRUE(setup.subjectOptionalEnabled(3));
    EXPECT_FALSE(setup.subjectWarningEnabled(3));
    setup.setSubjectOptional(3, true);
    EXPECT_TRUE(setup.subjectWarningEnabled(3));
    setup.setSubjectWarning(3, true);

    // Only the selected panel is usable.
    setup.setSubjectChoice(1, 1);
    // The same choice would enable the box in the selected panel, but scheme 3 is selected.
    EXPECT_FALSE(setup.subjectOptionalEnabled(1));

    // Unchecking a box also clears the one that depends on it, so a warning cannot remain without
    // an optional subject.
    setup.setSubjectOptional(3, false);
    EXPECT_FALSE(setup.panel(3).subjectWarning);
    // Both boxes are checked again so that the next choice has something to clear; choice 0 must
    // reset the two of them at once.
    setup.setSubjectOptional(3, true);
    setup.setSubjectWarning(3, true);
    setup.setSubjectChoice(3, 0);
    EXPECT_FALSE(setup.panel(3).subjectOptional);
    EXPECT_FALSE(setup.panel(3).subjectWarning);
    EXPECT_FALSE(setup.subjectOptionalEnabled(3));
}

TEST_F(StorageSetupTest, HeaderCaptionsAndHintsFollowTheChoice) {
    StorageSetup setup(StorageSettings{});
    // The comparison is case-sensitive: captions without a subject end in "Taken", those with one
    // in "taken". The hints further down use the small letter even without a subject.
    const struct {
        int scheme, choice;
        const char* caption;
    } cases[] = {
        {1, 0, "Date Taken"},
        {1, 1, "Subject/Date taken"},
        {2, 0, "Year/Date Taken"},
        {2, 1, "Subject/Year/Date taken"},
        {2, 2, "Year/Subject/Date taken"},
        {3, 0, "Year/Month/Date Taken"},
        {3, 1, "Subject/Year/Month/Date taken"},
        {3, 2, "Year/Subject/Month/Date taken"},
        {3, 3, "Year/Month/Subject/Date taken"},
    };
    for (const auto& c : cases) {
        // No header has been clicked, so captions follow a panel's choice whether or not it is
        // selected.
        setup.setSubjectChoice(c.scheme, c.choice);
        EXPECT_EQ(setup.headerCaption(c.scheme), QString::fromLatin1(c.caption));
        // One item for no subject plus one for every possible position: scheme 2 offers three.
        EXPECT_EQ(StorageSetup::subjectItems(c.scheme).size(), c.scheme + 1);
    }
    EXPECT_EQ(StorageSetup::optionalHint(2),
              QStringLiteral("Pictures that have no subject assigned are organized following the "
                             "scheme: Year/Date taken"));
    EXPECT_EQ(StorageSetup::optionalHint(3),
              QStringLiteral("Pictures that have no subject assigned are organized following the "
                             "scheme: Year/Month/Date taken"));
}

TEST_F(StorageSetupTest, FinishWaitsForAChange) {
    using Change = std::function<void(StorageSetup&)>;
    // Every row makes a single edit whose value differs from setUp(); setting the stored value
    // again would leave nothing to finish. The row's text names the edit when an expectation
    // fails.
    const struct {
        const char* what;
        Change change;
    } changes[] = {
        {"scheme",
         [](StorageSetup& s) {
             s.clickHeader(3);
         }},
        {"subject choice",
         [](StorageSetup& s) {
             s.setSubjectChoice(2, 1);
         }},
        {"subject optional",
         [](StorageSetup& s) {
             s.setSubjectOptional(2, false);
         }},
        {"subject warning",
         [](StorageSetup& s) {
             s.setSubjectWarning(2, false);
         }},
        {"description prompt",
         [](StorageSetup& s) {
             s.setPromptDescription(true);
         }},
        {"midnight shift",
         [](StorageSetup& s) {
             s.setMidnightShift(-2);
         }},
        {"day name",
         [](StorageSetup& s) {
             s.setAddDayName(false);
         }},
        {"abbreviation",
         [](StorageSetup& s) {
             s.setAbbreviateDayName(false);
         }},
        {"main folder",
         [this](StorageSetup& s) {
             // The folder is created by the fixture, hence the captured this; a path that does not
             // exist would be refused and change nothing.
             s.selectFolder(folder(QStringLiteral("Other")));
         }},
    };
    // Reaching the last step is not enough to finish; something must differ from the stored
    // settings.
    StorageSetup unchanged(setUp());
    toDetails(unchanged);
    EXPECT_FALSE(unchanged.canFinish());
    EXPECT_EQ(unchanged.stepText(),
              QStringLiteral("Last step: Supply details, click 'Finish' when done"));
    for (const auto& c : changes) {
        // A fresh setup for every row keeps an earlier edit from enabling Finish for a later one.
        StorageSetup setup(setUp());
        toDetails(setup);
        c.change(setup);
        EXPECT_TRUE(setup.canFinish()) << c.what;
    }
    // A change in a panel that is not selected is no change.
    StorageSetup other(setUp());
    toDetails(other);
    // Panel 3 does record the choice, but scheme 2 stays selected, and only the selected panel's
    // values count in the comparison.
    other.setSubjectChoice(3, 3);
    EXPECT_FALSE(other.canFinish());
}

TEST_F(StorageSetupTest, DetailRules) {
    StorageSetup setup(StorageSettings{});
    setup.setAddDayName(true);
    EXPECT_TRUE(setup.abbreviateEnabled());
    setup.setAbbreviateDayName(true);
    // Abbreviating depends on the day name, so switching the name off must clear the abbreviation
    // too and not merely disable its box.
    setup.setAddDayName(false);
    EXPECT_FALSE(setup.abbreviateEnabled());
    EXPECT_FALSE(setup.details().abbreviateDayName);
    // The shift is clamped to a day either way: 30 becomes 24 and -25 becomes -24.
    setup.setMidnightShift(30);
    EXPECT_EQ(setup.details().midnightShift, 24);
    setup.setMidnightShift(-25);
    EXPECT_EQ(setup.details().midnightShift, -24);
}

TEST_F(StorageSetupTest, FinishStoresTheChosenSchemeOrClearsEverything) {
    StorageSetup setup(StorageSettings{});
    // The name alone fits in 255 bytes, and the temporary folder's path in front of it takes the
    // whole path past that length.
    const QString chosen = folder(QString(200, u'é').left(120)); // 240 bytes of UTF-8
    ASSERT_TRUE(setup.selectFolder(chosen));
    setup.clickHeader(1);
    setup.setSubjectChoice(1, 1);
    setup.setSubjectOptional(1, true);
    setup.setMidnightShift(-5);
    setup.setPromptDescription(false);
    setup.setAddDayName(true);
    const StorageSettings result = setup.result();
    // Cut to the field's 255 bytes between two characters.
    const QByteArray stored = result.mainFolder.toUtf8();
    // A two-byte character that would straddle the limit is dropped whole, so the result has 254
    // or 255 bytes depending on the length of the path in front. A cut inside a character would
    // not survive the conversion back and would fail this prefix check.
    EXPECT_TRUE(chosen.toUtf8().startsWith(stored));
    EXPECT_GE(stored.size(), 254);
    EXPECT_LE(stored.size(), 255);
    EXPECT_EQ(result.dateLevels, 1);
    // The position comes from the selected panel's subject choice, and the date levels equal the
    // scheme's number.
    EXPECT_EQ(result.subjectPosition, 1);
    EXPECT_TRUE(result.subjectOptional);
    EXPECT_FALSE(result.subjectWarning);
    EXPECT_FALSE(result.promptDescription);
    EXPECT_EQ(result.midnightShift, -5);
    EXPECT_TRUE(result.addDayName);
    EXPECT_FALSE(result.abbreviateDayName);

    // Deselecting the stored scheme makes result() equal to default settings with the description
    // prompt off, so the stored folder and scheme do not survive.
    StorageSetup undo(setUp());
    undo.clickHeader(2);
    const StorageSettings cleared = undo.result();
    StorageSettings expected;
    expected.promptDescription = false;
    EXPECT_EQ(cleared, expected);
}

TEST_F(StorageSetupTest, ClosingAsksWhenSetupIsIncompleteOrChanged) {
    const QString incomplete =
        QStringLiteral("Setup is incomplete, Picture Storage Management will not be activated.\r\n"
                       "Are you sure to want to quit this procedure?");
    const QString unstored =
        QStringLiteral("The changes you made will not be stored unless you complete Setup.\r\n"
                       "Are you sure to want to quit this procedure?");

    // An incomplete setup asks even though nothing was edited. A complete one whose folder has
    // vanished counts as incomplete as well.
    EXPECT_EQ(StorageSetup(StorageSettings{}).closeQuestion(), incomplete);
    StorageSettings gone = setUp();
    gone.mainFolder = dir.filePath(QStringLiteral("gone"));
    EXPECT_EQ(StorageSetup(gone).closeQuestion(), incomplete);

    StorageSetup setup(setUp());
    // An empty question means that closing needs no confirmation.
    EXPECT_EQ(setup.closeQuestion(), QString());
    setup.setMidnightShift(0);
    EXPECT_EQ(setup.closeQuestion(), unstored);
}

} // namespace
