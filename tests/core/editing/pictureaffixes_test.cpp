/*
 * Follows a changed picture prefix or suffix from the edit field to the other pictures and to the
 * remembered lists. The new text is compared with what the row still holds; selected rows further
 * down with free text and the same old affix are counted, and a question decides whether they
 * change too. On confirmation the editor stores the row itself and hands the affixes over to be
 * remembered, except for a picture marked for deletion. Results are compared in memory, in the
 * title file and in the list files.
 */
#include "core/editing/freetexteditor.h"
#include "core/editing/pictureaffixes.h"
#include "core/shell/language.h"
#include "support/lockedfolder.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

// Ten pictures, all selected, with the two lists beside them.
struct AffixSession {
    AffixSession() { pictures.setMarks(QStringLiteral("SSSSSSSSSS")); }

    // The prefixes and suffixes as the title file holds them.
    std::pair<QStringList, QStringList> stored() const {
        const QByteArray bytes = test::readBytes(pictures.rows.titleFile().path());
        std::pair<QStringList, QStringList> cells;
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize) {
            const SGTitleRec rec =
                SGTitleRec::decode(QByteArrayView(bytes).sliced(at, SGTitleRec::kSize));
            cells.first.append(rec.STPrefix);
            cells.second.append(rec.STSuffix);
        }
        return cells;
    }
    QStringList prefixCells() const {
        QStringList cells;
        for (const PictureRow& row : pictures.list().rows())
            cells.append(row.prefix);
        return cells;
    }
    const QList<test::FakePrompts::Question>& asked() const { return pictures.prompts.questions(); }

    // Members are constructed in this order: the lists need the folder in pictures for their
    // paths, and affixes takes the rows, both lists and the prompts. Destruction runs the other
    // way, so affixes goes first.
    PictureSession pictures{PictureSession::numbered(10)};
    PicAffixList prefixes{AffixKind::Prefix, pictures.dir.filePath("PicPrefix.dat")};
    PicAffixList suffixes{AffixKind::Suffix, pictures.dir.filePath("PicSuffix.dat")};
    PictureAffixes affixes{pictures.rows, prefixes, suffixes, pictures.prompts};
};

} // namespace

TEST(ChangeFollowingQuestion, NamesTheCountAndBothTextsOrTheirEmptyForms) {
    struct Case {
        AffixKind kind;
        int count;
        const char* old;
        const char* now;
        const char* english;
        const char* dutch;
    };
    const Case cases[] = {
        {AffixKind::Prefix, 6, "", "Zoo",
         "Change other following 6 occurrence(s) of empty prefix(es) into 'Zoo'?",
         "Ook de volgende 6 keer lege voorvoegsel(s) wijzigen in 'Zoo'?"},
        {AffixKind::Prefix, 2, "Zoo", "",
         "Change other following 2 occurrence(s) of 'Zoo' into an empty prefix?",
         "Ook de volgende 2 keer 'Zoo' wijzigen in een leeg voorvoegsel?"},
        {AffixKind::Suffix, 1, "", "q3 q1",
         "Change other following 1 occurrence(s) of empty suffix(es) into 'q3 q1'?",
         "Ook de volgende 1 keer lege achtervoegsel(s) wijzigen in 'q3 q1'?"},
        {AffixKind::Suffix, 12, "2024", "",
         "Change other following 12 occurrence(s) of '2024' into an empty suffix?",
         "Ook de volgende 12 keer '2024' wijzigen in een leeg achtervoegsel?"},
    };
    // The language outlasts a call, so it goes back to English inside the loop: the next case
    // starts with the English text.
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeFollowingQuestion(c.kind, c.count, c.old, c.now), QString(c.english));
        setCurrentLanguage(Language::fromIndex(Language::kDutch));
        EXPECT_EQ(ChangeFollowingQuestion(c.kind, c.count, c.old, c.now),
                  QString::fromUtf8(c.dutch));
        setCurrentLanguage(Language::english());
    }
}

TEST(PictureAffixes, ANewPrefixIsOfferedToTheSelectedPicturesBelowWithFreeText) {
    for (const PromptButton answer : {PromptButton::No, PromptButton::Yes}) {
        AffixSession s;
        // Pictures 1 to 9 have free text, picture 10 none; picture 3 gets "Zoo".
        for (int row = 0; row < 9; ++row)
            s.pictures.setFreeText(row, QStringLiteral("text %1").arg(row));
        s.pictures.edit(5, [](PictureRow& r) { r.suffix = QStringLiteral("2024"); });
        s.pictures.prompts.queueAnswer(answer);

        // Row 2 is the changed picture. Rows 3 to 8 lie below it, are selected and have free text,
        // which makes six; rows 0 and 1 lie above it, and row 9 has no free text.
        const int changed =
            s.affixes.UpdateChangedPrefixSuffix(AffixKind::Prefix, 2, QStringLiteral("Zoo"));
        ASSERT_EQ(s.asked().size(), 1);
        EXPECT_EQ(
            s.asked()[0].text,
            QString("Change other following 6 occurrence(s) of empty prefix(es) into 'Zoo'?"));
        EXPECT_EQ(s.asked()[0].kind, PromptKind::Confirmation);
        EXPECT_EQ(s.asked()[0].buttons, PromptButton::Yes | PromptButton::No);

        const QString z = answer == PromptButton::Yes ? QStringLiteral("Zoo") : QString();
        // Row 2 stays empty even after Yes: UpdateChangedPrefixSuffix() writes the rows below, and
        // storing the changed row itself is left to the caller.
        const QStringList expected{"", "", "", z, z, z, z, z, z, ""};
        EXPECT_EQ(changed, answer == PromptButton::Yes ? 6 : 0);
        EXPECT_EQ(s.prefixCells(), expected);
        EXPECT_EQ(s.stored().first, expected);
        // Prefix and suffix share one record, so the suffix of row 5 has to survive the writing of
        // its prefix.
        EXPECT_EQ(s.stored().second.at(5), QStringLiteral("2024"));
    }
}

