#pragma once

namespace tessaro {

class SubjectAssignment;
class UserPrompts;

// What the subject checks before Test and Preview read of the session and storage settings.
struct SubjectCheckSettings {
    bool usePSM = false;      // "Use Picture Storage Management" is checked
    bool onlySubject = false; // "Only use subject" is checked
    int dateLevels = 0;
    int subjectPosition = 0;
    bool subjectOptional = false;
    bool subjectWarning = false; // warn when pictures have no subject
};

// CheckOnPSMConflict: true when Test and Preview must not start because the subjects of the
// selected pictures do not fit the way pictures are stored, or the user chose to stop.
bool CheckOnPSMConflict(const SubjectAssignment& subjects, const SubjectCheckSettings& settings,
                        UserPrompts& prompts);

} // namespace tessaro
