#pragma once

class QWidget;

namespace tessaro {

class HelpBook;
class Session;
class UserData;
class UserPrompts;

// Opens the subject maintenance window over the session and waits until it closes. While the
// main window edits pictures in Stage 2 subjects can only be added. True when a subject was
// added, renamed or removed: the subject lists must then be filled again.
bool RunSubjectMaintenance(QWidget* parent, UserData& user, Session& session, bool stage2Editing,
                           UserPrompts& prompts, HelpBook& help);

} // namespace tessaro
