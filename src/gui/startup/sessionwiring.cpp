#include "gui/startup/sessionwiring.h"

#include "core/dictionary/dictionaries.h"
#include "core/dictionary/dictionarymessages.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/dictionary/dictionarybuildcontroller.h"
#include "gui/editing/bulkeditcontroller.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2controller.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/retitle/retitlecontroller.h"
#include "gui/retitle/retitleundocontroller.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/statusbar.h"
#include "gui/startup/sessionendcontroller.h"
#include "gui/storage/groupfoldercontroller.h"
#include "gui/storage/storagesetupcontroller.h"
#include "gui/subjects/runsubjectmaintenance.h"
#include "gui/titles/stage3controller.h"
#include "gui/viewing/listthumbnails.h"
#include "gui/viewing/viewercontroller.h"

namespace tessaro {
namespace {

// The entry counts stay in the status bar; the Dictionary menu empties the active dictionary.
void connectDictionaries(MainWindow& window, Dictionaries& dictionaries) {
    // One lambda serves both the signal and the first display, so the two cannot drift apart.
    const auto showEntries = [&window, &dictionaries] {
        ShowEntries(window, dictionaries);
    };
    // The window is the context object, so Qt drops this connection when the window is destroyed
    // and the lambda never runs on a dead window.
    QObject::connect(&dictionaries, &Dictionaries::countsChanged, &window, showEntries);
    // countsChanged tells only of later changes; without this call the panel would lack the counts
    // the dictionaries already hold.
    showEntries();
    MainMenu& menu = *window.mainMenu;
    menu.onTriggered(menu.ClearActive, &window,
                     [&dictionaries] { dictionaries.ClearActiveClick(); });
}

// The subject maintenance window, opened from the subject controls; while Stage 2 edits a
// picture subjects can only be added there.
void connectSubjectMaintenance(MainWindow& window, UserData& user, Session& session,
                               Stage2Controller& stage2, SubjectController& subjects,
                               UserPrompts& prompts) {
    // Capturing by reference outlasts this function because the captured parameters are references
    // themselves: the lambda reaches the caller's objects, not the parameters.
    QObject::connect(&subjects, &SubjectController::maintenanceRequested, &subjects, [&] {
        // The editing state is read at each request, so the window opens with the rule that holds
        // at that moment. The subject lists are refilled only when the run returns true.
        if (RunSubjectMaintenance(&window, user, session, stage2.editor().editing(), prompts,
                                  [&subjects] { emit subjects.maintenanceHelpRequested(); }))
            subjects.refillSubjects();
    });
}

} // namespace

void ShowEntries(MainWindow& window, const Dictionaries& dictionaries) {
    const DictionaryCounts counts = dictionaries.counts();
    window.statusPanels->setCounters(EntriesText(counts.active, counts.staticCount));
}

SessionControllers connectSession(MainWindow& window, UserData& user, Session& session,
                                  Dictionaries& dictionaries, UserPrompts& prompts,
                                  const SystemFacts& system, const SessionEndFacts& endFacts) {
    window.setUserSettings(user.settings());
    SessionRows& rows = session.rows();
    auto* stage1 = new Stage1Controller(window, rows, user.settings(), prompts);
    auto* stage3 = new Stage3Controller(window, session.settings(), prompts);
    stage3->attachExif(user.files().exifEl,
                       ExifPictures::of(rows, [stage1] { return stage1->currentPictureRow(); }));
    stage3->attachClock(ClockPictures::of(session));
    stage3->setPicturesSelected(rows.selectedCount() > 0);
    QObject::connect(&rows, &SessionRows::selectedCountChanged, stage3,
                     [stage3](int count) { stage3->setPicturesSelected(count > 0); });
    auto* retitle = new RetitleController(window, user, session, *stage1, *stage3, prompts, system);
    retitle->setLearner(
        [&dictionaries](const QString& freeText) { dictionaries.LearnRetitledText(freeText); });
    auto* thumbnails = new ListThumbnails(window, *stage1, user.settings());
    retitle->setMoveFollower(
        [thumbnails](const QString& from, const QString& to) { thumbnails->moved(from, to); });
    new RetitleUndoController(window, user, session, *stage3, prompts);
    QObject::connect(&session, &Session::busyChanged, &window, &MainWindow::setBusy);
    auto* viewers = new ViewerController(window, session, *stage1, user, prompts);
    auto* stage2 = new Stage2Controller({.window = window,
                                         .session = session,
                                         .stage1 = *stage1,
                                         .stage3 = *stage3,
                                         .viewers = *viewers,
                                         .dictionaries = dictionaries,
                                         .settings = user.settings(),
                                         .prompts = prompts,
                                         .picPrefixes = user.picPrefixes(),
                                         .picSuffixes = user.picSuffixes()});
    QObject::connect(retitle, &RetitleController::correctionStarted, stage2,
                     &Stage2Controller::startCorrection);
    QObject::connect(stage2, &Stage2Controller::correctionEnded, retitle,
                     &RetitleController::endCorrection);
    connectDictionaries(window, dictionaries);
    auto* building =
        new DictionaryBuildController(window, dictionaries, user, session.settings(), prompts);
    auto* bulkEdit = new BulkEditController(window, *stage1, user.settings(), prompts);
    auto* subjects = new SubjectController({.window = window,
                                            .session = session,
                                            .user = user,
                                            .stage1 = *stage1,
                                            .prompts = prompts});
    stage2->attachSubjects(*subjects);
    connectSubjectMaintenance(window, user, session, *stage2, *subjects, prompts);
    auto* storageSetup = new StorageSetupController(window, user, *subjects, prompts);
    auto* groupFolders = new GroupFolderController({window, user, session, *subjects, prompts});

    auto* sessionEnd = new SessionEndController({.window = window,
                                                 .session = session,
                                                 .settings = user.settings(),
                                                 .dictionaries = dictionaries,
                                                 .stage1 = *stage1,
                                                 .prompts = prompts},
                                                endFacts);
    QObject::connect(retitle, &RetitleController::retitleStarted, sessionEnd,
                     [sessionEnd] { sessionEnd->sessionEnd().retitleStarted(); });
    return {stage1,   stage2,     stage3,   retitle,      viewers,     building,
            bulkEdit, sessionEnd, subjects, storageSetup, groupFolders};
}

} // namespace tessaro
