#include "core/retitle/testpreview.h"

#include "core/retitle/burstorder.h"
#include "core/retitle/companionnames.h"
#include "core/retitle/deletioncompanions.h"
#include "core/retitle/identicalfiles.h"
#include "core/retitle/namechecks.h"
#include "core/retitle/stepprogress.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"
#include "core/startup/picturetypes.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/text/textcase.h"
#include "core/titles/datestaken.h"
#include "core/titles/elementsettings.h"
#include "core/titles/titlecomposer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringTokenizer>

#include <algorithm>
#include <numeric>

namespace tessaro {
namespace {

// Names of 256 characters and more cannot be retitled to, nor names the file system cannot hold.
constexpr int kMaxPathLength = 255;
constexpr int kMaxNameBytes = 255;

bool holdsFolderSeparator(const QString& title) {
    return title.contains(u'/') || title.contains(u'\\');
}

// The first test is a cheap filter: 85 characters give at most 85 * 3 = 255 bytes and pass without
// encoding, while 86 could give 258, so from there on the encoded name itself is measured.
bool nameTooLong(QStringView name) {
    // A character takes at most three bytes of UTF-8 (four for a pair of two UTF-16 units).
    return name.size() * 3 > kMaxNameBytes &&
           QFile::encodeName(name.toString()).size() > kMaxNameBytes;
}

// A storage folder made from a long subject level or description can hold a name the file
// system cannot, even when the whole path is short enough.
bool folderNameTooLong(const QString& folder) {
    for (const QStringView name : QStringTokenizer(folder, u'/'))
        if (nameTooLong(name))
            return true;
    return false;
}

// The path is measured in UTF-16 units, the title and each folder name in encoded bytes. Both are
// needed: a title of 100 three-byte characters adds only 100 to the path but takes 300 bytes.
bool pathTooLong(const QString& folder, const QString& title) {
    return pathInFolder(folder, title).size() > kMaxPathLength || nameTooLong(title) ||
           folderNameTooLong(folder);
}

class TestPreviewRun {
public:
    TestPreviewRun(const TestPreviewInputs& inputs, UserPrompts& prompts,
                   const TestPreviewProgressFn& progress)
        : m_in(inputs)
        , m_prompts(prompts)
        , m_progress(progress)
        , m_absolute(!inputs.setup.checkFolders.isEmpty())
        , m_voiceFiles(inputs.settings.voiceFilesInSync) {}

    TestPreviewResult run();

private:
    void buildCheckFolders();
    void collectTitles();
    bool destinationFolders();
    void findCopies();
    void readTakenTimes();
    void summarizeTakenTimes();
    void makeTitles();
    void sortTitles(bool byFolder, TestPreviewPhase phase);
    void checkTitles();
    int titleError(const Rtitle& title);
    void markEquals(int index);
    bool equalTitles(const Rtitle& a, const Rtitle& b) const;
    void forceUniqueness();
    QString takenKey(const Rtitle& title, const QString& titleLow) const;
    void keptCompanions();
    // False when no file of the session folder can travel with the picture.
    bool mayHaveCompanions(const QString& pictureName);
    QStringList companionFiles(const QString& pictureName);
    void readDatesTaken();
    void syncConflicts();
    void syncTargetConflicts();
    void claimSyncTargets(Rtitle& title, QHash<QString, QString>& claimed);
    void markSyncConflict(Rtitle& title, const QString& syncFile, const QString& reason,
                          const QString& other);
    QString conflictingPicture(const Rtitle& title, const QString& currentName);
    const PictureRow& rowOf(const Rtitle& title) const {
        return m_in.pictures.row(title.FinalTitle_Row);
    }

