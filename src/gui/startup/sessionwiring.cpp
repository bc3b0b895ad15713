#include "gui/startup/sessionwiring.h"

#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/editing/bulkeditcontroller.h"
#include "gui/editing/stage1controller.h"
#include "gui/retitle/retitlecontroller.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3controller.h"
#include "gui/viewing/viewercontroller.h"

namespace tessaro {

SessionControllers connectSession(MainWindow& window, UserData& user, Session& session,
                                  UserPrompts& prompts, const SystemFacts& system) {
    window.setUserSettings(user.settings());
    SessionRows& rows = session.rows();
    auto* stage1 =
        new Stage1Controller(window, rows, user.settings(), user.subjects().count() > 0, prompts);
    auto* stage3 = new Stage3Controller(window, session.settings(), prompts);
    stage3->attachExif(user.files().exifEl,
                       ExifPictures::of(rows, [stage1] { return stage1->currentPictureRow(); }));
    stage3->setPicturesSelected(rows.selectedCount() > 0);
    QObject::connect(&rows, &SessionRows::selectedCountChanged, stage3,
                     [stage3](int count) { stage3->setPicturesSelected(count > 0); });
    auto* retitle = new RetitleController(window, user, session, *stage1, *stage3, prompts, system);
    QObject::connect(&session, &Session::busyChanged, &window, &MainWindow::setBusy);
    auto* viewers = new ViewerController(window, session, *stage1, user.settings(), prompts,
                                         user.files().googleLensHtml);
    auto* bulkEdit = new BulkEditController(window, *stage1, user.settings(),
                                            user.subjects().count() > 0, prompts);
    return {stage1, stage3, retitle, viewers, bulkEdit};
}

} // namespace tessaro
