#pragma once

#include "core/platform/clock.h"
#include "core/retitle/folderdescriptions.h"
#include "core/retitle/testpreview.h"
#include "core/storage/storageplan.h"

namespace tessaro {

class PictureList;
class UserPrompts;

// What filing into the storage tree reads for one test run.
struct StorageStepInputs {
    StoragePlanSettings plan;
    QString sessionFolder;
    const PictureList& pictures;
    UserPrompts& prompts;
    QLocale locale = QLocale::system();
    Clock clock = systemNow;
    FolderDescribing describing{};
    TakenTimeRule takenTime{}; // how the date taken of each picture is read
};

// The step of a test run that gives every title its storage folder: the storage tree is read
// once (not with "only use subject"), then each picture is filed by its subject and the moment
// it was taken (its file's date when the picture holds none), and the folders still to be made
// are listed. New folders may be given descriptions first (not with "only use subject"): the
// user cancelling them cancels the run.
StorageFolderStep MakeStorageFolderStep(StorageStepInputs inputs);

} // namespace tessaro