    const TestPreviewInputs& m_in;
    UserPrompts& m_prompts;
    const TestPreviewProgressFn& m_progress;
    const bool m_absolute; // check folders are set: names must be unique in every folder
    const bool m_voiceFiles;
    NameChecks m_names;
    QHash<QString, int> m_titleOfPicture; // current name -> title
    QList<int> m_sequence;                // the titles in the order they are numbered
    TestPreviewResult m_result;
};

TestPreviewResult TestPreviewRun::run() {
    m_result.runningCounter = m_in.counterStart;
    collectTitles();
    keptCompanions();
    if (m_result.titles.isEmpty())
        return m_result;
    buildCheckFolders();
    if (!destinationFolders()) {
        m_result.cancelled = true;
        return m_result;
    }
    findCopies();
    readTakenTimes();
    m_sequence = BurstSequence(m_result.titles);
    makeTitles();
    // The titles read the dates taken they hold: the sort and forced uniqueness follow bursts too.
    m_sequence = BurstSequence(m_result.titles);
    sortTitles(!m_absolute, TestPreviewPhase::Sorting);
    checkTitles();
    if (m_result.errorCount > 0 && m_in.settings.forceUnique)
        forceUniqueness();
    syncConflicts();
    if (m_absolute)
        sortTitles(true, TestPreviewPhase::SortingPhase2);
    summarizeTakenTimes();
    return m_result;
}

void TestPreviewRun::collectTitles() {
    const QList<PictureRow>& rows = m_in.pictures.rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].selection != SelectionMark::None && !rows[row].markedForDeletion) {
            Rtitle title;
            // The only link back to the picture: rowOf uses it in the later steps, so the rows
            // must keep their order during the run.
            title.FinalTitle_Row = row;
            m_result.titles.append(title);
        }
    }
}

void TestPreviewRun::buildCheckFolders() {
    if (!m_absolute)
        return;
    int found = 0;
    // The callback runs once for each folder found. Their total is not known beforehand, so the
    // value wraps: the 250th folder reports 50. The user interface gets its turn even when no
    // progress function is set.
    ExtendedCheckFolders extended = BuildExtendedCheckFolders(m_in.setup.checkFolders, [&] {
        ++found;
        if (m_progress)
            m_progress({TestPreviewPhase::CheckFolders, found % 100});
        m_prompts.yieldToUi();
    });
    m_result.extendedFolders = std::move(extended.folders);
    m_names = NameChecks(std::move(extended.names));
}

// Both ways must leave Folder and Folder_low set, as the sort, the checks and the keys rely on
// them. Only the storage step can cancel.
bool TestPreviewRun::destinationFolders() {
    if (m_in.settings.usePSM && m_in.storageFolders)
        return m_in.storageFolders(m_result.titles, m_result.newFolders, m_progress);
    const QString folderLow = lowerCase(m_in.sessionFolder);
    StepProgress progress(TestPreviewPhase::FolderNames, int(m_result.titles.size()), m_prompts,
                          m_progress);
    for (int i = 0; i < m_result.titles.size(); ++i) {
        m_result.titles[i].Folder = m_in.sessionFolder;
        m_result.titles[i].Folder_low = folderLow;
        progress.done(i + 1);
    }
    return true;
}

// Pictures identical to an earlier picture of the run, or under storage management to a file
// already in their destination folder, are marked; with "Leave duplicates where they are" they
// leave the title list before they take a title or a number.
void TestPreviewRun::findCopies() {
    QList<PictureToFile> pictures;
    pictures.reserve(m_result.titles.size());
    for (const Rtitle& title : std::as_const(m_result.titles))
        pictures.append({pathInFolder(m_in.sessionFolder, rowOf(title).currentName), title.Folder});
    const QList<QString> identical =
        FindIdenticalFiles(pictures, m_in.settings.usePSM && bool(m_in.storageFolders),
                           [this] { m_prompts.yieldToUi(); });
    const QString ownFolder = QDir::cleanPath(m_in.sessionFolder);
    RtitleList kept;
    for (int i = 0; i < m_result.titles.size(); ++i) {
        Rtitle& title = m_result.titles[i];
        const QFileInfo other(identical[i]);
        if (!identical[i].isEmpty())
            title.IdenticalTo = other.absolutePath() == ownFolder ? other.fileName() : identical[i];
        if (!title.IdenticalTo.isEmpty() && m_in.settings.leaveDuplicates)
            m_result.leftOut.append({title.FinalTitle_Row, title.IdenticalTo});
        else
            kept.append(std::move(title));
    }
    m_result.titles = std::move(kept);
}

