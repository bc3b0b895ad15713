#pragma once

#include <functional>

class QWidget;

namespace tessaro {

class Session;
class UserData;
class UserPrompts;

// Opens the subject maintenance window over the session and waits until it closes; its "&Help"
// and F1 call helpRequested. While the main window edits pictures in Stage 2 subjects can only
// be added. True when a subject was added, renamed or removed: the subject lists must then be
// filled again.
bool RunSubjectMaintenance(QWidget* parent, UserData& user, Session& session, bool stage2Editing,
                           UserPrompts& prompts, const std::function<void()>& helpRequested);

} // namespace tessaro
