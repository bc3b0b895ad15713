/*
 * Exercises adding, renaming, removing and taking over subjects on a session of three pictures
 * with a subject file on disk and fake prompts. A test seeds subjects, queues or defaults the
 * answers, makes the call, and then compares the return value, the recorded questions, the listed
 * subjects and the numbers on the pictures. Subject numbers follow the order of adding from 0, and
 * a deleted subject keeps its number, so later ones do not shift. Failure tests must seed first
 * and break the file afterwards, since seeding needs a writable file.
 */
#include "core/editing/subjectmaintenance.h"
#include "core/editing/subjectrows.h"
#include "core/shell/language.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QFile>

using namespace tessaro;

namespace {

using Question = test::FakePrompts::Question;

class SubjectMaintenanceTest : public ::testing::Test {
protected:
    // Returns the texts in the order of lines(), which the tests expect sorted by text and without
    // deleted subjects.
    QStringList listed() const {
        QStringList texts;
        for (const SubjectLine& line : maintenance.lines())
            texts.append(line.text);
        return texts;
    }
    // A number of -1 means the picture has no subject. Numbers and texts are compared separately
    // because a rename changes the text only.
    QList<qint32> rowNumbers() const {
        QList<qint32> numbers;
        for (const PictureRow& row : session.list().rows())
            numbers.append(row.subjectNumber);
        return numbers;
    }
    QStringList rowSubjects() const {
        QStringList texts;
        for (const PictureRow& row : session.list().rows())
            texts.append(row.subject);
        return texts;
    }
    // Gives the texts only, with errors and closing messages among them; kind and buttons have to
    // be read through prompts().
    QStringList asked() const {
        QStringList texts;
        for (const Question& q : prompts().questions())
            texts.append(q.text);
        return texts;
    }
    // The cast lets the const helper asked() and the tests that queue answers share one accessor.
    // The session member itself is not const, so changing it through the result is defined.
    test::FakePrompts& prompts() const { return const_cast<test::FakePrompts&>(session.prompts); }
    // Makes every later write of the subject file fail.
    void breakSubjectFile() {
        // Removal fails when there is no file, so the subject file must already exist. A failing
        // assertion here returns from this helper only, not from the calling test.
        ASSERT_TRUE(QFile::remove(session.subjects.path()));
        // A directory in the file's place cannot be opened for writing as a file.
        ASSERT_TRUE(QDir().mkpath(session.subjects.path()));
    }

    // Must stay declared before maintenance: members are initialised in declaration order, and
    // maintenance is constructed from parts of this session.
    test::PictureSession session{test::PictureSession::numbered(3)};
    SubjectMaintenance maintenance{session.subjects, session.rows, session.prompts};
};

} // namespace