// With the counter numbering titles that hold the date taken, every picture's date taken is
// read before the first title is made, so that a burst is numbered in the order it was taken.
void TestPreviewRun::readTakenTimes() {
    const SessionSettingsRec& settings = m_in.settings;
    const bool takenInTitle = (settings.useDate && DateSource(settings) == DateTimeSource::Taken) ||
                              (settings.useTime && TimeSource(settings) == DateTimeSource::Taken);
    if (!settings.useCounter || !takenInTitle)
        return;
    for (Rtitle& title : m_result.titles) {
        if (!title.Taken)
            title.Taken = ReadDateTakenAsUsed(
                pathInFolder(m_in.sessionFolder, rowOf(title).currentName), m_in.takenTime);
    }
}

void TestPreviewRun::summarizeTakenTimes() {
    m_result.localTimeAtPosition = m_in.takenTime.localTimeAtPosition;
    QMap<CameraName, int> corrected;
    for (const Rtitle& title : std::as_const(m_result.titles)) {
        if (!title.Taken)
            continue;
        if (title.Taken->withoutGps)
            ++m_result.withoutGps;
        if (title.Taken->source == TakenAsUsed::Source::Corrected)
            ++corrected[title.Taken->camera];
    }
    for (auto it = corrected.cbegin(); it != corrected.cend(); ++it)
        m_result.correctedCameras.append(
            {{it.key(), m_in.takenTime.offsets.offsetOf(it.key())}, it.value()});
}

// The dates taken the titles need and no earlier step read, all at once, where the camera's
// clock is all that is used; a correction or a place reads more of each picture as it is made.
void TestPreviewRun::readDatesTaken() {
    if (!m_in.takenTime.readsOnlyTheClock())
        return;
    QList<int> unread;
    QStringList paths;
    for (int i = 0; i < m_result.titles.size(); ++i) {
        if (m_result.titles[i].Taken)
            continue;
        unread.append(i);
        paths.append(pathInFolder(m_in.sessionFolder, rowOf(m_result.titles[i]).currentName));
    }
    const QList<DateTaken> dates = ReadDatesTaken(paths, [this] { m_prompts.yieldToUi(); });
    for (qsizetype at = 0; at < unread.size(); ++at)
        m_result.titles[unread[at]].Taken = ClockTakenAsUsed(dates[at]);
}

void TestPreviewRun::makeTitles() {
    TitleComposer composer(m_in.settings, m_in.sessionFolder, m_in.locale, m_in.clock,
                           m_in.takenTime);
    composer.startCounter(m_in.counterStart);
    if (composer.usesDateTaken())
        readDatesTaken();
    StepProgress progress(TestPreviewPhase::Titles, int(m_result.titles.size()), m_prompts,
                          m_progress);
    for (int i = 0; i < m_result.titles.size(); ++i) {
        Rtitle& title = m_result.titles[m_sequence[i]];
        const PictureRow& row = rowOf(title);
        const QString exif =
            m_in.exifElement.MakeExifElement(pathInFolder(m_in.sessionFolder, row.currentName));
        const RMakeTitle made = composer.MakeTitle(row.currentName, row.freeText, row.prefix,
                                                   row.suffix, exif, title.Taken);
        title.FinalTitle = made.RMTitle;
        title.FinalTitle_low = lowerCase(made.RMTitle);
        title.ErrorCode = kNoError;
        title.WarningCode = made.RMWarning;
        if (title.hasWarning())
            ++m_result.warningCount;
        progress.done(i + 1);
    }
    m_result.runningCounter = composer.runningCounter();
}

// A stable sort, so equal keys keep the order they were numbered in; keys compare code unit by
// code unit.
void TestPreviewRun::sortTitles(bool byFolder, TestPreviewPhase phase) {
    const RtitleList& titles = m_result.titles;
    StepProgress progress(phase, 1, m_prompts, m_progress);
    RtitleOrder& order = m_result.order;
    order = m_sequence;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (byFolder) {
            if (const int c = titles[a].Folder_low.compare(titles[b].Folder_low); c != 0)
                return c < 0;
        }
        return titles[a].FinalTitle_low < titles[b].FinalTitle_low;
    });
    for (int position = 0; position < order.size(); ++position)
        m_result.titles[order[position]].Alfa_order = position;
    progress.done(1);
}

