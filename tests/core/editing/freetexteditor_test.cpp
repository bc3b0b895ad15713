#include "core/editing/freetexteditor.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessaro;
using test::PictureSession;

namespace {

const QString kMark = QStringLiteral("[Marked for deletion]");

// A session of five pictures, rows 0, 2 and 3 selected, and an editor over it that records what
// it hands on to be learned.
struct EditSession {
    EditSession() { pictures.setMarks(QStringLiteral("S-SS-")); }

    // Builds the editor on first use, so a test can change the pictures or their marks beforehand.
    // The learn hook captures this, so an EditSession must stay at one address once the editor
    // exists.
    FreeTextEditor& editor() {
        if (!m_editor)
            m_editor = std::make_unique<FreeTextEditor>(
                pictures.selection, pictures.prompts,
                FreeTextEditor::Hooks{.learn = [this](const QString& t) { learned.append(t); },
                                      .affixesChanging = {},
                                      .affixesConfirmed = {}});
        return *m_editor;
    }
    ConfirmResult confirm(const QString& text, const QString& prefix = {}) {
        return editor().ConfirmAndAdvance({.text = text, .prefix = prefix});
    }
    const PictureRow& row(int r) const { return pictures.list().row(r); }
    // The row the title file marks as being edited, and how; (-1, None) for none.
    std::pair<int, EditMode> stored() const {
        const QByteArray bytes = test::readBytes(pictures.rows.titleFile().path());
        std::pair<int, EditMode> found{-1, EditMode::None};
        // A tail shorter than a record fails the bound and is not decoded, and an empty file gives
        // (-1, None). If several records carried STStage2, the last one would win.
        for (int row = 0; (row + 1) * SGTitleRec::kSize <= bytes.size(); ++row) {
            const SGTitleRec rec = SGTitleRec::decode(
                QByteArrayView(bytes).sliced(row * SGTitleRec::kSize, SGTitleRec::kSize));
            if (rec.STStage2)
                found = {row, rec.STEditAll ? EditMode::All : EditMode::Single};
        }
        return found;
    }

    // Declared before m_editor because members are destroyed in reverse order: the editor goes
    // first, while the session and the list its hook appends to still exist.
    PictureSession pictures{PictureSession::numbered(5)};
    QStringList learned;

private:
    std::unique_ptr<FreeTextEditor> m_editor;
};

} // namespace

TEST(FreeTextEditor, EditAllWalksTheSelectedPicturesAndWritesThrough) {
    EditSession s;
    const auto area = s.editor().startAll();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->row, 0);
    EXPECT_EQ(s.editor().progress(), 1);
    EXPECT_EQ(s.editor().progressMaximum(), 3);
    EXPECT_EQ(s.stored(), std::make_pair(0, EditMode::All));

    // The trailing blanks are dropped before storing. Row 1 is skipped because it is not selected,
    // so progress 2 of 3 means row 2.
    EXPECT_EQ(s.confirm(QStringLiteral("beach at dusk  ")), ConfirmResult::Advanced);
    EXPECT_EQ(s.row(0).freeText, QString("beach at dusk"));
    EXPECT_EQ(s.editor().editRow(), 2);
    EXPECT_EQ(s.editor().progress(), 2);
    EXPECT_EQ(s.stored(), std::make_pair(2, EditMode::All));

    EXPECT_EQ(s.confirm(QStringLiteral("dunes")), ConfirmResult::Advanced);
    // Goes from row 3 back to row 2, whose stored text is "dunes". The walk then needs two more
    // confirmations, for rows 2 and 3, before it ends.
    ASSERT_TRUE(s.editor().GoBack());
    EXPECT_EQ(s.editor().editRow(), 2);
    EXPECT_EQ(s.editor().progress(), 2);
    // Confirming a text equal to the stored one teaches nothing new.
    EXPECT_EQ(s.confirm(QStringLiteral("dunes")), ConfirmResult::Advanced);
    EXPECT_EQ(s.confirm(QStringLiteral("harbour")), ConfirmResult::Ended);
    EXPECT_FALSE(s.editor().editing());
    EXPECT_EQ(s.learned, QStringList({"beach at dusk", "dunes", "harbour"}));
    EXPECT_EQ(s.stored(), std::make_pair(-1, EditMode::None));
}

