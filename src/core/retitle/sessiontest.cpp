#include "core/retitle/sessiontest.h"

#include "core/editing/subjectassignment.h"
#include "core/editing/subjectchecks.h"
#include "core/places/knownplaces.h"
#include "core/retitle/storagestep.h"
#include "core/shell/userprompts.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "core/storage/psmscheme.h"
#include "core/titles/elementsettings.h"
#include "core/titles/exifelstore.h"

namespace tessaro {
namespace {

// The subjects of the selected pictures fit the way pictures are stored, or the user goes on.
// True when the test must not start.
bool subjectsConflict(const SessionTestRequest& request) {
    // The session says whether storage by scheme is on and whether only the subject counts; the
    // date levels and the rules for the subject come from the user's settings.
    const SessionSettingsRec& session = request.session.settings().session();
    const UserSettingsRec& storage = request.user.settings().record();
    const SubjectAssignment subjects(request.session.rows(), request.user.subjects(),
                                     request.prompts);
    return CheckOnPSMConflict(subjects,
                              {.usePSM = session.usePSM,
                               .onlySubject = session.onlySubject,
                               .dateLevels = storage.storageDateLevels,
                               .subjectPosition = storage.subjectPosition,
                               .subjectOptional = storage.subjectOptional,
                               .subjectWarning = storage.subjectWarning},
                              request.prompts);
}

// The selected tags of the Exif element, loaded once for the run; nothing when they cannot be
// read (shown as an error).
std::optional<ExifElementMaker> exifElement(const SessionTestRequest& request) {
    const SessionSettingsRec& settings = request.session.settings().session();
    if (!settings.useExifTags)
        return ExifElementMaker();
    if (request.exifTags)
        return ExifElementMaker(*request.exifTags, true, settings.listMissingExifTags);
    ExifElStore store(request.user.files().exifEl);
    const std::optional<ExifTagList> tags = store.GetAllExifFile(true);
    if (!tags) {
        request.prompts.ask(PromptKind::Error, store.errorString(), PromptButton::Ok);
        return std::nullopt;
    }
    const bool namesPlaces = std::any_of(tags->cbegin(), tags->cend(), [](const ExifElRec& tag) {
        return tag.isSelected() && IsPlaceEntry(tag);
    });
    return ExifElementMaker(*tags, true, settings.listMissingExifTags,
                            {.places = namesPlaces ? KnownPlaces() : nullptr,
                             .maxKm = double(settings.placeDistance())});
}

// Filing into the storage tree by the user's scheme, when the session uses it.
StorageFolderStep storageFolderStep(const SessionTestRequest& request,
                                    const TakenTimeRule& takenTime) {
    const SessionSettingsRec& session = request.session.settings().session();
    if (!session.usePSM)
        return {};
    const UserSettingsRec& user = request.user.settings().record();
    const PSMScheme scheme =
        BuildPSMScheme(true, session.onlySubject, user.storageDateLevels, user.subjectPosition);
    return MakeStorageFolderStep(
        {.plan = {.mainFolder = request.user.mainFolder().folder(),
                  .scheme = scheme.PSMAbbr,
                  .onlySubject = session.onlySubject,
                  .midnightShift = user.midnightShift,
                  .addDayName = user.dayNameInDateFolders,
                  .abbreviateDayName = user.abbreviateDayNameInDateFolders},
         .sessionFolder = request.session.folder(),
         .pictures = request.session.rows().list(),
         .prompts = request.prompts,
         .describing = request.describing,
         .takenTime = takenTime});
}

} // namespace

SessionTest PrepareSessionTest(const SessionTestRequest& request) {
    Session& session = request.session;
    const SessionSettingsRec& settings = session.settings().session();
    const DataFiles& data = request.user.files();
    const TestPreviewStart start =
        StartTestPreview({.folderUniquePath = data.folderUnique,
                          .syncExtPath = data.syncExt,
                          .selection = request.selection,
                          .settings = settings,
                          .counterStart = request.counterStart,
                          .subjectPosition = request.user.settings().record().subjectPosition,
                          .prompts = request.prompts,
                          .system = request.system,
                          .CheckOnPSMConflict = [&request] {
                              return subjectsConflict(request);
                          }});
    if (start.stop != TestPreviewStop::None)
        return {.stop = start.stop, .inputs = std::nullopt};
    const std::optional<ExifElementMaker> exif = exifElement(request);
    if (!exif)
        return {.stop = TestPreviewStop::ExifTags, .inputs = std::nullopt};
    const qint64 counterStart =
        ParseCounterStart(request.counterStart).value_or(session.settings().counterStart());
    const TakenTimeRule takenTime = SessionTakenTimeRule(settings, session.clockOffsets());
    return {.stop = TestPreviewStop::None,
            .inputs = TestPreviewInputs{
                .sessionFolder = session.folder(),
                .pictures = session.rows().list(),
                .settings = settings,
                .counterStart = counterStart,
                .setup = start.setup,
                .exifElement = *exif,
                .storageFolders = storageFolderStep(request, takenTime),
                .storageTop = settings.usePSM ? request.user.mainFolder().folder() : QString(),
                .takenTime = takenTime}};
}

} // namespace tessaro
