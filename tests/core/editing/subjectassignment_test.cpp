#include "core/editing/freetexteditor.h"
#include "core/editing/subjectassignment.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using test::FakePrompts;
using test::PictureSession;

namespace {

using Texts = QList<QString>;

// A session of pictures with the subjects "Boats" (0), "Cars" (1), "R&D" (2) and a removed
// "Apples" (3), and the assignment over it.
struct SubjectSession {
    // The subjects are added in this order so that they get the numbers 0 to 3. Removing the last
    // one leaves the other numbers as they are.
    explicit SubjectSession(int count = 3)
        : pictures(PictureSession::numbered(count)) {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        for (const char* subject : {"Boats", "Cars", "R&D", "Apples"})
            EXPECT_GE(pictures.subjects.AddOrActivateSubject(QString::fromUtf8(subject), -1), 0);
        EXPECT_TRUE(pictures.subjects.DelSubject(3));
    }

    // Gives the rows their marks ('S' selected, 'D' selected and marked for deletion, '-' none)
    // and subjects (by text, empty for none).
    void setRows(const QString& marks, const Texts& subjects) {
        // Only as many rows are set as there are marks. A missing subject reads as empty, so a
        // case may pass {} for rows without subjects.
        for (int row = 0; row < marks.size(); ++row) {
            const QString subject = subjects.value(row);
            const qint32 number = SubjectNumberOf(pictures.subjects, subject);
            const QChar mark = marks.at(row);
            pictures.edit(row, [&](PictureRow& r) {
                // 'D' sets both the selection and the deletion flag: such a row is selected but is
                // not a picture to rename.
                r.selection = mark == u'-' ? SelectionMark::None : SelectionMark::Selected;
                r.markedForDeletion = mark == u'D';
                r.subject = subject;
                r.subjectNumber = number;
            });
        }
        // Drops whatever the setup recorded, so that the tests can count the questions of the
        // tested call alone.
        pictures.prompts.clearRecord();
    }
    Texts subjects() const {
        Texts texts;
        for (const PictureRow& row : pictures.list().rows())
            texts.append(row.subject);
        return texts;
    }
    QList<qint32> numbers() const {
        QList<qint32> numbers;
        for (const PictureRow& row : pictures.list().rows())
            numbers.append(row.subjectNumber);
        return numbers;
    }
    // The subject numbers as the title file holds them.
    QList<qint32> storedNumbers() const {
        const QByteArray bytes = test::readBytes(pictures.rows.titleFile().path());
        QList<qint32> numbers;
        // Steps through whole records only; a shorter remainder at the end is not decoded.
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize)
            numbers.append(SGTitleRec::decode(bytes.mid(at, SGTitleRec::kSize)).STSubjIndex);
        return numbers;
    }
    const QList<FakePrompts::Question>& questions() const { return pictures.prompts.questions(); }

    PictureSession pictures;
    // Declared after the pictures because it is built from their rows, subjects and prompts.
    SubjectAssignment assignment{pictures.rows, pictures.subjects, pictures.prompts};
};

} // namespace

TEST(SubjectLists, ActiveSubjectsInOrderWithTheEmptyItemWhenOptional) {
    SubjectSession s;
    EXPECT_EQ(SubjectItems(s.pictures.subjects, false), QStringList({"Boats", "Cars", "R&D"}));
    EXPECT_EQ(SubjectItems(s.pictures.subjects, true), QStringList({"", "Boats", "Cars", "R&D"}));
    // The same subject whatever its case; no number for the empty item, a removed subject or
    // an unknown text.
    const std::pair<const char*, qint32> cases[] = {{"Cars", 1},   {"cars", 1},  {"CARS", 1},
                                                    {"r&d", 2},    {"", -1},     {"Apples", -1},
                                                    {"Cars ", -1}, {"Bikes", -1}};
    // An exact match apart from case: "CARS" finds number 1, while "Cars " with a trailing blank
    // finds nothing.
    for (const auto& [subject, number] : cases)
        EXPECT_EQ(SubjectNumberOf(s.pictures.subjects, QString::fromUtf8(subject)), number)
            << subject;
    // The hint shows the ampersand once, unlike the questions asked by AssignSubject, which double
    // it.
    EXPECT_EQ(AssignSubjectHint(QStringLiteral("R&D")),
              QString("Assign subject 'R&D' to all selected pictures"));
}