TEST(FreeTextEditor, EditOneEndsOnConfirmationAndAResumedSessionStartsWhereItStopped) {
    EditSession s;
    ASSERT_TRUE(s.editor().startOne(3));
    EXPECT_EQ(s.editor().mode(), EditMode::Single);
    // Row 3 is the third selected picture after 0 and 2, so progress counts within the selection
    // even for a single edit.
    EXPECT_EQ(s.editor().progress(), 3);
    EXPECT_EQ(s.stored(), std::make_pair(3, EditMode::Single));
    EXPECT_EQ(s.confirm(QStringLiteral("harbour")), ConfirmResult::Ended);

    ASSERT_TRUE(s.editor().startAll());
    EXPECT_EQ(s.confirm(QStringLiteral("beach")), ConfirmResult::Advanced);
    // Closed mid-edit: the next session hands over row 2.
    SessionRows reopened(s.pictures.folder, s.pictures.subjects, s.pictures.prompts);
    // No editor state is handed over to the second session, so the row and the mode found below
    // have to come from what was stored in the folder.
    reopened.setResumed(true);
    ASSERT_TRUE(reopened.fill(false));
    PictureSelection selection(reopened, s.pictures.prompts);
    FreeTextEditor resumed(selection, s.pictures.prompts, {});
    EXPECT_EQ(resumed.resumeRow(), 2);
    EXPECT_EQ(resumed.resumeMode(), EditMode::All);
    const auto area = resumed.startAll();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->row, 2);
    EXPECT_EQ(resumed.progress(), 2);
    // startAll() uses up the resume row, and stop() then clears the mark, so the file no longer
    // names a row to resume.
    EXPECT_EQ(resumed.resumeRow(), -1);
    resumed.stop();
    EXPECT_EQ(s.stored(), std::make_pair(-1, EditMode::None));
}

TEST(FreeTextEditor, PreviousFreeTextAndItsRefusals) {
    EditSession s;
    ASSERT_TRUE(s.editor().startAll());
    EXPECT_FALSE(s.editor().GetPreviousFreeText(true).found);
    // Confirming an empty text is allowed and advances. Row 0 is then the previous picture but has
    // no free text, which gives the second refusal instead of the first.
    ASSERT_EQ(s.confirm({}), ConfirmResult::Advanced);
    EXPECT_FALSE(s.editor().GetPreviousFreeText(true).found);
    s.pictures.edit(0, [](PictureRow& r) {
        r.freeText = QStringLiteral("beach");
        // Sixty characters are more than GetPreviousFreeText() hands back for a prefix, so the
        // result is cut to 50.
        r.prefix = QString(60, u'p');
        r.suffix = QStringLiteral("2026");
    });
    const PreviousFreeText previous = s.editor().GetPreviousFreeText(true);
    EXPECT_TRUE(previous.found);
    EXPECT_EQ(previous.freeText, QString("beach"));
    EXPECT_EQ(previous.prefix, QString(50, u'p'));
    EXPECT_EQ(previous.suffix, QString("2026"));

    const auto& asked = s.pictures.prompts.questions();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, QString("No previous selected title found"));
    EXPECT_EQ(asked[1].text, QString("Previous selected title does not have free text"));
    EXPECT_EQ(asked[1].kind, PromptKind::Error);

    // A picture without free text of its own takes the affixes of the previous one.
    const EditArea area = s.editor().FillEditArea(false);
    EXPECT_EQ(area.text, QString());
    EXPECT_EQ(area.suffix, QString("2026"));
}

TEST(FreeTextEditor, GoingBackFromTheFirstPictureIsRefused) {
    // The mode changes the wording alone: row, colour, duration and sound are the same for both. A
    // new session for each pass keeps the status and sound counts at 1.
    for (const bool correcting : {false, true}) {
        EditSession s;
        s.editor().setCorrectionMode(correcting);
        ASSERT_TRUE(s.editor().startAll());
        EXPECT_FALSE(s.editor().GoBack());
        const auto& statuses = s.pictures.prompts.statuses();
        ASSERT_EQ(statuses.size(), 1);
        EXPECT_EQ(statuses[0].text,
                  correcting ? QString("No previous erroneous selected picture available")
                             : QString("No previous selected picture available"));
        EXPECT_EQ(statuses[0].colour, StatusColour::Red);
        EXPECT_EQ(statuses[0].seconds, 5);
        EXPECT_EQ(s.pictures.prompts.errorSounds(), 1);
        EXPECT_EQ(s.editor().editRow(), 0);
    }
}

