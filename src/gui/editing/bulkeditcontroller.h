#pragma once

#include "core/editing/bulkfreetext.h"

#include <QObject>

namespace tessaro {

class MainWindow;
class Stage1Controller;
class UserPrompts;
class UserSettings;

// The four commands on the free texts of all selected pictures: their buttons under the title
// grid (the menu items use the buttons), the cut window and the find-and-replace window.
class BulkEditController : public QObject {
    Q_OBJECT
public:
    BulkEditController(MainWindow& window, Stage1Controller& stage1, UserSettings& settings,
                       UserPrompts& prompts);

    void BtnCopyOldClick();
    void SBUndoClick();
    void BtnStripClick();
    void SBFindReplaceClick();

signals:
    // "&Help" or F1 in the find-and-replace window.
    void findReplaceHelpRequested();

private:
    MainWindow& m_window;
    Stage1Controller& m_stage1;
    UserSettings& m_settings;
    UserPrompts& m_prompts;
    BulkFreeText m_bulk;
};

} // namespace tessaro