TEST(SubjectAssignment, CountsPicturesToRenameAndOtherSubjects) {
    SubjectSession s(5);
    s.setRows(QStringLiteral("SSD-S"), {"Cars", "", "Boats", "Boats", "Boats"});
    // Rows 0, 1 and 4 count; row 2 is marked for deletion and row 3 is not selected.
    EXPECT_EQ(s.assignment.CheckForPicturesToRename(), 3);
    // Selected rows with a subject count, also one marked for deletion; exact comparison.
    EXPECT_EQ(s.assignment.SelectedWithSubjectFound({}), 3);
    // Given a subject, only rows with a different one count. Rows 2 and 4 have "Boats", which
    // leaves row 0 with "Cars".
    EXPECT_EQ(s.assignment.SelectedWithSubjectFound(QStringLiteral("Boats")), 1);
    EXPECT_EQ(s.assignment.SelectedWithSubjectFound(QStringLiteral("boats")), 3);
}

TEST(SubjectAssignment, AsksAndAssignsToTheSelectedPicturesToRename) {
    struct Case {
        const char* name;
        QString marks;
        Texts before;
        QString subject;
        PromptButton answer;
        QString question;
        PromptButtons buttons;
        Texts after;
    };
    const PromptButtons yesCancel = PromptButton::Yes | PromptButton::Cancel;
    const PromptButtons yesNoCancel = yesCancel | PromptButton::No;
    const Case cases[] = {
        {"no other subject",
         "SS-",
         {"", "Cars", ""},
         "Cars",
         PromptButton::Yes,
         "Assign subject 'Cars' to all pictures to rename?",
         yesCancel,
         {"Cars", "Cars", ""}},
        {"cancelled",
         "SS-",
         {"", "", ""},
         "Cars",
         PromptButton::Cancel,
         "Assign subject 'Cars' to all pictures to rename?",
         yesCancel,
         {"", "", ""}},
        {"ampersand shown",
         "S--",
         {},
         "R&D",
         PromptButton::Yes,
         "Assign subject 'R&D' to all pictures to rename?",
         yesCancel,
         {"R&D", "", ""}},
        {"only picture has another subject",
         "S-D",
         {"Boats", "", ""},
         "R&D",
         PromptButton::Yes,
         "You are about to assign subject 'R&D' to all pictures to rename.\r\n\r\nThe only "
         "picture to rename, already has been assigned a different subject. \r\nDo you want to "
         "overwrite this subject by subject 'R&D'?",
         yesNoCancel,
         {"R&D", "", ""}},
        {"keep the other subjects",
         "SSS",
         {"Boats", "", "Cars"},
         "Cars",
         PromptButton::No,
         "You are about to assign subject 'Cars' to all pictures to rename.\r\n\r\nFrom the 3 "
         "pictures to rename, 1 already have been assigned a different subject. \r\nDo you want "
         "to overwrite these subjects by subject 'Cars'?",
         yesNoCancel,
         {"Boats", "Cars", "Cars"}},
        {"overwrite the other subjects",
         "SSS",
         {"Boats", "", "Cars"},
         "Cars",
         PromptButton::Yes,
         "You are about to assign subject 'Cars' to all pictures to rename.\r\n\r\nFrom the 3 "
         "pictures to rename, 1 already have been assigned a different subject. \r\nDo you want "
         "to overwrite these subjects by subject 'Cars'?",
         yesNoCancel,
         {"Cars", "Cars", "Cars"}},
        {"no subject for all",
         "SS-",
         {"", "", "Cars"},
         "",
         PromptButton::Yes,
         "Assign 'No subject' to all pictures to rename?",
         yesCancel,
         {"", "", "Cars"}},
        {"no subject over one",
         "S-S",
         {"Cars", "", "Boats"},
         "",
         PromptButton::Yes,
         "You are about to assign 'No subject' to all pictures to rename.\r\n\r\nFrom the 2 "
         "pictures to rename, 2 already have been assigned a subject. \r\nDo you want to "
         "overwrite these subjects by 'No subject'",
         yesNoCancel,
         {"", "", ""}},
        {"no subject over the only picture",
         "SD-",
         {"Cars", "", ""},
         "",
         PromptButton::Cancel,
         "You are about to assign 'No subject' to all pictures to rename.\r\n\r\nThe only "
         "picture to rename, already has been assigned a subject. \r\nDo you want to overwrite "
         "this subject by 'No subject'",
         yesNoCancel,
         {"Cars", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubjectSession s;
        s.setRows(c.marks, c.before);
        s.pictures.prompts.queueAnswer(c.answer);
        EXPECT_EQ(s.assignment.AssignSubject(c.subject, true), c.answer != PromptButton::Cancel);
        ASSERT_EQ(s.questions().size(), 1);
        EXPECT_EQ(s.questions()[0].kind, PromptKind::Confirmation);
        EXPECT_EQ(s.questions()[0].text, c.question);
        EXPECT_EQ(s.questions()[0].buttons, c.buttons);
        EXPECT_EQ(s.subjects(), c.after);
        QList<qint32> numbers;
        for (const QString& subject : c.after)
            numbers.append(SubjectNumberOf(s.pictures.subjects, subject));
        EXPECT_EQ(s.numbers(), numbers);
        EXPECT_EQ(s.storedNumbers(), numbers);
    }
}

TEST(SubjectAssignment, NothingIsAssignedWhenAllSelectedPicturesAreMarkedForDeletion) {
    SubjectSession s;
    s.setRows(QStringLiteral("DD-"), {"", "Boats", ""});
    // No answer is queued, since this message only informs and offers no choice. The subject of
    // the second row must survive.
    EXPECT_FALSE(s.assignment.AssignSubject(QStringLiteral("Cars"), false));
    ASSERT_EQ(s.questions().size(), 1);
    EXPECT_EQ(s.questions()[0].kind, PromptKind::Information);
    EXPECT_EQ(s.questions()[0].text,
              QString("All selected pictures are marked for deletion, can not assign Subject"));
    EXPECT_EQ(s.subjects(), Texts({"", "Boats", ""}));
}

// Erasing reaches further than assigning: once the user agrees, selected pictures marked for
// deletion are cleared as well.
TEST(SubjectAssignment, ErasingClearsEverySelectedPictureAfterTheUserAgrees) {
    SubjectSession s(4);
    s.setRows(QStringLiteral("SD-S"), {"Cars", "Boats", "Cars", ""});
    s.pictures.prompts.queueAnswer(PromptButton::Cancel);
    EXPECT_FALSE(s.assignment.EraseSubjects());
    EXPECT_EQ(s.subjects(), Texts({"Cars", "Boats", "Cars", ""}));

    s.pictures.prompts.queueAnswer(PromptButton::Yes);
    EXPECT_TRUE(s.assignment.EraseSubjects());
    // Also the picture marked for deletion loses its subject; the unselected one keeps it.
    EXPECT_EQ(s.subjects(), Texts({"", "", "Cars", ""}));
    EXPECT_EQ(s.storedNumbers(), QList<qint32>({-1, -1, 1, -1}));
    // The record is not cleared between the two calls, so it holds the cancelled question first
    // and the accepted one second.
    ASSERT_EQ(s.questions().size(), 2);
    EXPECT_EQ(s.questions()[1].text, QString("Erase subject of all pictures to rename?"));
    EXPECT_EQ(s.questions()[1].buttons, PromptButton::Yes | PromptButton::Cancel);
}

TEST(SubjectAssignment, ErasingRefusesWithNothingToErase) {
    struct Case {
        QString marks;
        Texts subjects;
        PromptKind kind;
        QString message;
    };
    // In the first case a selected picture does have a subject, but with no picture to rename the
    // call is refused before anything is erased. In the second case the only subject belongs to an
    // unselected row, which does not count. The two refusals differ in kind: information and
    // error.
    const Case cases[] = {
        {"DD-",
         {"Cars", "", "Cars"},
         PromptKind::Information,
         "All selected pictures are marked for deletion, nothing to erase"},
        {"SS-",
         {"", "", "Cars"},
         PromptKind::Error,
         "None of the pictures to rename have a subject assigned to it, nothing to erase"},
    };
    for (const Case& c : cases) {
        SubjectSession s;
        s.setRows(c.marks, c.subjects);
        EXPECT_FALSE(s.assignment.EraseSubjects());
        ASSERT_EQ(s.questions().size(), 1);
        EXPECT_EQ(s.questions()[0].kind, c.kind);
        EXPECT_EQ(s.questions()[0].text, c.message);
        EXPECT_EQ(s.subjects(), c.subjects);
    }
}

TEST(SubjectAssignment, RowsShowTheSubjectsAsTheyAreAfterAnEdit) {
    SubjectSession s;
    s.setRows(QStringLiteral("S--"), {"Cars", "", "Boats"});
    // Renaming a subject keeps its number. The rows carry their own copy of the text, which
    // RefreshSubjectTexts brings up to date from that number, for selected and unselected rows
    // alike.
    ASSERT_TRUE(s.pictures.subjects.EditSubject(1, QStringLiteral("Classic cars")));
    s.assignment.RefreshSubjectTexts();
    EXPECT_EQ(s.subjects(), Texts({"Classic cars", "", "Boats"}));
    EXPECT_EQ(s.numbers(), QList<qint32>({1, -1, 0}));
}

// The subject of one picture in Stage 2: opened with its own or the previous picture's subject,
// and stored from the box on confirmation.
TEST(SubjectAssignment, OnePictureInStageTwo) {
    SubjectSession s(4);
    s.setRows(QStringLiteral("SSSS"), {"Boats", "", "Cars", ""});
    // Row 0 gets a free text and has a subject, which makes it the previous picture that row 1
    // takes its proposal from.
    s.pictures.setFreeText(0, QStringLiteral("harbour"));
    FreeTextEditor editor(s.pictures.selection, s.pictures.prompts, {});
    ASSERT_TRUE(editor.startOne(1));
    // No free text and no subject: the previous picture's subject.
    EXPECT_EQ(editor.FillEditArea(false).subject, QString("Boats"));
    // Builds what the edit box would hand over on confirmation. The free text is the same each
    // time, so the outcomes differ only by subject, by whether one is required, and by the state
    // of the picture.
    const auto box = [&s](const char* subject, bool optional) {
        const QString text = QString::fromUtf8(subject);
        return ConfirmInput{.text = QStringLiteral("quay"),
                            .subjectShown = true,
                            .subjectRequired = !optional,
                            .subject = text,
                            .subjectNumber = SubjectNumberOf(s.pictures.subjects, text)};
    };
    // The box was opened with "Boats" as a proposal but is confirmed empty; what is stored is the
    // content of the box, not the proposal.
    EXPECT_EQ(editor.ConfirmAndAdvance(box("", true)), ConfirmResult::Ended);
    EXPECT_EQ(s.subjects()[1], QString());
    EXPECT_EQ(s.numbers()[1], -1);

    // A subject of its own stays.
    ASSERT_TRUE(editor.startOne(2));
    EXPECT_EQ(editor.FillEditArea(false).subject, QString("Cars"));
    // A required subject that is missing stops the confirmation without changing the row. Editing
    // stays open, so the next confirmation works without another startOne.
    EXPECT_EQ(editor.ConfirmAndAdvance(box("", false)), ConfirmResult::SubjectMissing);
    EXPECT_EQ(s.subjects()[2], QString("Cars"));
    EXPECT_EQ(editor.ConfirmAndAdvance(box("R&D", false)), ConfirmResult::Ended);
    EXPECT_EQ(s.subjects()[2], QString("R&D"));
    EXPECT_EQ(s.storedNumbers()[2], 2);

    // Marked for deletion: no subject is needed and none is kept.
    ASSERT_TRUE(editor.startOne(0));
    editor.toggleMark();
    // The same input that was refused for row 2 is accepted here, because the mark lifts the need
    // for a subject. The "Boats" that row 0 had is removed from the list and from the file.
    EXPECT_EQ(editor.ConfirmAndAdvance(box("", false)), ConfirmResult::Ended);
    EXPECT_EQ(s.subjects()[0], QString());
    EXPECT_EQ(s.storedNumbers()[0], -1);
}