TEST_F(SubjectMaintenanceTest, AddRefusesWhatCannotBeASubjectOrIsListedIgnoringCase) {
    session.addSubjects({"cars"});
    // The semicolon separates levels, so in 'Holiday;..' it is the second level that is refused.
    // The listed subject is 'cars', so both spellings below differ from it in case.
    const struct {
        QString subject;
        QString message;
    } refusals[] = {
        {"", "Subject can not be space!"},
        {"Holiday;..", "A subject level can not be '.' or '..'!"},
        {"Cars", "Subject is already listed!"},
        {"CARS", "Subject is already listed!"},
    };
    for (const auto& r : refusals) {
        // Without clearing, the second refusal would find two questions and the checks on index 0
        // would see the first message again.
        prompts().clearRecord();
        EXPECT_EQ(maintenance.Add(r.subject), -1) << r.subject.toStdString();
        ASSERT_EQ(prompts().questions().size(), 1);
        EXPECT_EQ(prompts().questions()[0].kind, PromptKind::Error);
        EXPECT_EQ(prompts().questions()[0].text, r.message);
    }
    EXPECT_EQ(session.subjects.count(), 1);
    EXPECT_FALSE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, AddAlwaysAppendsAndLeavesADeletedNamesakeDeleted) {
    const QList<qint32> numbers = session.addSubjects({"Trains", "boats"});
    ASSERT_TRUE(session.subjects.DelSubject(numbers[1]));
    // 'Trains' is 0 and the deleted 'boats' is 1, so the new subject gets 2 instead of reviving
    // number 1.
    EXPECT_EQ(maintenance.Add("Boats"), 2);
    EXPECT_TRUE(session.subjects.subject(1).SJDel);
    EXPECT_EQ(listed(), QStringList({"Boats", "Trains"}));
    // The line shown first carries number 2: a position in the list is not a subject number.
    EXPECT_EQ(maintenance.lines()[0], (SubjectLine{2, "Boats"}));
    EXPECT_TRUE(prompts().questions().isEmpty());
    EXPECT_TRUE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, AFailedAddIsReportedAndChangesNothing) {
    session.addSubjects({"Trains"});
    // Comes after the seeding, so 'Trains' is listed and only the add under test meets the broken
    // file.
    breakSubjectFile();
    EXPECT_EQ(maintenance.Add("Boats"), -1);
    EXPECT_EQ(asked(), QStringList({"Subject could not be added!"}));
    EXPECT_EQ(listed(), QStringList({"Trains"}));
    EXPECT_FALSE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, RenamingMayTakeADeletedTextOrItsOwnInAnotherCase) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats", "Planes"});
    ASSERT_TRUE(session.subjects.DelSubject(numbers[2]));
    // Refused because 'Boats' is still listed and case is ignored, whereas the deleted 'Planes' no
    // longer blocks its text further down.
    EXPECT_FALSE(maintenance.Rename(numbers[0], "BOATS"));
    EXPECT_EQ(asked(), QStringList({"Subject is already listed!"}));
    EXPECT_FALSE(maintenance.Rename(numbers[0], ""));
    EXPECT_FALSE(maintenance.changed());
    prompts().clearRecord();
    EXPECT_TRUE(maintenance.Rename(numbers[0], "Planes"));
    EXPECT_TRUE(maintenance.Rename(numbers[1], "BOATS"));
    EXPECT_TRUE(prompts().questions().isEmpty());
    EXPECT_EQ(listed(), QStringList({"BOATS", "Planes"}));
    // Subject 0 now has the same text as the deleted subject 2, and that one must stay deleted.
    EXPECT_TRUE(session.subjects.subject(numbers[2]).SJDel);
    EXPECT_TRUE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, ARenamedSubjectShowsItsNewTextOnThePicturesKeepingItsNumber) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats"});
    session.assignSubject(0, numbers[0]);
    session.assignSubject(2, numbers[0]);
    session.assignSubject(1, numbers[1]);
    QList<std::pair<int, int>> changed;
    // Connected after the assignments, so that only the rename's signals are recorded.
    QObject::connect(&session.rows, &SessionRows::rowsChanged, [&changed](int first, int last) {
        changed.append({first, last});
    });
    ASSERT_TRUE(maintenance.Rename(numbers[0], "My cars;Bentleys"));
    EXPECT_EQ(rowSubjects(), QStringList({"My cars;Bentleys", "Boats", "My cars;Bentleys"}));
    EXPECT_EQ(rowNumbers(), QList<qint32>({0, 1, 0}));
    EXPECT_EQ(session.storedSubjectNumbers(), QList<qint32>({0, 1, 0}));
    // Rows 0 and 2 change, and the single range 0 to 2 also spans row 1, which keeps 'Boats'.
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{0, 2}})); // one announcement for the batch
}

TEST_F(SubjectMaintenanceTest, RemovingAsksWhetherTheSubjectIsInUseAndClearsItsPictures) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats"});
    session.assignSubject(0, numbers[0]);
    session.assignSubject(1, numbers[1]);
    session.assignSubject(2, numbers[0]);
    EXPECT_TRUE(SubjectInUse(session.rows, numbers[0]));

    // The first round cancels, and the list must still hold both subjects before the second round
    // answers Yes.
    prompts().queueAnswer(PromptButton::Cancel);
    EXPECT_FALSE(maintenance.Remove(numbers[0]));
    ASSERT_EQ(prompts().questions().size(), 1);
    EXPECT_EQ(prompts().questions()[0].kind, PromptKind::Confirmation);
    EXPECT_EQ(prompts().questions()[0].buttons, PromptButton::Yes | PromptButton::Cancel);
    EXPECT_EQ(prompts().questions()[0].text, "Subject 'Cars' is in use in the current session!\n"
                                             "Are you sure you want to remove it?");
    EXPECT_EQ(listed(), QStringList({"Boats", "Cars"}));

    prompts().queueAnswer(PromptButton::Yes);
    EXPECT_TRUE(maintenance.Remove(numbers[0]));
    EXPECT_EQ(listed(), QStringList({"Boats"}));
    // 'Boats' keeps number 1 after subject 0 is gone; renumbering would make the picture point to
    // the wrong subject.
    EXPECT_EQ(rowNumbers(), QList<qint32>({-1, 1, -1}));
    EXPECT_EQ(rowSubjects(), QStringList({"", "Boats", ""}));
    EXPECT_EQ(session.storedSubjectNumbers(), QList<qint32>({-1, 1, -1}));
    EXPECT_FALSE(SubjectInUse(session.rows, numbers[0]));
    EXPECT_TRUE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, ASubjectNotInUseIsRemovedAfterThePlainQuestion) {
    const QList<qint32> numbers = session.addSubjects({"Cars", "Boats"});
    // Only 'Boats' is on a picture, so removing 'Cars' brings the short question without the
    // in-use text.
    session.assignSubject(0, numbers[1]);
    prompts().queueAnswer(PromptButton::Yes);
    EXPECT_TRUE(maintenance.Remove(numbers[0]));
    EXPECT_EQ(asked(), QStringList({"Remove subject 'Cars'?"}));
    EXPECT_TRUE(session.subjects.subject(numbers[0]).SJDel);
    EXPECT_EQ(session.storedSubjectNumbers(), QList<qint32>({1, -1, -1}));
}