TEST(PictureAffixes, OnlyRowsHoldingTheOldTextExactlyAreOfferedAndNothingIsAskedWithoutThem) {
    AffixSession s;
    s.pictures.setMarks(QStringLiteral("SSS-SSSSSS"));
    const QStringList suffixes{"Day", "Day", "Day", "Day", "day", "Day", "", "Day", "Day", "Day"};
    for (int row = 0; row < 10; ++row) {
        s.pictures.setFreeText(row, QStringLiteral("text"));
        s.pictures.edit(row, [&](PictureRow& r) { r.suffix = suffixes[row]; });
    }
    // Unchanged: no question.
    EXPECT_EQ(s.affixes.UpdateChangedPrefixSuffix(AffixKind::Suffix, 1, QStringLiteral("Day")), 0);
    EXPECT_TRUE(s.asked().isEmpty());
    // Rows 3 (not selected), 4 ("day") and 6 (empty) are left; 2, 5, 7, 8 and 9 follow.
    s.pictures.prompts.queueAnswer(PromptButton::Yes);
    EXPECT_EQ(s.affixes.UpdateChangedPrefixSuffix(AffixKind::Suffix, 1, QString()), 5);
    ASSERT_EQ(s.asked().size(), 1);
    EXPECT_EQ(s.asked()[0].text,
              QString("Change other following 5 occurrence(s) of 'Day' into an empty suffix?"));
    // Row 1 keeps "Day" as the changed row itself, row 3 because it is not selected, and row 4
    // because the comparison minds case.
    EXPECT_EQ(s.stored().second, QStringList({"Day", "Day", "", "Day", "day", "", "", "", "", ""}));
    // The last picture has nothing below it.
    EXPECT_EQ(s.affixes.UpdateChangedPrefixSuffix(AffixKind::Suffix, 9, QStringLiteral("x")), 0);
    // Row 9 now holds an empty suffix, so "x" is a real change; the question is absent because no
    // row follows.
    EXPECT_EQ(s.asked().size(), 1);
}

// Confirming asks about the prefix while the row still holds the old one, stores the trimmed
// texts, and teaches them to the lists unless the picture is marked for deletion.
TEST(PictureAffixes, ConfirmingAPictureAsksStoresAndRemembers) {
    AffixSession s;
    s.pictures.setMarks(QStringLiteral("SSSS------"));
    for (int row = 1; row < 4; ++row)
        s.pictures.setFreeText(row, QStringLiteral("text"));
    ASSERT_TRUE(s.prefixes.InitF(false, 50));
    ASSERT_TRUE(s.suffixes.InitF(false, 50));
    // affixesChanging has to reach changing() while the row holds its old affixes, since the rows
    // below are matched against that old text. After storing, old and new would be equal and no
    // question would come.
    FreeTextEditor editor(
        s.pictures.selection, s.pictures.prompts,
        {.learn = {},
         .affixesChanging = [&](int row, const QString& prefix,
                                const QString& suffix) { s.affixes.changing(row, prefix, suffix); },
         .affixesConfirmed =
             [&](const QString& prefix, const QString& suffix) {
                 s.affixes.remember(prefix, suffix);
             }});
    ASSERT_TRUE(editor.startAll());

    s.pictures.prompts.queueAnswer(PromptButton::Yes);
    editor.ConfirmAndAdvance({.text = QStringLiteral("beach"),
                              .prefix = QStringLiteral("  Zoo "),
                              .suffix = QStringLiteral(" ")});
    // One question for two affixes: " " trims to an empty suffix, equal to the old one, so it is
    // neither asked about nor remembered.
    ASSERT_EQ(s.asked().size(), 1);
    EXPECT_EQ(s.asked()[0].text,
              QString("Change other following 3 occurrence(s) of empty prefix(es) into 'Zoo'?"));
    EXPECT_EQ(s.stored().first.mid(0, 4), QStringList({"Zoo", "Zoo", "Zoo", "Zoo"}));
    EXPECT_EQ(s.prefixes.dropDownItems(), QStringList({"Zoo"}));
    EXPECT_TRUE(s.suffixes.dropDownItems().isEmpty());

    // Marked for deletion: the question still comes, the lists learn nothing.
    editor.toggleMark();
    s.pictures.prompts.queueAnswer(PromptButton::No);
    editor.ConfirmAndAdvance({.text = QStringLiteral("x"), .prefix = QStringLiteral("Beach")});
    // The Yes above gave rows 1 to 3 the prefix "Zoo", so at row 1 "Zoo" is the old text and rows
    // 2 and 3 match it.
    ASSERT_EQ(s.asked().size(), 2);
    EXPECT_EQ(s.asked()[1].text,
              QString("Change other following 2 occurrence(s) of 'Zoo' into 'Beach'?"));
    EXPECT_EQ(s.stored().first.mid(0, 4), QStringList({"Zoo", "Beach", "Zoo", "Zoo"}));
    EXPECT_EQ(s.prefixes.dropDownItems(), QStringList({"Zoo"}));
    // The length of one record shows that the file holds "Zoo" alone, although "Beach" was stored
    // for the marked picture.
    EXPECT_EQ(QFileInfo(s.prefixes.path()).size(), PicPrefixRec::kSize);
}

