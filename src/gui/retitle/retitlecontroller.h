#pragma once

#include "core/retitle/rtitle.h"
#include "core/retitle/testpreview.h"
#include "gui/startup/folderchooser.h"

#include <QObject>

#include <functional>

namespace tessaro {

class MainWindow;
class Session;
class Stage1Controller;
class Stage3Controller;
class SystemFacts;
class UserData;
class UserPrompts;

// Test and Preview and the retitle run of an open session: the checks before a test, the Test
// and Preview window, the retitle run with its summary, and the correction of erroneous titles
// in the title grid. Also opens the two lists of the Retitle menu.
class RetitleController : public QObject {
    Q_OBJECT
public:
    RetitleController(MainWindow& window, UserData& user, Session& session,
                      Stage1Controller& stage1, Stage3Controller& stage3, UserPrompts& prompts,
                      const SystemFacts& system);

    void BtnTestPreviewClick();
    bool correcting() const { return m_correcting; }
    // Ends the correction of erroneous titles: every picture of the test is selected again.
    void endCorrection();
    // Where the free text of every retitled picture is kept.
    void setLearner(std::function<void(const QString&)> learn) { m_learn = std::move(learn); }
    // Told of every picture a run renames or moves, from its old path to its new one.
    void setMoveFollower(std::function<void(const QString&, const QString&)> moved) {
        m_moved = std::move(moved);
    }

    // The lists of the Retitle menu: the folders that new titles must not repeat names of, and
    // the extensions whose files travel with their picture.
    void maintainUniqueFolders();
    void maintainSyncExtensions();

signals:
    // A retitle run starts.
    void retitleStarted();
    // The erroneous titles of the test are to be edited.
    void correctionStarted();
    // "Help" or F1 in the Test and Preview window.
    void testPreviewHelpRequested();
    // "Help" or F1 in the extension list.
    void syncExtensionsHelpRequested();
    // F1 in the folder list.
    void uniqueFoldersHelpRequested();
    // "Help" or F1 while new storage folders are described.
    void newFolderHelpRequested();

private:
    struct FolderDescribing folderDescribing();
    void Retitle(const TestPreviewResult& result, const QStringList& extensions,
                 const QString& storageTree, const QStringList& madeFolders);
    void showRunResult(const struct RetitleResult& result);
    void DisplayCorrectionGrid();
    void ResetSGTitle();
    void showCorrectionStatus(int row);
    void showRowError(int row);

    MainWindow& m_window;
    UserData& m_user;
    Session& m_session;
    Stage1Controller& m_stage1;
    Stage3Controller& m_stage3;
    UserPrompts& m_prompts;
    const SystemFacts& m_system;
    FolderChooser m_chooser;
    // The title list of the last test; the correction of erroneous titles works on it.
    RtitleList m_titles;
    bool m_haveTitles = false;
    bool m_correcting = false;
    std::function<void(const QString&)> m_learn;
    std::function<void(const QString&, const QString&)> m_moved;
};

} // namespace tessaro