// Must agree with the key of the sort before the checks: markEquals stops at the first unequal
// neighbour, so equal titles that are not adjacent would be missed.
bool TestPreviewRun::equalTitles(const Rtitle& a, const Rtitle& b) const {
    return a.FinalTitle_low == b.FinalTitle_low && (m_absolute || a.Folder_low == b.Folder_low);
}

// Returns the first error that applies. The length comes last, so a title that exists already and
// is also too long is reported as existing, which still lets forceUniqueness number it.
int TestPreviewRun::titleError(const Rtitle& title) {
    if (titleStem(title.FinalTitle).isEmpty())
        return kTitleEmpty;
    // A title never leads into another folder.
    if (holdsFolderSeparator(title.FinalTitle))
        return kPathTooLong;
    if (!m_names.IsTitleUnique(title.Folder, title.FinalTitle, m_voiceFiles))
        return kNameExists;
    return pathTooLong(title.Folder, title.FinalTitle) ? kPathTooLong : kNoError;
}

// Equal titles follow each other in the sorted order: the first gets code 2 (unless it already
// has an error), every later one code 3.
void TestPreviewRun::markEquals(int index) {
    Rtitle& title = m_result.titles[index];
    for (int position = title.Alfa_order + 1; position < m_result.order.size(); ++position) {
        Rtitle& next = m_result.titles[m_result.order[position]];
        if (!equalTitles(title, next))
            break;
        // A title whose name exists already keeps that code, while the equal titles after it still
        // become duplicates.
        if (title.ErrorCode == kNoError)
            title.ErrorCode = kHasDuplicates;
        next.ErrorCode = kIsDuplicate;
    }
}

void TestPreviewRun::checkTitles() {
    RtitleList& titles = m_result.titles;
    StepProgress progress(TestPreviewPhase::Checking, int(titles.size()), m_prompts, m_progress);
    for (int i = 0; i < titles.size(); ++i) {
        // Titles already marked as duplicates are skipped, so a group is marked from its first
        // member: the stable sort keeps equal titles in row order, and this loop goes by rows.
        if (titles[i].ErrorCode == kNoError) {
            titles[i].ErrorCode = titleError(titles[i]);
            // An empty or too long title marks no equals, and the next one gets its own check.
            // With check folders, the same title can be too long in one folder and fit in another.
            if (titles[i].ErrorCode != kPathTooLong && titles[i].ErrorCode != kTitleEmpty)
                markEquals(i);
        }
        progress.done(i + 1);
    }
    m_result.errorCount = int(std::count_if(
        titles.cbegin(), titles.cend(), [](const Rtitle& t) { return t.ErrorCode != kNoError; }));
}

// Follows the same rule as equalTitles: two titles clash when their keys match, and the folder is
// part of the key only without check folders.
QString TestPreviewRun::takenKey(const Rtitle& title, const QString& titleLow) const {
    return m_absolute ? titleLow : title.Folder_low + u'/' + titleLow;
}

// Every title with code 1 to 3 gets the first free number after its stem; a later duplicate
// starts after the number of the title before it in the sorted order. A number is never one
// that another new title already holds.
void TestPreviewRun::forceUniqueness() {
    RtitleList& titles = m_result.titles;
    QHash<QString, int> holders;
    for (const Rtitle& title : titles)
        ++holders[takenKey(title, title.FinalTitle_low)];
    StepProgress progress(TestPreviewPhase::MakingUnique, int(titles.size()), m_prompts,
                          m_progress);
    for (int i = 0; i < titles.size(); ++i) {
        Rtitle& title = titles[m_sequence[i]];
        if (title.ErrorCode >= kNameExists && title.ErrorCode <= kIsDuplicate) {
            const int start = title.ErrorCode == kIsDuplicate && title.Alfa_order > 0
                                  ? titles[m_result.order[title.Alfa_order - 1]].AssignedNumber
                                  : 0;
            const RMakeUnique unique = m_names.MakeUnique(
                title.Folder, title.FinalTitle, m_voiceFiles, start,
                [&](const QString& low) { return holders.value(takenKey(title, low)) > 0; });
            --holders[takenKey(title, title.FinalTitle_low)];
            title.FinalTitle = unique.RUTitle;
            title.FinalTitle_low = lowerCase(unique.RUTitle);
            title.AssignedNumber = unique.RUAssignedSeq;
            ++holders[takenKey(title, title.FinalTitle_low)];
            if (pathTooLong(title.Folder, title.FinalTitle)) {
                title.ErrorCode = kPathTooLong;
            } else {
                title.ErrorCode = kNoError;
                --m_result.errorCount;
            }
        }
        progress.done(i + 1);
    }
}

