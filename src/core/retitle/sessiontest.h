#pragma once

#include "core/retitle/folderdescriptions.h"
#include "core/retitle/testpreview.h"

#include <optional>

namespace tessaro {

class PictureSelection;
class Session;
class SystemFacts;
class UserData;
class UserPrompts;

// What a test of the open session starts from: the user's data, the session with its selection,
// the counter start as "Start with:" holds it, and how new storage folders are described.
struct SessionTestRequest {
    UserData& user;
    Session& session;
    PictureSelection& selection;
    QString counterStart;
    UserPrompts& prompts;
    const SystemFacts& system;
    FolderDescribing describing; // without ask the new folders are not described
    // The selected Exif tags of this run; nothing: those of the user's tag database.
    std::optional<ExifTagList> exifTags = std::nullopt;
};

// The inputs of the test run, or why the checks before it stopped it.
struct SessionTest {
    TestPreviewStop stop = TestPreviewStop::None;
    std::optional<TestPreviewInputs> inputs; // when nothing stopped it
};

// The checks before a test of the open session (check folders, the counter, unselected pictures
// with free text, subjects against the storage scheme, the synchronized extensions) and the
// inputs of its run: the selected Exif tags, the storage folder step and the counter start. Used
// by the window and by a run without one alike.
SessionTest PrepareSessionTest(const SessionTestRequest& request);

} // namespace tessaro