TEST(PictureAffixes, ClearingOneListAsksFirstAndLeavesTheOther) {
    AffixSession s;
    ASSERT_TRUE(s.prefixes.InitF(false, 50));
    ASSERT_TRUE(s.suffixes.InitF(false, 50));
    s.affixes.remember(QStringLiteral("Zoo"), QStringLiteral("Day"));
    // An empty suffix adds no entry, so the suffix list keeps "Day" alone, while the prefixes come
    // newest first: "Beach", "Zoo".
    s.affixes.remember(QStringLiteral("Beach"), QString());

    s.pictures.prompts.queueAnswer(PromptButton::No);
    s.affixes.clearAll(AffixKind::Prefix);
    EXPECT_EQ(s.prefixes.dropDownItems(), QStringList({"Beach", "Zoo"}));
    s.pictures.prompts.queueAnswer(PromptButton::Yes);
    s.affixes.clearAll(AffixKind::Prefix);
    EXPECT_TRUE(s.prefixes.dropDownItems().isEmpty());
    EXPECT_EQ(QFileInfo(s.prefixes.path()).size(), 0);
    EXPECT_EQ(s.suffixes.dropDownItems(), QStringList({"Day"}));
    ASSERT_EQ(s.asked().size(), 2);
    for (const auto& question : s.asked()) {
        EXPECT_EQ(question.text, QString("Clear all items from the drop down list?"));
        EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No);
    }

    // "DAY" removes "Day": list entries are matched without regard to case, unlike the suffixes of
    // the rows above.
    s.affixes.deleteItem(AffixKind::Suffix, QStringLiteral("DAY"));
    EXPECT_TRUE(s.suffixes.dropDownItems().isEmpty());
}

TEST(PictureAffixes, FileErrorsShowTheListsErrorBoxes) {
    AffixSession s;
    ASSERT_TRUE(s.prefixes.InitF(false, 50));
    ASSERT_TRUE(s.suffixes.InitF(false, 50));
    s.affixes.remember(QStringLiteral("Zoo"), QString());
    test::makeReadOnly(s.prefixes.path());
    test::makeReadOnly(s.suffixes.path());
    const test::LockedFolder locked(s.pictures.dir.path());
    // Stops the test where the folder could not be locked, because the writes below could then
    // succeed and the error boxes would not come.
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();

    // The prefix is tried before the suffix and its failure does not stop the suffix, so one call
    // gives two errors. A failed change is also kept out of the drop-down list, which still shows
    // "Zoo" at the end.
    s.affixes.remember(QStringLiteral("Beach"), QStringLiteral("Day"));
    s.affixes.deleteItem(AffixKind::Prefix, QStringLiteral("Zoo"));
    QStringList texts;
    for (const auto& question : s.asked()) {
        EXPECT_EQ(question.kind, PromptKind::Error);
        texts.append(question.text);
    }
    EXPECT_EQ(texts, QStringList({"Picture prefix could not be updated or added!",
                                  "Picture Suffix could not be updated or added!",
                                  "Picture prefix could not be removed!"}));
    EXPECT_EQ(s.prefixes.dropDownItems(), QStringList({"Zoo"}));
}

TEST(ImportFromField, TakesTheFieldWithoutBlanksAndControlCharactersAtItsEnds) {
    // "\x01Zoo" works because Z is not a hexadecimal digit; a word starting with A to F would be
    // read as part of the escape. Blanks inside the text stay, and a field with nothing left gives
    // nullopt, not an empty string.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("  Zoo trip \t"), QStringLiteral("Zoo trip")},
        {QStringLiteral("\x01Zoo\n"), QStringLiteral("Zoo")},
        {QStringLiteral(" \t "), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [field, taken] : cases)
        EXPECT_EQ(ImportFromField(field), taken) << field.toStdString();
}
