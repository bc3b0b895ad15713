#include "core/retitle/storagestep.h"

#include "core/platform/pathbounds.h"
#include "core/retitle/stepprogress.h"
#include "core/startup/picturelist.h"
#include "core/storage/storagemessages.h"
#include "core/text/textcase.h"
#include "core/titles/datetimeelement.h"
#include "core/titles/takentext.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

// The moment the picture was taken as the session uses it, its file's date when it holds none.
// It is kept with its title for the title's date and time.
QDateTime takenAt(const QString& path, Rtitle& title, const StorageStepInputs& in) {
    title.Taken = ReadDateTakenAsUsed(path, in.takenTime);
    const QDateTime taken = TakenMoment(title.Taken->text);
    return taken.isValid() ? taken : GetFileDateTime(path, in.clock);
}

// The main folder is there: a drive that was unplugged since storage management was switched on
// must not have its folders made again on the disk beneath.
bool mainFolderThere(const StorageStepInputs& in) {
    if (QFileInfo(in.plan.mainFolder).isDir())
        return true;
    in.prompts.ask(PromptKind::Error, MainFolderGoneMessage(in.plan.mainFolder), PromptButton::Ok);
    return false;
}

StorageTree readTree(const StorageStepInputs& in, const TestPreviewProgressFn& progress) {
    const QString& main = in.plan.mainFolder;
    int folders = 0;
    return BuildDateTakenFolderList(main, in.plan.scheme, [&] {
        ++folders;
        if (progress)
            progress({TestPreviewPhase::StorageFolders, folders % 100});
        in.prompts.yieldToUi();
    });
}

// Gives every title the folder of its picture.
void fileTitles(const StorageStepInputs& in, StoragePlan& plan, RtitleList& titles,
                const TestPreviewProgressFn& progress) {
    StepProgress step(TestPreviewPhase::FolderNames, int(titles.size()), in.prompts, progress);
    const QDir session(in.sessionFolder);
    QHash<QString, QString> lowered; // the folders' lower case, made once per folder
    for (int i = 0; i < titles.size(); ++i) {
        Rtitle& title = titles[i];
        const PictureRow& row = in.pictures.row(title.FinalTitle_Row);
        const QDateTime taken = in.plan.onlySubject
                                    ? QDateTime()
                                    : takenAt(session.filePath(row.currentName), title, in);
        title.Folder = plan.folderFor(row.subject, taken);
        auto low = lowered.constFind(title.Folder);
        if (low == lowered.cend())
            low = lowered.insert(title.Folder, lowerCase(title.Folder));
        title.Folder_low = *low;
        step.done(i + 1);
    }
}

// The user describes the new folders; false when the run is to stop.
bool describeNewFolders(const StorageStepInputs& in, QList<ExistingFolders>& folders,
                        RtitleList& titles) {
    if (folders.isEmpty() || in.plan.onlySubject || !in.describing.ask)
        return true;
    const std::optional<QList<DescribedFolder>> described =
        in.describing.ask({.folders = folders,
                           .pictures = NewFolderPictures(titles, in.pictures),
                           .pictureFolder = in.sessionFolder,
                           .sessionAffixes = in.describing.sessionAffixes,
                           .filter = in.describing.filter,
                           .storePath = in.describing.storePath});
    if (!described)
        return false;
    ApplyFolderDescriptions(*described, folders, titles);
    return true;
}

// Every folder the titles go to lies in the storage tree: whatever a stored subject or
// description holds, no picture is sent elsewhere.
bool titlesBelowMainFolder(const StorageStepInputs& in, const RtitleList& titles) {
    const PathBounds tree({in.plan.mainFolder});
    for (const Rtitle& title : titles) {
        if (!tree.contains(title.Folder)) {
            in.prompts.ask(PromptKind::Error,
                           OutsideMainFolderMessage(title.Folder, in.plan.mainFolder),
                           PromptButton::Ok);
            return false;
        }
    }
    return true;
}

} // namespace

StorageFolderStep MakeStorageFolderStep(StorageStepInputs inputs) {
    return [in = std::move(inputs)](RtitleList& titles, QStringList& newFolders,
                                    const TestPreviewProgressFn& progress) {
        if (!mainFolderThere(in))
            return false;
        StoragePlan plan(in.plan, in.plan.onlySubject ? StorageTree{} : readTree(in, progress),
                         in.locale);
        fileTitles(in, plan, titles, progress);
        QList<ExistingFolders> folders = plan.newFolders();
        if (!describeNewFolders(in, folders, titles) || !titlesBelowMainFolder(in, titles))
            return false;
        for (const ExistingFolders& folder : std::as_const(folders))
            newFolders.append(folder.ExFolder);
        return true;
    };
}

} // namespace tessaro
