#pragma once

#include "core/platform/clock.h"
#include "core/retitle/rtitle.h"
#include "core/titles/exifelement.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class PictureList;
class PictureSelection;
class SystemFacts;
class UserPrompts;
struct SessionSettingsRec;

// The steps of a test run as its progress panel shows them.
enum class TestPreviewPhase {
    CheckFolders,   // the extended check-folder list: a count of folders that wraps at 100
    StorageFolders, // the storage folder lists: a count of folders that wraps at 100
    FolderNames,    // destination folders: a percentage of the pictures
    Titles,         // composing the titles: a percentage
    Sorting,        // a percentage
    SortingPhase2,  // the sort by folder and title when check folders are set: a percentage
    Checking,       // a percentage
    MakingUnique,   // forced uniqueness: a percentage
};

// Where a run stands: the bar's value, 0 to 100.
struct TestPreviewProgress {
    TestPreviewPhase phase;
    int value = 0;

    bool operator==(const TestPreviewProgress&) const = default;
};
using TestPreviewProgressFn = std::function<void(const TestPreviewProgress&)>;

// The texts of the progress panel: its heading, the label of each phase, and the percentage
// shown beside a bar ("42 %"); phases counting folders show no percentage.
QString TestPreviewHeading();
QString TestPreviewPhaseLabel(TestPreviewPhase phase);
bool TestPreviewPhaseShowsPercent(TestPreviewPhase phase);
QString ProgressPercentText(int percent);

// What the checks before a test gather for it.
struct TestPreviewSetup {
    QStringList checkFolders;   // the checked folders of "FolderUnique.dat" that exist
    QStringList syncExtensions; // extensions (without dot) whose files travel with a picture
    int picturesToRetitle = 0;  // rows with a mark that are not marked for deletion
    int picturesToDelete = 0;   // rows with a mark that are marked for deletion
};

// Why the checks before a test stopped it; nothing was changed then.
enum class TestPreviewStop {
    None,
    UniqueFolders,    // a check folder cannot be used and the user did not go on
    NumberWillNotFit, // shown in the status bar; the digits choice should get the focus
    Cancelled,        // the question about unselected pictures with free text was cancelled
    StorageConflict,  // the subject and storage checks reported a conflict
    SyncExtensions,   // "SyncExt.dat" could not be read (shown as an error)
    ExifTags,         // the selected Exif tags could not be read (shown as an error)
};

// Everything the checks before a test read and may change.
struct TestPreviewStartContext {
    QString folderUniquePath; // "FolderUnique.dat"
    QString syncExtPath;      // "SyncExt.dat"
    PictureSelection& selection;
    const SessionSettingsRec& settings;
    QString counterStart;    // as "Start with:" holds it
    int subjectPosition = 0; // the storage setting
    UserPrompts& prompts;
    const SystemFacts& system;
    // The subject and storage-scheme checks of the pictures to retitle; true when they found a
    // conflict and reported it. Until the subject checks exist this step is left empty and
    // passes.
    std::function<bool()> CheckOnPSMConflict;
};

struct TestPreviewStart {
    TestPreviewStop stop = TestPreviewStop::None;
    TestPreviewSetup setup;
};

// The checks before the Test and Preview window opens, in order: the check folders, whether
// the counter fits its digits, the question about unselected pictures with free text (which
// may select them), the subject and storage checks; then the synchronized-extension list.
TestPreviewStart StartTestPreview(const TestPreviewStartContext& context);

// Gives every title its destination folder (Folder and Folder_low) and lists the folders the
// retitle will create; false when the user cancelled. This is where storage management computes
// the storage folders.
using StorageFolderStep = std::function<bool(RtitleList& titles, QStringList& newFolders,
                                             const TestPreviewProgressFn& progress)>;

// What a test run reads.
struct TestPreviewInputs {
    QString sessionFolder;
    const PictureList& pictures;
    const SessionSettingsRec& settings;
    qint64 counterStart = 1;
    TestPreviewSetup setup;
    ExifElementMaker exifElement; // the selected tags, loaded once for the run
    // Used while storage management is on; without it, or with storage management off, every
    // title goes to the session folder.
    StorageFolderStep storageFolders;
    QString storageTop{}; // the main folder of the storage tree, where the new folders go; empty
                          // while storage management is off
    QLocale locale = QLocale::system();
    Clock clock = systemNow;
    TakenTimeRule takenTime{}; // how the date taken of each picture is read
};

// A picture that is a copy of another file and stays where it is, as the session's settings
// ask: it is neither renamed nor moved.
struct LeftOutPicture {
    int row = 0;
    QString identicalTo; // as Rtitle::IdenticalTo
};

// What a test run gives: the title list lives on for the retitle run or the correction of
// erroneous titles; the rest serves the report.
struct TestPreviewResult {
    bool cancelled = false;
    RtitleList titles;           // in row order
    RtitleOrder order;           // sorted
    QStringList extendedFolders; // the check folders with their subfolders
    QStringList newFolders;      // storage folders the retitle will create
    // Synchronized files named like a picture marked for deletion that stay, as they belong
    // also to a picture that stays.
    QStringList keptCompanions;
    // Copies of other files left out of the title list, in row order.
    QList<LeftOutPicture> leftOut;
    // The cameras whose clock was corrected for the titles, with how many pictures each.
    struct CorrectedCamera {
        ClockOffsets::Entry correction;
        int pictures = 0;

        bool operator==(const CorrectedCamera&) const = default;
    };
    QList<CorrectedCamera> correctedCameras;
    bool localTimeAtPosition = false; // the date taken was asked as the local time of the place
    int withoutGps = 0;   // pictures of which that was asked that fell back to the camera clock
    int errorCount = 0;   // titles with an error
    int warningCount = 0; // titles with a warning, a copy of another file included
    qint64 runningCounter = 1; // the counter value after the last title

    bool canRetitle() const { return !cancelled && errorCount == 0; }
};

// The Test and Preview run: destination folders, the copies of other files (left out when the
// settings say so), new titles, the sort, the checks, forced uniqueness, synchronized-file
// conflicts and, with check folders, the sort by folder and title. Lets the window system catch up
// between pictures.
TestPreviewResult RunTestPreview(const TestPreviewInputs& inputs, UserPrompts& prompts,
                                 const TestPreviewProgressFn& progress = {});

} // namespace tessaro
