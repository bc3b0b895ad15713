/*
 * Decides whether the subjects of the selected pictures fit the storage scheme before Test and
 * Preview go on. The scheme is built from the settings, then two opposite cases are examined in
 * turn: pictures lacking a subject that the scheme files by, and subjects that the scheme would
 * not use. Throughout, true means stop, and the user is asked or told through UserPrompts.
 */
#include "core/editing/subjectchecks.h"

#include "core/editing/subjectassignment.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/storage/psmscheme.h"

#include <optional>

namespace tessaro {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Some pictures to rename have no subject while the scheme files by subject. nullopt when the
// settings let that pass and the other checks go on.
std::optional<bool> missingSubjects(const SubjectCheckSettings& settings, const PSMScheme& scheme,
                                    UserPrompts& prompts) {
    // The order of the tests matters: a mandatory subject stops first, then 'Only use subject',
    // which makes the subject mandatory even if it is set to optional. Only after both does the
    // warning setting count.
    if (!settings.subjectOptional) {
        prompts.ask(PromptKind::Error,
                    SchemeSetTo(scheme) + QStringLiteral("'.") + kLineBreak + kLineBreak +
                        text(191, "Please assign a subject to all selected pictures first and "
                                  "then press 'Test/Preview' again."),
                    PromptButton::Ok);
        return true;
    }
    if (settings.onlySubject) {
        prompts.ask(PromptKind::Error,
                    text(192, "Subject is mandatory in case 'Only use subject' is checked, even "
                              "when Subject\r\nis set to optional in 'Picture Storage "
                              "Management.'") +
                        kLineBreak + kLineBreak +
                        text(193, "Please assign a subject to every selected picture."),
                    PromptButton::Ok);
        return true;
    }
    if (!settings.subjectWarning)
        return std::nullopt;
    // Ignore gives false, which is a decision to go on and differs from nullopt; any other answer
    // stops.
    return prompts.ask(PromptKind::Warning,
                       SchemeSetTo(scheme) + QStringLiteral("'") + kLineBreak +
                           text(194, "but not all selected pictures have been assigned a subject!"),
                       PromptButton::Cancel | PromptButton::Ignore) != PromptButton::Ignore;
}

// The question asked when subjects would go unused, empty when they are used.
QString unusedSubjectsQuestion(const SubjectCheckSettings& settings, const PSMScheme& scheme) {
    const QString continueAnyway = kLineBreak + kLineBreak + text(197, "Continue anyway?");
    // Tested before the scheme, because without storage management no picture is moved and the
    // subjects are lost whatever the scheme contains.
    if (!settings.usePSM)
        return text(195, "Some or all pictures have been assigned a subject, yet 'Picture Storage "
                         "Management' is unchecked") +
               kLineBreak +
               text(196, "If you continue, the subjects will be lost and pictures will only be "
                         "renamed instead of renamed and moved.") +
               continueAnyway;
    if (scheme.hasSubject())
        return {};
    return text(198, "Some or all pictures have been assigned a subject, but 'Picture Storage "
                     "Management' is set to '") +
           scheme.PSMDesc + QStringLiteral("'") + kLineBreak +
           text(199, "If you continue, the subjects will not be used in the moving process and "
                     "will eventually be lost.") +
           continueAnyway;
}

} // namespace

bool CheckOnPSMConflict(const SubjectAssignment& subjects, const SubjectCheckSettings& settings,
                        UserPrompts& prompts) {
    // The empty text asks for pictures with any subject at all.
    const int withSubject = subjects.SelectedWithSubjectFound({});
    const int toRename = subjects.CheckForPicturesToRename();
    const PSMScheme scheme = BuildPSMScheme(settings.usePSM, settings.onlySubject,
                                            settings.dateLevels, settings.subjectPosition);
    // With 5 pictures to rename and 3 subjects found, at least 2 pictures lack one, and the scheme
    // needs it.
    if (settings.usePSM && scheme.hasSubject() && withSubject < toRename) {
        // The condition is whether a decision was made, not its value: a held false also returns
        // here, and only nullopt falls through to the check below.
        if (const std::optional<bool> stop = missingSubjects(settings, scheme, prompts))
            return *stop;
    }
    // Where no selected picture has a subject, none can go unused.
    if (withSubject <= 0)
        return false;
    const QString question = unusedSubjectsQuestion(settings, scheme);
    if (question.isEmpty())
        return false;
    // Only an explicit Yes lets Test and Preview continue.
    return prompts.ask(PromptKind::Confirmation, question,
                       PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes;
}

} // namespace tessaro
