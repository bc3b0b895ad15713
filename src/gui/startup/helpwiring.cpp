/*
 * Routes help requests from the main window, its menu, the session's controllers and the guide to
 * a single call, HelpBook::ShowHTMLHelp, each with the topic that fits the sender. The work is
 * done once at start: afterwards the connections alone carry the requests. The guide has its own
 * function because runTessaro creates it after connectHelp has run.
 */
#include "gui/startup/helpwiring.h"

#include "gui/dictionary/dictionarybuildcontroller.h"
#include "gui/editing/bulkeditcontroller.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/retitle/retitlecontroller.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionendcontroller.h"
#include "gui/startup/sessionwiring.h"
#include "gui/storage/groupfoldercontroller.h"
#include "gui/storage/storagesetupcontroller.h"
#include "gui/titles/stage3controller.h"

namespace tessaro {
namespace {

// Opens the topic's page whenever the sender's signal comes.
template <class Sender, class Signal>
void opensTopic(Sender* sender, Signal signal, HelpBook& help, HelpTopic topic) {
    // The lambda takes no arguments, so whatever the signal carries is dropped. HelpBook is
    // captured by reference and is also the context object, so Qt cuts the connection when it is
    // destroyed and the reference is not used afterwards.
    QObject::connect(sender, signal, &help, [&help, topic] { help.ShowHTMLHelp(topic); });
}

} // namespace

void connectHelp(MainWindow& window, const SessionControllers& controllers, HelpBook& help) {
    // The only request here whose topic is worked out when it arrives: the region comes with the
    // signal and helpTopicOf maps it to a page.
    QObject::connect(&window, &MainWindow::helpRequested, &help,
                     [&help](HelpRegion region) { help.ShowHTMLHelp(helpTopicOf(region)); });
    MainMenu& menu = *window.mainMenu;
    // Every pair must have the same type, or the braced list does not compile. To give another
    // menu item a help page, add a pair here.
    for (const auto& [item, topic] : {std::pair{menu.QuickStart, HelpTopic::QuickStart},
                                      std::pair{menu.WhatsNew, HelpTopic::WhatsNew},
                                      std::pair{menu.HelpContents, HelpTopic::Contents},
                                      std::pair{menu.Credits, HelpTopic::Credits}}) {
        // The topic is copied into each lambda, as the list is gone once the loop ends.
        menu.onTriggered(item, &help, [&help, topic] { help.ShowHTMLHelp(topic); });
    }
    opensTopic(controllers.stage1, &Stage1Controller::selectionStringsHelpRequested, help,
               HelpTopic::SelectionStrings);
    // Find and replace opens the Stage1 page, not a topic of its own.
    opensTopic(controllers.bulkEdit, &BulkEditController::findReplaceHelpRequested, help,
               HelpTopic::Stage1);
    opensTopic(controllers.stage3, &Stage3Controller::exifTagsHelpRequested, help,
               HelpTopic::ExifTags);
    opensTopic(controllers.retitle, &RetitleController::testPreviewHelpRequested, help,
               HelpTopic::TestPreview);
    opensTopic(controllers.retitle, &RetitleController::syncExtensionsHelpRequested, help,
               HelpTopic::SyncExtensions);
    opensTopic(controllers.retitle, &RetitleController::uniqueFoldersHelpRequested, help,
               HelpTopic::UniqueFolders);
    opensTopic(controllers.retitle, &RetitleController::newFolderHelpRequested, help,
               HelpTopic::NewFolders);
    opensTopic(controllers.dictionaryBuild, &DictionaryBuildController::helpRequested, help,
               HelpTopic::Stage2);
    opensTopic(controllers.sessionEnd, &SessionEndController::helpRequested, help,
               HelpTopic::EndSession);
    opensTopic(controllers.subjects, &SubjectController::maintenanceHelpRequested, help,
               HelpTopic::Subjects);
    opensTopic(controllers.storageSetup, &StorageSetupController::helpRequested, help,
               HelpTopic::Storage);
    opensTopic(controllers.groupFolders, &GroupFolderController::helpRequested, help,
               HelpTopic::GroupFolders);
}

void connectGuideHelp(GuideWindow& guide, HelpBook& help) {
    opensTopic(&guide, &GuideWindow::helpRequested, help, HelpTopic::Guide);
}

} // namespace tessaro