// Another picture of the session folder with the same stem, which a synchronized file of the
// picture may belong to as well; empty when there is none. A picture retitled along to the same
// folder and the same new stem is harmless.
QString TestPreviewRun::conflictingPicture(const Rtitle& title, const QString& currentName) {
    const QString newStem = titleStem(title.FinalTitle_low);
    QStringList pictures = m_names.namesWithStem(m_in.sessionFolder, titleStem(currentName));
    pictures.removeIf([](const QString& name) { return !isPictureName(name); });
    // A raw file or a movie of the picture's stem is one of its companions, no other picture.
    for (const QString& other : WithoutCompanions(pictures)) {
        if (other == currentName)
            continue;
        const int retitled = m_titleOfPicture.value(other, -1);
        if (retitled < 0 || m_result.titles[retitled].Folder_low != title.Folder_low ||
            titleStem(m_result.titles[retitled].FinalTitle_low) != newStem)
            return other;
    }
    return {};
}

void TestPreviewRun::keptCompanions() {
    const QSet<QString> staying = StayingStems(m_in.pictures);
    for (const PictureRow& row : m_in.pictures.rows()) {
        if (row.selection == SelectionMark::None || !row.markedForDeletion)
            continue;
        for (const QString& file : companionFiles(row.currentName)) {
            if (FateOfCompanion(file, row.currentName, staying) == CompanionFate::Kept)
                m_result.keptCompanions.append(file);
        }
    }
}

