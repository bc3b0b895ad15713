/*
 * Follows pictures to their folders in three stages: folder names are classified as a date, a
 * group of dates or neither, a walk over the main folder collects the dated folders, and a plan
 * uses that collection to pick an existing folder or name a new one. The walk runs on real
 * temporary trees and its result is handed to the plan. The plan remembers the folders it has
 * named, so the order of the folderFor calls shows in its list of new folders.
 */
#include "core/storage/storageplan.h"
#include "core/storage/storagetree.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(ClassifyFolderName, DateGroupOrNeither) {
    using K = FolderDates::Kind;
    struct Case {
        const char* name;
        K kind;
        QDate from, to;
    };
    // A valid first date decides whether there is any result, and a complete second date makes a
    // group. "2007-08-3x" lacks a digit, so the name stays a single date; "2007-13-31" has its
    // digits but no such month, and the whole name is rejected.
    const Case cases[] = {
        {"2007-08-31", K::Date, {2007, 8, 31}, {2007, 8, 31}},
        {"2007-08-31 Friday Party", K::Date, {2007, 8, 31}, {2007, 8, 31}},
        {"2007_08_31", K::Date, {2007, 8, 31}, {2007, 8, 31}}, // only the digits count
        {"2007-08-29 2007-08-31 Trip", K::Group, {2007, 8, 29}, {2007, 8, 31}},
        {"2007-08-29 2007-08-31", K::Group, {2007, 8, 29}, {2007, 8, 31}},
        {"2007-08-29 2007-08-3x", K::Date, {2007, 8, 29}, {2007, 8, 29}},
        {"2007-02-30", K::None, {}, {}},
        {"2007-08-29 2007-13-31 Trip", K::None, {}, {}},
        {"2007-08", K::None, {}, {}},
        {"2007", K::None, {}, {}},
        {"Holiday", K::None, {}, {}},
        {"２００７-08-31", K::None, {}, {}}, // wide digits are no digits here
    };
    for (const Case& c : cases) {
        // Read as UTF-8 because one name holds wide digits outside Latin-1.
        const FolderDates dates = ClassifyFolderName(QString::fromUtf8(c.name));
        EXPECT_EQ(dates.kind, c.kind) << c.name;
        EXPECT_EQ(dates.from, c.from) << c.name;
        EXPECT_EQ(dates.to, c.to) << c.name;
    }
}

namespace {

// A storage tree made of the given folders below a temporary main folder.
struct Tree {
    // The directory member is already constructed when this body runs, so main() is valid here.
    // mkpath also creates the folders in between, so the deepest path is enough.
    explicit Tree(const QStringList& folders) {
        for (const QString& folder : folders)
            QDir(main()).mkpath(folder);
    }
    QString main() const { return dir.path(); }
    QString at(const QString& relative) const { return main() + u'/' + relative; }

    QTemporaryDir dir;
};

} // namespace

TEST(BuildDateTakenFolderList, FindsDateAndGroupFoldersWithoutEnteringDateFolders) {
    // The tree has a date folder inside a date folder, which must not be reported, and one inside
    // a group, which must be.
    const Tree tree({"2007/Holiday/2007-05/2007-05-01 Beach/2007-05-02",
                     "2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-04",
                     "2007/Cars/2007-06/2007-06-10", "2008/other"});
    int folders = 0;
    const StorageTree found = BuildDateTakenFolderList(tree.main(), "YSMD", [&] { ++folders; });

    QStringList dates;
    // Cutting off the main folder's path leaves names that do not depend on where the temporary
    // directory lies.
    for (const ExistingFolders& f : found.dateFolders)
        dates.append(f.ExFolder.mid(tree.main().size()));
    // Sorted so that the test does not depend on the order of the walk.
    dates.sort();
    EXPECT_EQ(dates, (QStringList{"/2007/Cars/2007-06/2007-06-10",
                                  "/2007/Holiday/2007-05/2007-05-01 Beach",
                                  "/2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-04"}));
    ASSERT_EQ(found.groupFolders.size(), 1);
    // The subject is kept in lower case although the folder is called "Holiday", which lets a plan
    // match it in any case.
    EXPECT_EQ(found.groupFolders[0].ExSubject, "holiday");
    EXPECT_EQ(found.groupFolders[0].ExDateTo, QDate(2007, 5, 9));
    // The main folder and the eight folders below it that carry no single date make nine; the
    // bound leaves open whether date folders are reported too.
    EXPECT_GE(folders, 9);
    EXPECT_TRUE(found.unreadable.isEmpty());
}

