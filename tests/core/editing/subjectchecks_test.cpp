/*
 * Runs the storage-conflict check through a table of settings, subject spreads and scripted
 * answers, and compares the stop flag and the question it puts to the user. Each case builds its
 * own session of four pictures, selects the first three, gives some of them a subject and queues
 * the answer before making the call. The fake prompts then show what was asked, so wording, kind
 * and buttons are checked along with the result.
 */
#include "core/editing/subjectassignment.h"
#include "core/editing/subjectchecks.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

// How many of the three selected pictures have a subject.
enum class Subjects { None, Some, All };

// Holds the settings that decide whether and where a subject is used in filing. The optional and
// warning flags vary separately in the table, and the number of date levels is fixed at 2 in the
// loop.
struct Storage {
    bool usePSM;
    bool onlySubject;
    int subjectPosition; // with two date levels: 1 files by subject first, 0 not by subject
};
constexpr Storage kBySubject{true, false, 1};
constexpr Storage kByDateOnly{true, false, 0};
constexpr Storage kOnlySubject{true, true, 1};
// The position stays 1, as in kBySubject, so only usePSM differs between the two and the different
// question must come from that switch.
constexpr Storage kOff{false, false, 1};

} // namespace

TEST(SubjectChecks, CheckOnPSMConflict) {
    // The texts are compared in full, so the \r\n breaks and the order of the levels count.
    // Position 1 with two date levels reads 'Subject/Year/Date taken', position 0 reads 'Year/Date
    // taken'.
    const QString missing = "'Picture Storage Management' is set to 'Subject/Year/Date taken'."
                            "\r\n\r\nPlease assign a subject to all selected pictures first and "
                            "then press 'Test/Preview' again.";
    const QString mandatory =
        "Subject is mandatory in case 'Only use subject' is checked, even when Subject\r\nis "
        "set to optional in 'Picture Storage Management.'\r\n\r\nPlease assign a subject to "
        "every selected picture.";
    const QString warning = "'Picture Storage Management' is set to 'Subject/Year/Date taken'"
                            "\r\nbut not all selected pictures have been assigned a subject!";
    const QString unchecked =
        "Some or all pictures have been assigned a subject, yet 'Picture Storage Management' is "
        "unchecked\r\nIf you continue, the subjects will be lost and pictures will only be "
        "renamed instead of renamed and moved.\r\n\r\nContinue anyway?";
    const QString unused =
        "Some or all pictures have been assigned a subject, but 'Picture Storage Management' is "
        "set to 'Year/Date taken'\r\nIf you continue, the subjects will not be used in the "
        "moving process and will eventually be lost.\r\n\r\nContinue anyway?";
    const PromptButtons ok = PromptButton::Ok;
    const PromptButtons cancelIgnore = PromptButton::Cancel | PromptButton::Ignore;
    const PromptButtons yesCancel = PromptButton::Yes | PromptButton::Cancel;
    // An empty question marks a case that must pass without a prompt. The kind and buttons given
    // in such a row are fillers that are never compared.
    const QString nothing;
    const PromptButtons none;

    struct Case {
        const char* name;
        Storage storage;
        bool optional, warn;
        Subjects subjects;
        // An error cannot be answered away: 'only subject, optional, warning' queues Ignore and
        // still expects a stop.
        PromptButton answer;
        bool stop;
        PromptKind kind;
        QString question; // empty when nothing is asked
        PromptButtons buttons;
    };
    // Several rows fix which rule wins. 'required and none' has the warning flag on but expects
    // the error, so a required subject outranks the warning. 'only subject, optional, warning'
    // expects the mandatory text, so onlySubject outranks the optional flag. The kByDateOnly and
    // kOff rows ask only when a selected picture has a subject, even if subjects are required.
    const Case cases[] = {
        {"required and missing", kBySubject, false, false, Subjects::Some, PromptButton::Ok, true,
         PromptKind::Error, missing, ok},
        {"required and none", kBySubject, false, true, Subjects::None, PromptButton::Ok, true,
         PromptKind::Error, missing, ok},
        {"required and all given", kBySubject, false, false, Subjects::All, PromptButton::Ok, false,
         PromptKind::Error, nothing, none},
        {"optional without warning", kBySubject, true, false, Subjects::Some, PromptButton::Ok,
         false, PromptKind::Error, nothing, none},
        {"optional, warning ignored", kBySubject, true, true, Subjects::Some, PromptButton::Ignore,
         false, PromptKind::Warning, warning, cancelIgnore},
        {"optional, warning cancelled", kBySubject, true, true, Subjects::Some,
         PromptButton::Cancel, true, PromptKind::Warning, warning, cancelIgnore},
        {"only subject, optional", kOnlySubject, true, false, Subjects::Some, PromptButton::Ok,
         true, PromptKind::Error, mandatory, ok},
        {"only subject, optional, warning", kOnlySubject, true, true, Subjects::None,
         PromptButton::Ignore, true, PromptKind::Error, mandatory, ok},
        {"only subject, all given", kOnlySubject, true, false, Subjects::All, PromptButton::Ok,
         false, PromptKind::Error, nothing, none},
        {"not by subject, continue", kByDateOnly, false, false, Subjects::Some, PromptButton::Yes,
         false, PromptKind::Confirmation, unused, yesCancel},
        {"not by subject, cancel", kByDateOnly, false, false, Subjects::All, PromptButton::Cancel,
         true, PromptKind::Confirmation, unused, yesCancel},
        {"not by subject, no subjects", kByDateOnly, false, false, Subjects::None, PromptButton::Ok,
         false, PromptKind::Error, nothing, none},
        {"off, continue", kOff, false, true, Subjects::Some, PromptButton::Yes, false,
         PromptKind::Confirmation, unchecked, yesCancel},
        {"off, cancel", kOff, true, false, Subjects::All, PromptButton::Cancel, true,
         PromptKind::Confirmation, unchecked, yesCancel},
        {"off, no subjects", kOff, false, false, Subjects::None, PromptButton::Ok, false,
         PromptKind::Error, nothing, none},
    };
    for (const Case& c : cases) {
        // The assertions are shared by the whole table, so the case name in the failure output is
        // what tells the rows apart.
        SCOPED_TRACE(c.name);
        PictureSession pictures(PictureSession::numbered(4));
        pictures.setMarks(QStringLiteral("SSS-"));
        // Some gives a subject to row 0 alone, which is enough to trigger both the 'not all' and
        // the 'some or all' questions.
        const int withSubject =
            c.subjects == Subjects::All ? 3 : (c.subjects == Subjects::Some ? 1 : 0);
        // The unselected picture's subject never counts.
        for (int row = 0; row < 4; ++row) {
            // Row 3 is unselected and gets a subject in every case. In 'off, no subjects' it is
            // the only picture with one, so counting it would bring up a question where none is
            // expected.
            if (row < withSubject || row == 3)
                pictures.edit(row, [](PictureRow& r) { r.subject = QStringLiteral("Cars"); });
        }
        // Clearing after the setup makes the count below refer to the check alone.
        pictures.prompts.clearRecord();
        pictures.prompts.queueAnswer(c.answer);
        const SubjectAssignment assignment(pictures.rows, pictures.subjects, pictures.prompts);
        const SubjectCheckSettings settings{.usePSM = c.storage.usePSM,
                                            .onlySubject = c.storage.onlySubject,
                                            .dateLevels = 2,
                                            .subjectPosition = c.storage.subjectPosition,
                                            .subjectOptional = c.optional,
                                            .subjectWarning = c.warn};
        // True means the user's action has to stop.
        EXPECT_EQ(CheckOnPSMConflict(assignment, settings, pictures.prompts), c.stop);
        const auto& asked = pictures.prompts.questions();
        if (c.question.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty());
            continue;
        }
        // This assertion leaves the test when it fails, so asked[0] is not read from an empty
        // list; the remaining cases are then not run.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].kind, c.kind);
        EXPECT_EQ(asked[0].text, c.question);
        EXPECT_EQ(asked[0].buttons, c.buttons);
    }
}