TEST(FreeTextEditor, MarkingForDeletionIsStoredOnConfirmationOnly) {
    EditSession s;
    s.pictures.setFreeText(0, QStringLiteral("beach"));
    s.pictures.edit(2, [](PictureRow& r) { r.prefix = QStringLiteral("NL"); });
    ASSERT_TRUE(s.editor().startAll());
    // Row 0 already holds "beach", so confirming it teaches nothing and learned can be compared
    // with an empty list further down.
    ASSERT_EQ(s.confirm(QStringLiteral("beach")), ConfirmResult::Advanced);

    EditArea area = s.editor().toggleMark();
    EXPECT_TRUE(area.marked);
    EXPECT_EQ(area.text, kMark);
    EXPECT_EQ(area.deleteCaption, QString("&Keep"));
    EXPECT_EQ(area.deleteHint, QString("Keep this picture"));
    EXPECT_FALSE(s.row(2).markedForDeletion);
    // Typing while marked keeps the mark text and nothing is looked up.
    const FieldChange typed = s.editor().TitleEdChange(kMark + "x", 22, {});
    // The mark has 21 characters, so caret 22 stood behind the typed x. The field goes back to the
    // bare mark and the caret to 0.
    EXPECT_EQ(typed.text, kMark);
    EXPECT_TRUE(typed.textChanged);
    EXPECT_TRUE(typed.clearCompletions);
    EXPECT_FALSE(typed.lookup);
    EXPECT_EQ(typed.caret, 0);
    EXPECT_EQ(s.editor().advanceButton(kMark).caption, QString("Next"));

    ASSERT_EQ(s.confirm(kMark), ConfirmResult::Advanced);
    EXPECT_TRUE(s.row(2).markedForDeletion);
    EXPECT_EQ(s.row(2).freeText, kMark);
    // The prefix "NL" is gone because confirm() hands over an empty prefix, and the affixes of the
    // input replace the stored ones.
    EXPECT_EQ(s.row(2).prefix, QString());
    EXPECT_EQ(s.learned, QStringList({}));

    ASSERT_TRUE(s.editor().GoBack());
    area = s.editor().FillEditArea(false);
    EXPECT_TRUE(area.marked);
    // Keeping a confirmed mark shows an empty field, not the mark text.
    area = s.editor().toggleMark();
    EXPECT_FALSE(area.marked);
    EXPECT_EQ(area.text, QString());
    EXPECT_EQ(area.deleteCaption, QString("&Delete"));
    EXPECT_EQ(area.deleteHint, QString("Mark this picture for deletion"));
}