TEST(StoragePlan, ExistingDayGroupOrNewFolder) {
    const Tree tree({"2007/Cars/2007-06/2007-06-10 Race day",
                     "2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-04 Madrid"});
    // With a shift of 2 hours a picture belongs to the day it was two hours earlier, so the new
    // day begins at 02:00.
    const StoragePlanSettings settings{
        .mainFolder = tree.main(), .scheme = "YSMD", .midnightShift = 2};
    StoragePlan plan(settings, BuildDateTakenFolderList(tree.main(), "YSMD"));
    const auto at = [](int month, int day, int hour, int minute = 0) {
        return QDateTime(QDate(2007, month, day), QTime(hour, minute));
    };
    // The group reaches from 3 to 9 May and belongs to the subject Holiday only.
    const QString group = tree.at("2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain");

    // The day's folder is found whatever its description, and by subject in any case.
    EXPECT_EQ(plan.folderFor("cars", at(6, 10, 14)),
              tree.at("2007/Cars/2007-06/2007-06-10 Race day"));
    // Inside the group's days: its existing day folder, or a new one inside the group.
    EXPECT_EQ(plan.folderFor("Holiday", at(5, 4, 9)), group + "/2007-05-04 Madrid");
    EXPECT_EQ(plan.folderFor("Holiday", at(5, 6, 9)), group + "/2007-05-06");
    // The group ends 24 hours after its last day began; 01:30 counts for the day before. The
    // day after its last goes into it only at its very start.
    EXPECT_EQ(plan.folderFor("Holiday", at(5, 10, 1, 30)), group + "/2007-05-09");
    // Two hours back from 02:00 is 00:00 on 10 May, exactly the group's inclusive end. One minute
    // later the shifted time is 00:01, past the end, and the folder goes beside the group.
    EXPECT_EQ(plan.folderFor("Holiday", at(5, 10, 2, 0)), group + "/2007-05-10");
    EXPECT_EQ(plan.folderFor("Holiday", at(5, 10, 2, 1)),
              tree.at("2007/Holiday/2007-05/2007-05-10"));
    // Another subject on the group's days is not put into it.
    EXPECT_EQ(plan.folderFor("Cars", at(5, 6, 9)), tree.at("2007/Cars/2007-05/2007-05-06"));
    // Same subject and day at a later hour: the folder planned by the call before is used again
    // and must not be listed twice.
    EXPECT_EQ(plan.folderFor("Cars", at(5, 6, 20)), tree.at("2007/Cars/2007-05/2007-05-06"));

    QStringList created;
    for (const ExistingFolders& f : plan.newFolders())
        created.append(f.ExFolder.mid(tree.main().size()));
    // The folders of 10 June and 4 May are absent because the tree already holds them.
    EXPECT_EQ(created, (QStringList{
                           "/2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-06",
                           "/2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-09",
                           "/2007/Holiday/2007-05/2007-05-03 2007-05-09 Spain/2007-05-10",
                           "/2007/Holiday/2007-05/2007-05-10",
                           "/2007/Cars/2007-05/2007-05-06",
                       }))
        << "each new folder once, in the order first needed";
    EXPECT_EQ(plan.newFolders().back().ExSubject, "Cars");
    EXPECT_EQ(plan.newFolders().back().ExDateFrom, QDate(2007, 5, 6));
}

TEST(StoragePlan, OnlyTheSubjectNamesTheFolder) {
    const Tree tree({"Cars"});
    // An empty tree is passed, so the plan cannot have learned from it that "Cars" exists.
    StoragePlan plan({.mainFolder = tree.main(), .scheme = "S", .onlySubject = true}, {});
    const QDateTime any(QDate(2007, 5, 6), QTime(12, 0));
    EXPECT_EQ(plan.folderFor("Cars", any), tree.at("Cars"));
    // A semicolon separates subject levels, which become nested folders. They count as one new
    // folder, and the repeated call adds no second entry.
    EXPECT_EQ(plan.folderFor("Boats;Old", any), tree.at("Boats/Old"));
    EXPECT_EQ(plan.folderFor("Boats;Old", any), tree.at("Boats/Old"));
    ASSERT_EQ(plan.newFolders().size(), 1) << "an existing folder is not created";
    EXPECT_EQ(plan.newFolders()[0].ExSubject, "Boats;Old");
}

TEST(BuildDateTakenFolderList, ALinkToAFolderAboveEndsTheWalk) {
    const Tree tree({"2007/2007-05-01", "2008"});
    // Following the link would lead back to the main folder and find 2007-05-01 again under
    // "2008/loop", without end.
    ASSERT_TRUE(QFile::link(tree.main(), tree.at("2008/loop")));
    const StorageTree found = BuildDateTakenFolderList(tree.main(), "YD");
    ASSERT_EQ(found.dateFolders.size(), 1);
    EXPECT_EQ(found.dateFolders[0].ExFolder, tree.at("2007/2007-05-01"));
}