// The files of the session folder that travel with the picture, as the folder spells them, in
// the order of CompanionsOf.
QStringList TestPreviewRun::companionFiles(const QString& pictureName) {
    QStringList files;
    if (!mayHaveCompanions(pictureName))
        return files;
    for (const Companion& companion : CompanionsOf(pictureName, m_in.setup.syncExtensions)) {
        const QString file =
            m_names.existingName(m_in.sessionFolder, CompanionName(pictureName, companion));
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

bool TestPreviewRun::mayHaveCompanions(const QString& pictureName) {
    return MayHaveCompanions(pictureName, m_in.setup.syncExtensions, [this](const QString& stem) {
        return m_names.namesWithStem(m_in.sessionFolder, stem);
    });
}

void TestPreviewRun::syncConflicts() {
    for (int i = 0; i < m_result.titles.size(); ++i)
        m_titleOfPicture.insert(rowOf(m_result.titles[i]).currentName, i);
    for (Rtitle& title : m_result.titles) {
        const QString& currentName = rowOf(title).currentName;
        title.Companions = companionFiles(currentName);
        if (title.ErrorCode != kNoError)
            continue;
        const auto ofStem = [&](const QString& file) {
            return titleStem(file).compare(titleStem(currentName), Qt::CaseInsensitive) == 0;
        };
        const auto syncFile =
            std::find_if(title.Companions.cbegin(), title.Companions.cend(), ofStem);
        if (syncFile == title.Companions.cend())
            continue;
        const QString other = conflictingPicture(title, currentName);
        if (other.isEmpty())
            continue;
        markSyncConflict(title, *syncFile, text(418, ", might belong to "), other);
    }
    syncTargetConflicts();
}

// With the default texts the name reads, for example, (File to be synchronized 'dawn.wav', might
// belong to 'dawn.tif'). Callers pass only titles without an error, so no title is counted twice.
void TestPreviewRun::markSyncConflict(Rtitle& title, const QString& syncFile, const QString& reason,
                                      const QString& other) {
    title.ErrorCode = kSyncConflict;
    title.SyncConflictName = text(417, "(File to be synchronized ") + u'\'' + syncFile + u'\'' +
                             reason + u'\'' + other + QStringLiteral("')");
    ++m_result.errorCount;
}

// Every synchronized file must be able to take its new name: no file of the destination may
// hold it already, no picture of the run may take it as its new title (a raw file alone as
// "beach.NEF" beside the pair "beach.JPG" and its raw file), and no synchronized file of another
// picture of the run may go there first.
void TestPreviewRun::syncTargetConflicts() {
    QHash<QString, QString> claimed; // lower-case destination path -> the file going there
    for (const Rtitle& title : std::as_const(m_result.titles))
        claimed.insert(title.Folder_low + u'/' + title.FinalTitle_low, rowOf(title).currentName);
    for (Rtitle& title : m_result.titles) {
        if (title.ErrorCode == kNoError)
            claimSyncTargets(title, claimed);
    }
}

// Claims the new names of the title's synchronized files; the first that cannot be claimed
// marks the title.
void TestPreviewRun::claimSyncTargets(Rtitle& title, QHash<QString, QString>& claimed) {
    const QString& currentName = rowOf(title).currentName;
    if (!mayHaveCompanions(currentName))
        return;
    for (const Companion& companion : CompanionsOf(currentName, m_in.setup.syncExtensions)) {
        const QString syncFile =
            m_names.existingName(m_in.sessionFolder, CompanionName(currentName, companion));
        if (syncFile.isEmpty())
            continue;
        const QString target = CompanionName(title.FinalTitle, companion);
        const QString key = title.Folder_low + u'/' + lowerCase(target);
        const bool inPlace = title.Folder_low == lowerCase(m_in.sessionFolder) &&
                             lowerCase(target) == lowerCase(syncFile);
        QString holder = inPlace ? QString() : m_names.existingName(title.Folder, target);
        const QString first = claimed.value(key);
        if (holder.isEmpty() && !first.isEmpty() && first != syncFile)
            holder = first;
        if (!holder.isEmpty()) {
            markSyncConflict(title, syncFile, text(903, ", its new name is taken by "), holder);
            return;
        }
        claimed.insert(key, syncFile);
    }
}

} // namespace

QString TestPreviewHeading() {
    return text(382, "Preparing new picture titles");
}

QString TestPreviewPhaseLabel(TestPreviewPhase phase) {
    // Without a default branch, compilers can warn when a new phase has no label; the empty text
    // at the end covers values outside the enumeration.
    switch (phase) {
    case TestPreviewPhase::CheckFolders:
        return text(383, "Buidling additional folder list to qualify pictures to be unique:");
    case TestPreviewPhase::StorageFolders:
        return text(384, "Building folder list for Picture Storage Management:");
    case TestPreviewPhase::FolderNames:
        return text(385, "Determine folder names:");
    case TestPreviewPhase::Titles:
        return text(386, "Making pictures titles:");
    case TestPreviewPhase::Sorting:
        return text(387, "Sorting picture titles:");
    case TestPreviewPhase::SortingPhase2:
        return text(394, "Sorting picture titles phase 2 - (Only in case of Absolute Unique)");
    case TestPreviewPhase::Checking:
        return text(388, "Checking for duplicate file names:");
    case TestPreviewPhase::MakingUnique:
        return text(389, "Making new picture titles unique:");
    }
    return {};
}

bool TestPreviewPhaseShowsPercent(TestPreviewPhase phase) {
    return phase != TestPreviewPhase::CheckFolders && phase != TestPreviewPhase::StorageFolders;
}

QString ProgressPercentText(int percent) {
    return QString::number(percent) + QStringLiteral(" %");
}

// The run object lives only for this call, so the references it keeps stay valid.
TestPreviewResult RunTestPreview(const TestPreviewInputs& inputs, UserPrompts& prompts,
                                 const TestPreviewProgressFn& progress) {
    return TestPreviewRun(inputs, prompts, progress).run();
}

} // namespace tessaro