TEST(FreeTextEditor, FieldChanges) {
    // What the title file holds of a free text: 255 bytes, cut between two characters.
    const std::string tooLong(300, 'x'), fitting(255, 'x');
    std::string cyrillic, cyrillicKept; // 153 and 127 characters of two bytes each
    for (int i = 0; i < 153; ++i)
        (i < 127 ? cyrillicKept : cyrillic) += "ж";
    cyrillic = cyrillicKept + cyrillic;
    const struct {
        const char* name;
        const char* text;
        int caret;
        TextSelection selection;
        const char* expected;
        int expectedCaret;
        const char* lookup; // nullptr: none
        bool illegal;
        bool cut = false; // beyond what the title file holds, with the error sound
    } cases[] = {
        {"the last word is looked up", "sunset bea", 10, {}, "sunset bea", 10, "bea", false},
        {"a selection is looked up", "sunset bea", 10, {0, 3}, "sunset bea", 10, "sun", false},
        {"leading blanks go, caret to 0", "  sea", 5, {}, "sea", 0, "sea", false},
        {"every illegal character goes", "a:b/c?", 6, {}, "abc", 3, "abc", true},
        {"an empty field looks nothing up", "", 0, {}, "", 0, nullptr, false},
        {"a trailing blank looks up nothing", "sea ", 4, {}, "sea ", 4, "", false},
        {"the field stops at 255 bytes",
         tooLong.c_str(),
         300,
         {},
         fitting.c_str(),
         255,
         fitting.c_str(),
         false,
         true},
        {"... between two characters",
         cyrillic.c_str(),
         153,
         {0, 3},
         cyrillicKept.c_str(),
         127,
         cyrillicKept.c_str(),
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSession s;
        ASSERT_TRUE(s.editor().startAll());
        const FieldChange change =
            s.editor().TitleEdChange(QString::fromUtf8(c.text), c.caret, c.selection);
        EXPECT_EQ(change.text, QString::fromUtf8(c.expected));
        EXPECT_EQ(change.caret, c.expectedCaret);
        EXPECT_EQ(change.lookup.has_value(), c.lookup != nullptr);
        if (c.lookup) {
            EXPECT_EQ(*change.lookup, QString::fromUtf8(c.lookup));
        }
        EXPECT_EQ(change.illegalRemoved, c.illegal);
        EXPECT_EQ(change.underline, !change.text.trimmed().isEmpty());
        EXPECT_EQ(s.pictures.prompts.errorSounds(), c.illegal || c.cut ? 1 : 0);
    }
}

TEST(FreeTextEditor, AdvanceButtonCaptions) {
    EditSession s;
    ASSERT_TRUE(s.editor().startAll());
    EXPECT_EQ(s.editor().advanceButton({}).caption, QString("Same"));
    EXPECT_EQ(s.editor().advanceButton("sea").caption, QString("Next"));
    // Being incomplete takes precedence over the walk: the same text "sea" now gives "Add" instead
    // of "Next".
    s.editor().setComplete(false);
    const AdvanceButton add = s.editor().advanceButton("sea");
    EXPECT_EQ(add.caption, QString("Add"));
    EXPECT_EQ(add.hint,
              QString("Add entry from dictionary to free text (alternatively press Enter)"));
    s.editor().stop();
    ASSERT_TRUE(s.editor().startOne(2));
    // Set explicitly, so that the "Done" of a single edit does not depend on whether the false
    // from above outlives stop().
    s.editor().setComplete(true);
    const AdvanceButton done = s.editor().advanceButton("sea");
    EXPECT_EQ(done.caption, QString("Done"));
    EXPECT_EQ(done.hint, QString("Alternatively press Enter"));
}

TEST(FreeTextEditor, JumpingToTheFirstEmptyFreeText) {
    const struct {
        const char* name;
        const char* field;
        const char* message; // nullptr: jumps
    } cases[] = {
        {"unconfirmed change", "beach!",
         "Current title has changed, confirm this change first by "
         "pressing Enter"},
        {"confirmed, jumps", "beach", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSession s;
        ASSERT_TRUE(s.editor().startAll());
        ASSERT_EQ(s.confirm(QStringLiteral("sea")), ConfirmResult::Advanced);
        ASSERT_EQ(s.confirm(QStringLiteral("beach")), ConfirmResult::Advanced);
        // Rows 0 and 2 now hold text, and going back puts the editor on row 2. The field is
        // compared with the stored "beach": "beach!" stops the jump, while an equal text lets it
        // go on to row 3, the first selected row without free text.
        ASSERT_TRUE(s.editor().GoBack());
        const bool jumped = s.editor().JumpToFirstEmpty(QString::fromUtf8(c.field));
        EXPECT_EQ(jumped, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(s.pictures.prompts.questions().size(), 1);
            EXPECT_EQ(s.pictures.prompts.questions()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(s.pictures.prompts.questions()[0].kind, PromptKind::Information);
            EXPECT_EQ(s.editor().editRow(), 2);
        } else {
            EXPECT_EQ(s.editor().editRow(), 3);
            EXPECT_EQ(s.editor().progress(), 3);
            EXPECT_EQ(s.stored(), std::make_pair(3, EditMode::All));
        }
    }
    EditSession empty;
    ASSERT_TRUE(empty.editor().startAll());
    EXPECT_FALSE(empty.editor().JumpToFirstEmpty({}));
    // With text in the three selected rows, the field "sea" matches its row, so the check for an
    // unconfirmed change passes and it is the search itself that finds nothing.
    empty.pictures.setFreeText(0, QStringLiteral("sea"));
    empty.pictures.setFreeText(2, QStringLiteral("sea"));
    empty.pictures.setFreeText(3, QStringLiteral("sea"));
    EXPECT_FALSE(empty.editor().JumpToFirstEmpty(QStringLiteral("sea")));
    const auto& asked = empty.pictures.prompts.questions();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, QString("Current title is empty, can not jump"));
    EXPECT_EQ(asked[1].text, QString("No next selected and empty picture title found"));
}

TEST(FreeTextEditor, ARequiredSubjectHoldsThePictureBack) {
    EditSession s;
    ASSERT_TRUE(s.editor().startAll());
    // The refusal comes before the free text is stored, so the same input can be confirmed again
    // once a subject is filled in. The subject's name and number are then stored with the row.
    const ConfirmInput missing{.text = "sea", .subjectShown = true, .subjectRequired = true};
    EXPECT_EQ(s.editor().ConfirmAndAdvance(missing), ConfirmResult::SubjectMissing);
    EXPECT_EQ(s.row(0).freeText, QString());
    ASSERT_EQ(s.pictures.prompts.questions().size(), 1);
    EXPECT_EQ(s.pictures.prompts.questions()[0].text,
              QString("Please supply a subject for this picture"));
    ConfirmInput chosen = missing;
    chosen.subject = QStringLiteral("Holiday");
    chosen.subjectNumber = 4;
    EXPECT_EQ(s.editor().ConfirmAndAdvance(chosen), ConfirmResult::Advanced);
    EXPECT_EQ(s.row(0).subject, QString("Holiday"));
    EXPECT_EQ(s.row(0).subjectNumber, 4);
}
