#pragma once

#include "core/startup/sessionend.h"

namespace tessaro {

class Dictionaries;
class DictionaryBuildController;
class BulkEditController;
class GroupFolderController;
class MainWindow;
class RetitleController;
class Session;
class SessionEndController;
class Stage1Controller;
class Stage2Controller;
class Stage3Controller;
class StorageSetupController;
class SubjectController;
class SystemFacts;
class UserData;
class UserPrompts;
class ViewerController;

// ShowEntries: the entry counts of the dictionaries in the status bar.
void ShowEntries(MainWindow& window, const Dictionaries& dictionaries);

// The controllers of an open session; the main window owns them.
struct SessionControllers {
    Stage1Controller* stage1 = nullptr;
    Stage2Controller* stage2 = nullptr;
    Stage3Controller* stage3 = nullptr;
    RetitleController* retitle = nullptr;
    ViewerController* viewers = nullptr;
    DictionaryBuildController* dictionaryBuild = nullptr;
    BulkEditController* bulkEdit = nullptr;
    SessionEndController* sessionEnd = nullptr;
    SubjectController* subjects = nullptr;
    StorageSetupController* storageSetup = nullptr;
    GroupFolderController* groupFolders = nullptr;
};

// Puts an open session into the main window: the user's settings, Stage 1 with the title grid,
// Stage 2 with the free-text editing and the dictionaries, Stage 3 with the Exif tags, Test and
// Preview with the retitle run, the storage setup, the pictures of the current row, the busy state
// that holds the window back while a long operation runs, and the end of the session when the user
// quits or the window closes. The program and its tests wire through it.
SessionControllers connectSession(MainWindow& window, UserData& user, Session& session,
                                  Dictionaries& dictionaries, UserPrompts& prompts,
                                  const SystemFacts& system, const SessionEndFacts& endFacts = {});

} // namespace tessaro