TEST_F(SubjectMaintenanceTest, AFailedRemovalLeavesTheSubjectOnItsPictures) {
    const QList<qint32> numbers = session.addSubjects({"Cars"});
    session.assignSubject(1, numbers[0]);
    breakSubjectFile();
    // Yes is queued so that the refusal comes from the failed write and not from the answer.
    prompts().queueAnswer(PromptButton::Yes);
    EXPECT_FALSE(maintenance.Remove(numbers[0]));
    EXPECT_EQ(asked().last(), "Subject could not be deleted!");
    // The picture still has subject 0: pictures may lose a subject only if its deletion succeeded.
    EXPECT_EQ(rowNumbers(), QList<qint32>({-1, 0, -1}));
    EXPECT_EQ(listed(), QStringList({"Cars"}));
    EXPECT_FALSE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, AFoundSubjectIsTakenOnlyWhenNotListed) {
    session.addSubjects({"Party"});
    // The whole text is compared, so 'Party' as a lower level of 'Pics;Party' does not count as
    // listed.
    EXPECT_TRUE(maintenance.MayTake("Pics;Party"));
    EXPECT_TRUE(prompts().questions().isEmpty());
    EXPECT_FALSE(maintenance.MayTake("PARTY"));
    EXPECT_EQ(asked(), QStringList({"Subject is already listed!"}));
}

TEST_F(SubjectMaintenanceTest, FoundSubjectsAreOfferedOneByOneUntilCancel) {
    session.addSubjects({"Holiday"});
    for (PromptButton answer :
         {PromptButton::Yes, PromptButton::No, PromptButton::Yes, PromptButton::Cancel})
        prompts().queueAnswer(answer);
    // 'holiday' is passed over without a question because it is listed apart from case. 'Alps'
    // gets Yes, 'Cars' No, 'Holiday;Spain' Yes and 'Boats' Cancel, so 'Sea' is never offered. The
    // two accepted before the cancel stay added and make up the result.
    EXPECT_EQ(maintenance.AddFound({"holiday", "Alps", "Cars", "Holiday;Spain", "Boats", "Sea"}),
              2);
    EXPECT_EQ(asked(), QStringList({"Add subject 'Alps'?", "Add subject 'Cars'?",
                                    "Add subject 'Holiday;Spain'?", "Add subject 'Boats'?",
                                    "Number of subjects added: 2"}));
    EXPECT_EQ(prompts().questions()[0].buttons,
              PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    EXPECT_EQ(prompts().questions().last().kind, PromptKind::Information);
    EXPECT_EQ(listed(), QStringList({"Alps", "Holiday", "Holiday;Spain"}));
    EXPECT_TRUE(maintenance.changed());
}

TEST_F(SubjectMaintenanceTest, NothingAddedAndFailuresAreReported) {
    prompts().setDefaultAnswer(PromptButton::No);
    EXPECT_EQ(maintenance.AddFound({"Alps"}), 0);
    ASSERT_EQ(prompts().questions().size(), 2);
    EXPECT_EQ(prompts().questions()[1].kind, PromptKind::Error);
    EXPECT_EQ(prompts().questions()[1].text, "No subjects added");
    EXPECT_FALSE(maintenance.changed());

    prompts().clearRecord();
    prompts().setDefaultAnswer(PromptButton::Yes);
    breakSubjectFile();
    EXPECT_EQ(maintenance.AddFound({"Alps", "Cars"}), 0);
    // The first two texts are the questions for 'Alps' and 'Cars'; what follows is the closing
    // report, with the failures counted separately.
    EXPECT_EQ(asked().mid(2),
              QStringList({"No subjects added", "Number of subjects that could not be added: 2"}));
    EXPECT_EQ(prompts().questions().last().kind, PromptKind::Error);
}

TEST_F(SubjectMaintenanceTest, TheDutchQuestionsAreBuiltAroundTheSubject) {
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    session.addSubjects({"Auto's"});
    prompts().setDefaultAnswer(PromptButton::No);
    maintenance.AddFound({"Strand"});
    // Queued only now, because the 'Strand' question would otherwise have used it up.
    prompts().queueAnswer(PromptButton::Cancel);
    maintenance.Remove(0);
    // The language is shared state, so it is put back before the checks and later tests run in
    // English whatever their outcome.
    setCurrentLanguage(Language::english());
    EXPECT_EQ(asked(), QStringList({"Onderwerp 'Strand' toevoegen?", "Geen onderwerpen toegevoegd",
                                    "Verwijder onderwerp 'Auto's'?"}));
    // The Dutch message comes as information, while its English counterpart above is expected as
    // an error.
    EXPECT_EQ(prompts().questions()[1].kind, PromptKind::Information);
}
