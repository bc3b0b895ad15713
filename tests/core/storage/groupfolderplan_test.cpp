#include "core/storage/groupfolderplan.h"
#include "core/storage/storageplan.h"
#include "core/storage/storagetree.h"
#include "support/fakeprompts.h"
#include "support/groupfolders.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using Outcome = GroupFolderPlan::Outcome;

namespace {

// Without this, a test that leaves the description empty, such as the one for a period into the
// next year, would be asked to confirm it. The test about that question switches the prompt on
// again.
GroupFolderSettings quietAboutDescriptions(GroupFolderSettings settings) {
    settings.promptDescription = false;
    return settings;
}

// A main folder "Pics" filed by Subject/Year/Date taken with day names, and the period from 29 to
// 31 August 2007 for the subject Holiday;Spain, described as Party.
class GroupFolderTest : public ::testing::Test {
protected:
    // Planning stops with a message when the main folder does not exist, so it has to be there
    // before a test runs.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(main)); }

    // Settings and choice are read at the moment of the call, so a test can change them between
    // two plans.
    GroupFolderPlan plan() { return PlanGroupFolder(settings, choice, prompts); }
    QString at(const QString& relative) const { return main + u'/' + relative; }
    void makeFolders(const QString& relative) { ASSERT_TRUE(QDir().mkpath(at(relative))); }
    static QStringList names(const GroupFolderPlan& plan) {
        QStringList names;
        for (const GroupFolderNode& node : plan.nodes)
            names.append(node.name);
        return names;
    }

    // Members are initialised in the order they are declared: main needs dir, and settings needs
    // main. Keep this order when adding fields.
    QTemporaryDir dir;
    QString main = dir.filePath("Pics");
    GroupFolderSettings settings = quietAboutDescriptions(test::subjectYearDayStorage(main));
    GroupFolderChoice choice{.first = QDate(2007, 8, 29),
                             .last = QDate(2007, 8, 31),
                             .subject = "Holiday;Spain",
                             .description = "Party"};
    test::FakePrompts prompts;
    // A path relative to main, which is why the tests wrap it in at(). It is the deepest folder of
    // the default plan, below Holiday/Spain/2007.
    const QString kGroup = test::kHolidayGroup;
};

} // namespace

TEST(DaysInPeriod, CountsBothEndsWhicheverComesFirst) {
    // The difference in days plus one, without regard to its sign: 29, 30 and 31 August make 3,
    // and 30 December to 2 January makes 4 across the change of year.
    EXPECT_EQ(DaysInPeriod({2007, 8, 29}, {2007, 8, 31}), 3);
    EXPECT_EQ(DaysInPeriod({2007, 8, 31}, {2007, 8, 29}), 3);
    EXPECT_EQ(DaysInPeriod({2007, 12, 30}, {2008, 1, 2}), 4);
    EXPECT_EQ(DaysInPeriod({2008, 2, 28}, {2008, 3, 1}), 3); // a leap day
    EXPECT_EQ(DaysInPeriod({2007, 8, 29}, {2007, 8, 29}), 1);
}

TEST_F(GroupFolderTest, PlansOneFolderPerSubjectLevelAndSchemeLevel) {
    // With Holiday on disk, the first two of the five nodes exist and the other three are left to
    // create.
    makeFolders("Holiday");
    const GroupFolderPlan planned = plan();

    EXPECT_EQ(planned.outcome, Outcome::Ready);
    EXPECT_EQ(names(planned), (QStringList{"Pics", "Holiday", "Spain", "2007",
                                           "2007-08-29 2007-08-31 Wednesday Friday Party"}));
    QList<bool> exists;
    for (const GroupFolderNode& node : planned.nodes)
        exists.append(node.exists);
    EXPECT_EQ(exists, (QList<bool>{true, true, false, false, false}));
    EXPECT_EQ(planned.nodes.first().path, main);
    // Parents come before their children, so each folder can be made directly inside one that is
    // already there.
    EXPECT_EQ(planned.toCreate,
              (QStringList{at("Holiday/Spain"), at("Holiday/Spain/2007"), at(kGroup)}));
    EXPECT_TRUE(prompts.takeAsked().isEmpty());
}

