#include "core/editing/pictureselection.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/testpreview.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/elementsettings.h"

namespace tessaro {
namespace {

bool numberFits(const TestPreviewStartContext& context) {
    if (NumberWillFit(context.settings, context.counterStart))
        return true;
    context.prompts.status(NumberWillNotFitMessage(Digits(context.settings)), 0, 5,
                           StatusColour::Red);
    context.prompts.errorSound();
    return false;
}

// Asks about pictures outside the selection that have a free text (or, when the subject places
// the storage folder, a subject) and selects them on Yes; false when the user cancels.
bool offerUnselectedPictures(const TestPreviewStartContext& context) {
    const bool usePSM = context.settings.usePSM;
    if (context.selection.AllSelectedWithFreeText(true, usePSM, context.subjectPosition))
        return true;
    // Subjects matter only with storage management on and a position above 0. The same value picks
    // the wording and is passed to BulkSelect, so the question and the selection that follows a
    // Yes stay in step.
    const bool subjects = usePSM && context.subjectPosition > 0;
    const QString question =
        subjects ? text(188, "Not all pictures that have free text or a subject are selected. Do "
                             "you want to automatically add those pictures to the selection?")
                 : text(189, "Not all pictures that have free text are selected. Do you want to "
                             "automatically add those pictures to the selection?");
    switch (context.prompts.ask(PromptKind::Confirmation, question,
                                PromptButton::Yes | PromptButton::No | PromptButton::Cancel)) {
    case PromptButton::Yes:
        context.selection.BulkSelect(BulkSelection::WithFreeText, subjects);
        return true;
    case PromptButton::No:
        return true;
    // Cancel and whatever else the prompt may return stop the start, while No goes on with the
    // selection as it is.
    default:
        return false;
    }
}

// "wav" and "mov" when voice files are kept in sync, then the active extensions of the list.
bool buildSyncExtensions(const TestPreviewStartContext& context, QStringList& extensions) {
    extensions = RunSyncExtensions(context.settings.voiceFilesInSync);
    SyncExtensions store(context.syncExtPath);
    if (store.AddToSyncExt(extensions))
        return true;
    context.prompts.ask(PromptKind::Error, store.errorString(), PromptButton::Ok);
    return false;
}

// Rows without a mark are left out even when they are marked for deletion. With three marked rows,
// one of them marked for deletion, the counts are 2 to retitle and 1 to delete.
void countPictures(const PictureList& pictures, TestPreviewSetup& setup) {
    for (const PictureRow& row : pictures.rows()) {
        if (row.selection == SelectionMark::None)
            continue;
        if (row.markedForDeletion)
            ++setup.picturesToDelete;
        else
            ++setup.picturesToRetitle;
    }
}

} // namespace

TestPreviewStart StartTestPreview(const TestPreviewStartContext& context) {
    TestPreviewStart start;
    context.prompts.status({}, 0, 0, StatusColour::Black);
    context.prompts.status({}, 1, 0, StatusColour::Black);
    // Each condition runs only if the ones before it passed, so the user sees one failure at a
    // time and both counts stay 0 unless every check passes. CheckOnPSMConflict is tested before
    // its call because calling an empty std::function throws.
    if (!CheckOnUniqueFolders(context.folderUniquePath, context.prompts, context.system,
                              start.setup.checkFolders))
        start.stop = TestPreviewStop::UniqueFolders;
    else if (!numberFits(context))
        start.stop = TestPreviewStop::NumberWillNotFit;
    else if (!offerUnselectedPictures(context))
        start.stop = TestPreviewStop::Cancelled;
    else if (context.CheckOnPSMConflict && context.CheckOnPSMConflict())
        start.stop = TestPreviewStop::StorageConflict;
    else if (!buildSyncExtensions(context, start.setup.syncExtensions))
        start.stop = TestPreviewStop::SyncExtensions;
    else
        countPictures(context.selection.list(), start.setup);
    return start;
}

} // namespace tessaro