TEST_F(GroupFolderTest, DatesInTheWrongOrderAreSwapped) {
    // The plan returns the dates in their right order, so a caller should go on with planned.first
    // and planned.last instead of its own choice.
    std::swap(choice.first, choice.last);
    const GroupFolderPlan planned = plan();
    EXPECT_EQ(planned.first, QDate(2007, 8, 29));
    EXPECT_EQ(planned.last, QDate(2007, 8, 31));
    EXPECT_EQ(planned.toCreate.last(), at(kGroup));
}

TEST_F(GroupFolderTest, APeriodIntoTheNextYearLiesUnderItsFirstDate) {
    // Three date levels give year, month and day folders, and subject position 0 gives no subject
    // level.
    settings.dateLevels = 3;
    settings.subjectPosition = 0;
    settings.addDayName = false;
    // The dates are given in the wrong order on purpose: if the year were taken before the swap,
    // the folder would land under 2008 instead of 2007 and 2007-12.
    choice = {QDate(2008, 1, 2), QDate(2007, 12, 30), {}, {}};
    EXPECT_EQ(names(plan()), (QStringList{"Pics", "2007", "2007-12", "2007-12-30 2008-01-02"}));
}

TEST_F(GroupFolderTest, StopsWithItsReason) {
    struct Case {
        const char* name;
        // Runs after the fixture has been reset, so each case breaks exactly one thing in an
        // otherwise valid setup.
        std::function<void()> arrange;
        QString message;
    };
    // The length limit counts UTF-8 bytes, not characters: 130 times 'é' is 260 bytes. In the last
    // case the dates, day names and spaces take 39 bytes, and 220 letters more make 259.
    const Case cases[] = {
        {"equal dates", [this] { choice.last = choice.first; },
         "First date can not be equal to Last date"},
        {"main folder gone", [this] { QDir(main).removeRecursively(); },
         "Your main picture storage folder '" + main + "' does not exist anymore."},
        {"illegal scheme", [this] { settings.dateLevels = 4; },
         "Picture Storage Management: Defined scheme is illegal"},
        {"dot level", [this] { choice.subject = "Holiday;.."; },
         "The subject 'Holiday;..' can not be made into folders: a folder can not be named '.' "
         "or '..' or have no name."},
        {"empty level", [this] { choice.subject = "Holiday;;Spain"; },
         "The subject 'Holiday;;Spain' can not be made into folders: a folder can not be named "
         "'.' or '..' or have no name."},
        {"separator", [this] { choice.subject = "Holiday;Spain/Madrid"; },
         "The subject 'Holiday;Spain/Madrid' can not be made into folders: a folder name can not "
         "hold '/' or '\\'."},
        {"long level", [this] { choice.subject = QString(130, u'é'); },
         "The subject '" + QString(130, u'é') +
             "' can not be made into folders: the folder name would be longer than the 255 bytes "
             "its file system allows."},
        {"long description", [this] { choice.description = QString(220, u'x'); },
         "The group folder can not be named '2007-08-29 2007-08-31 Wednesday Friday " +
             QString(220, u'x') +
             "': the folder name would be longer than the 255 bytes its file system allows."},
    };
    // The cases change the fixture's own members, so the starting values are kept here and put
    // back before each case.
    const GroupFolderSettings usual = settings;
    const GroupFolderChoice chosen = choice;
    for (const Case& c : cases) {
        settings = usual;
        choice = chosen;
        // The case that deletes the main folder would otherwise break those after it.
        ASSERT_TRUE(QDir().mkpath(main));
        c.arrange();
        const GroupFolderPlan planned = plan();
        EXPECT_EQ(planned.outcome, Outcome::Stopped) << c.name;
        // A stopped plan carries no nodes, so there is nothing to show or create. The entry list
        // below confirms that planning itself leaves the disk untouched.
        EXPECT_TRUE(planned.nodes.isEmpty()) << c.name;
        EXPECT_EQ(prompts.takeAsked(), QStringList{c.message}) << c.name;
        EXPECT_EQ(QDir(main).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
            << c.name;
    }
}

TEST_F(GroupFolderTest, AMissingSubjectIsRefusedOrWarnedAboutAsSet) {
    const QString refused =
        "'Picture Storage Management' is set to 'Subject/Year/Date taken'.\r\n\r\nPlease select a "
        "subject first and then press 'Show folder structure' again.";
    const QString warning = "'Picture Storage Management' is set to 'Subject/Year/Date taken'\r\n"
                            "but no subject has been selected!";
    struct Case {
        bool optional;
        bool warn;
        PromptButton answer;
        QStringList asked;
        Outcome outcome;
    };
    // A subject that is not optional stops the plan whatever the user answers. An optional one
    // stops it only when the warning is on and answered with Cancel; with the warning off the plan
    // goes through without a message.
    const Case cases[] = {
        {false, true, PromptButton::Ok, {refused}, Outcome::Stopped},
        {true, true, PromptButton::Cancel, {warning}, Outcome::Stopped},
        {true, true, PromptButton::Ignore, {warning}, Outcome::Ready},
        {true, false, PromptButton::Ok, {}, Outcome::Ready},
    };
    choice.subject.clear();
    for (const Case& c : cases) {
        settings.subjectOptional = c.optional;
        settings.subjectWarning = c.warn;
        if (!c.asked.isEmpty())
            prompts.queueAnswer(c.answer);
        const GroupFolderPlan planned = plan();
        EXPECT_EQ(prompts.takeAsked(), c.asked) << c.optional << c.warn;
        EXPECT_EQ(planned.outcome, c.outcome) << c.optional << c.warn;
        if (planned.outcome == Outcome::Ready) {
            // The missing subject adds no level, so the year lies directly under the main folder.
            EXPECT_EQ(
                names(planned),
                (QStringList{"Pics", "2007", "2007-08-29 2007-08-31 Wednesday Friday Party"}));
        }
    }
}

TEST_F(GroupFolderTest, ASubjectIsLeftOutWhenTheSchemeHasNoSubjectLevel) {
    // The choice still holds Holiday;Spain. It is dropped without a message because the scheme has
    // no place for it.
    settings.subjectPosition = 0;
    const GroupFolderPlan planned = plan();
    EXPECT_EQ(names(planned),
              (QStringList{"Pics", "2007", "2007-08-29 2007-08-31 Wednesday Friday Party"}));
    EXPECT_TRUE(prompts.takeAsked().isEmpty());
}

TEST_F(GroupFolderTest, AnEmptyDescriptionIsConfirmedFirst) {
    const QString question = "Are you sure you don't want to add a description to the group folder";
    settings.promptDescription = true;
    // Blanks alone count as no description, so the question is asked here too.
    choice.description = "   ";
    prompts.queueAnswer(PromptButton::No);
    // This outcome differs from Stopped, so a caller can tell that the user wants to go back and
    // type a description.
    EXPECT_EQ(plan().outcome, Outcome::DescriptionWanted);
    EXPECT_EQ(prompts.takeAsked(), QStringList{question});

    prompts.queueAnswer(PromptButton::Yes);
    const GroupFolderPlan planned = plan();
    EXPECT_EQ(prompts.takeAsked(), QStringList{question});
    EXPECT_EQ(planned.description, "");
    // The empty description leaves no trailing space behind the day names.
    EXPECT_EQ(planned.nodes.last().name, "2007-08-29 2007-08-31 Wednesday Friday");

    choice.description = "Party  ";
    // Blanks at the end are cut before the name is built, and with some text left the question is
    // not asked.
    EXPECT_EQ(plan().nodes.last().name, "2007-08-29 2007-08-31 Wednesday Friday Party");
    EXPECT_TRUE(prompts.takeAsked().isEmpty());
}

TEST_F(GroupFolderTest, NothingToCreateWhenEveryFolderExists) {
    makeFolders(kGroup);
    // Starts at -1 so that a callback that is never called can be told from one called before any
    // message, which gives 0.
    qsizetype askedWhenFound = -1;
    const GroupFolderPlan planned =
        PlanGroupFolder(settings, choice, prompts, [&](const GroupFolderPlan& found) {
            askedWhenFound = prompts.questions().size();
            EXPECT_EQ(found.nodes.size(), 5);
        });
    EXPECT_EQ(askedWhenFound, 0); // the folders are shown before the message
    EXPECT_EQ(planned.outcome, Outcome::AllExist);
    EXPECT_EQ(planned.nodes.size(), 5);
    EXPECT_TRUE(planned.toCreate.isEmpty());
    EXPECT_EQ(prompts.takeAsked(), QStringList{"All folders in this structure already exist!"});
}

TEST_F(GroupFolderTest, AGroupFolderBesideItMayNotShareADay) {
    struct Case {
        const char* beside;
        bool blocks;
    };
    // Both ends of a period belong to it. Against 29 to 31 August, a folder ending on the 29th
    // shares that day and blocks, while one ending on the 28th or starting on 1 September does
    // not. A name with a single date is no group folder and does not count, even for a day inside
    // the period.
    const Case cases[] = {
        {"2007-08-30 2007-09-02 Trip", true}, {"2007-08-25 2007-08-29", true},
        {"2007-08-29 2007-08-31", true}, // the same days without the description
        {"2007-09-01 2007-09-03", false},     {"2007-08-20 2007-08-28 Before", false},
        {"2007-08-30 Beach", false}, // a day folder
    };
    for (const Case& c : cases) {
        const QString beside = "Holiday/Spain/2007/" + QString::fromUtf8(c.beside);
        makeFolders(beside);
        const GroupFolderPlan planned = plan();
        EXPECT_EQ(planned.outcome, c.blocks ? Outcome::Overlap : Outcome::Ready) << c.beside;
        // The folder beside it already brought Holiday, Spain and 2007 into being, so just the
        // group folder is missing. An overlapping plan still lists it: callers must look at the
        // outcome and not at toCreate alone.
        EXPECT_EQ(planned.toCreate, QStringList{at(kGroup)}) << c.beside;
        const QStringList expected{
            "The group folder to create overlaps with '" + QString::fromUtf8(c.beside) +
            "'!\r\nYou have to solve this problem manually before the new group folder can be "
            "created."};
        EXPECT_EQ(prompts.takeAsked(), c.blocks ? expected : QStringList()) << c.beside;
        // The cases share one main folder, so a blocking folder left behind would also block the
        // cases after it.
        ASSERT_TRUE(QDir(at(beside)).removeRecursively());
    }
}

TEST_F(GroupFolderTest, CreatesTheFoldersInOrderAndUndoesThemLastFirst) {
    // This folder exists before the plan, so it is neither in the list to create nor in the list
    // of made folders, and the undo has to leave it in place.
    makeFolders("Holiday");
    const GroupFolderPlan planned = plan();
    QStringList done;
    // The callback receives each folder as it is made, in the same order as the returned list.
    const FolderCreation creation = CreateGroupFolders(
        planned.toCreate, prompts, [&done](const QString& folder) { done.append(folder); });
    EXPECT_TRUE(creation.complete);
    EXPECT_EQ(creation.made, planned.toCreate);
    EXPECT_EQ(done, planned.toCreate);
    EXPECT_TRUE(QFileInfo(at(kGroup)).isDir());
    EXPECT_EQ(prompts.takeAsked(), QStringList{"Folder structure succesfully created!"});

    QStringList removed;
    const QStringList left = RemoveGroupFolders(
        creation.made, prompts, [&removed](const QString& folder) { removed.append(folder); });
    EXPECT_TRUE(left.isEmpty());
    // The undo runs through the made folders backwards, because a parent is empty only after its
    // child has gone.
    EXPECT_EQ(removed, (QStringList{at(kGroup), at("Holiday/Spain/2007"), at("Holiday/Spain")}));
    EXPECT_EQ(QDir(at("Holiday")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(prompts.takeAsked(), QStringList{"Created folders succesfully removed!"});
}

TEST_F(GroupFolderTest, AFolderThatAppearedMeanwhileIsUsedAndNotUndone) {
    const GroupFolderPlan planned = plan();
    // The plan was made while Holiday and Holiday/Spain were still missing, so toCreate names
    // both. Finding them there is no failure, but they stay out of the made list, and an undo
    // based on that list will not touch folders that came from elsewhere.
    makeFolders("Holiday/Spain");
    const FolderCreation creation = CreateGroupFolders(planned.toCreate, prompts);
    EXPECT_TRUE(creation.complete);
    EXPECT_EQ(creation.made, (QStringList{at("Holiday/Spain/2007"), at(kGroup)}));
}

TEST_F(GroupFolderTest, UndoStopsAtAFolderSomethingWasPutInto) {
    const FolderCreation creation = CreateGroupFolders(plan().toCreate, prompts);
    ASSERT_TRUE(creation.complete);
    // Drops the message about the successful creation, so that the comparison at the end sees the
    // one from the undo alone.
    prompts.takeAsked();
    test::writeBytes(at("Holiday/Spain/note.txt"), "another program's file");

    const QStringList left = RemoveGroupFolders(creation.made, prompts);
    // The group folder and 2007 are removed first. Spain holds the file and stops the undo, so
    // Holiday above it is left as well. What remains is listed parent first, as it was created,
    // and one message covers it.
    EXPECT_EQ(left, (QStringList{at("Holiday"), at("Holiday/Spain")}));
    EXPECT_FALSE(QFileInfo::exists(at("Holiday/Spain/2007")));
    EXPECT_TRUE(QFileInfo::exists(at("Holiday/Spain/note.txt")));
    EXPECT_EQ(prompts.takeAsked(),
              QStringList{"Could not remove folder " + at("Holiday/Spain") +
                          ".\r\nEither the folder is not empty anymore or the medium not writable "
                          "or you do not have the proper authorization."});
}

// Locked for the system, or read-only by its mode bits alone (which bind the superuser too).
TEST_F(GroupFolderTest, AnUnwritableMainFolderStopsTheCreation) {
    const GroupFolderPlan planned = plan();
    for (const auto by : {test::LockedFolder::By::System, test::LockedFolder::By::ModeBits}) {
        const test::LockedFolder locked(main, by);
        ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
        const FolderCreation creation = CreateGroupFolders(planned.toCreate, prompts);
        EXPECT_FALSE(creation.complete);
        EXPECT_TRUE(creation.made.isEmpty());
        EXPECT_EQ(prompts.takeAsked(),
                  QStringList{"Could not create folder " + at("Holiday") +
                              ".\r\nMedium not writable or you do not have the proper "
                              "authorization."});
    }
}

// Test and Preview files the pictures of the period into the group folder made here, and the
// pictures of other days into day folders beside it.
TEST_F(GroupFolderTest, TestAndPreviewFilesThePeriodIntoTheNewGroupFolder) {
    ASSERT_TRUE(CreateGroupFolders(plan().toCreate, prompts).complete);
    // The folder list is built from the main folder's content, so the group folder must be on disk
    // before this line. SYD and the day names match the settings it was planned with.
    StoragePlan storage({.mainFolder = main,
                         .scheme = "SYD",
                         .onlySubject = false,
                         .midnightShift = 0,
                         .addDayName = true,
                         .abbreviateDayName = false},
                        BuildDateTakenFolderList(main, "SYD"), settings.locale);

    // 30 August lies inside the period, so its day folder goes one level deeper, into the group
    // folder, and not beside it under 2007.
    EXPECT_EQ(storage.folderFor("Holiday;Spain", {{2007, 8, 30}, {14, 0}}),
              at(kGroup + "/2007-08-30 Thursday"));
    EXPECT_EQ(storage.folderFor("Holiday;Spain", {{2007, 9, 1}, {9, 0}}),
              at("Holiday/Spain/2007/2007-09-01 Saturday"));
    // The same day under another subject gets an ordinary day folder: a group folder gathers
    // pictures of its own subject only.
    EXPECT_EQ(storage.folderFor("Cars", {{2007, 8, 30}, {14, 0}}),
              at("Cars/2007/2007-08-30 Thursday"));
}
