/*
 * Checks how a language is chosen and how it then decides the text shown. A locale gives an index,
 * the index gives a Language with an offset, and the offset picks the block that
 * TResourceLocalizer reads; English instead returns the text the caller passes in. The language in
 * use is state shared by the whole run, so the tests that change it use a fixture that puts
 * English back, while the others pass their Language explicitly.
 */
#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "core/shell/resourcelocalizer.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Leaves the run's language as English for the next test.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { setCurrentLanguage(Language::english()); }
};

const char* const kNoPictures =
    "No pictures found in folder of types that Tessaro supports, choose a different folder";

} // namespace

// Afrikaans is the near miss: its Sunday is Sondag, so it must end up as English just like German.
TEST(LocalLanguage, DutchOnlyForLocalesThatCallSundayZondag) {
    struct Case {
        QLocale locale;
        int index;
    };
    const Case cases[] = {
        {QLocale(QLocale::Dutch, QLocale::Netherlands), Language::kDutch},
        {QLocale(QLocale::Dutch, QLocale::Belgium), Language::kDutch},
        {QLocale(QLocale::English, QLocale::UnitedStates), Language::kEnglish},
        {QLocale(QLocale::German, QLocale::Germany), Language::kEnglish},
        {QLocale(QLocale::Afrikaans, QLocale::SouthAfrica), Language::kEnglish},
        {QLocale::c(), Language::kEnglish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLocalLang(c.locale), c.index) << c.locale.name().toStdString();
}

TEST(LanguageIndex, TranslationsTakeTheirOffsetAndUnknownIndexesMeanEnglish) {
    const Language dutch = Language::fromIndex(Language::kDutch);
    EXPECT_EQ(dutch.index(), Language::kDutch);
    EXPECT_EQ(dutch.offset(), 1000);
    EXPECT_FALSE(dutch.isEnglish());
    // An index without a translation must not yield an offset, or lookups would go to a block that
    // does not exist.
    for (const int index : {Language::kEnglish, 1, 999, -7})
        EXPECT_TRUE(Language::fromIndex(index).isEnglish()) << index;
}

TEST_F(LanguageTest, TextGivesTheEnglishOrTheTranslationOfItsPosition) {
    const Language dutch = Language::fromIndex(Language::kDutch);
    EXPECT_EQ(Language::english().text(336, kNoPictures), QString::fromUtf8(kNoPictures));
    EXPECT_EQ(dutch.text(336, kNoPictures), TResourceLocalizer::GetString(1000, 336));
    EXPECT_EQ(dutch.text(336, QString::fromUtf8(kNoPictures)),
              TResourceLocalizer::GetString(1000, 336));
    // A missing translation stays empty; the English argument is not a fallback once the language
    // is Dutch.
    EXPECT_TRUE(dutch.text(900, "Missing in Dutch").isEmpty());

    // The free text() takes no language and follows setCurrentLanguage(), so the same call is made
    // before and after the switch. The first call relies on English being current when the test
    // starts.
    EXPECT_EQ(text(336, kNoPictures), QString::fromUtf8(kNoPictures));
    setCurrentLanguage(dutch);
    EXPECT_EQ(text(336, kNoPictures), TResourceLocalizer::GetString(1000, 336));
    EXPECT_EQ(currentLanguage().index(), Language::kDutch);
}

TEST_F(LanguageTest, MessageBoxTextsFollowTheLanguage) {
    const MessageBoxTexts english = messageBoxTexts();
    EXPECT_EQ(english.confirmationTitle, u"Confirm"_qs);
    EXPECT_EQ(english.noToAll, u"N&o to All"_qs);
    EXPECT_EQ(english.cancel, u"Cancel"_qs);

    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    const MessageBoxTexts dutch = messageBoxTexts();
    EXPECT_EQ(dutch.confirmationTitle, u"Bevestig"_qs);
    EXPECT_EQ(dutch.noToAll, u"N&ee voor Alles"_qs);
    EXPECT_EQ(dutch.cancel, u"Annuleer"_qs);
    EXPECT_EQ(dutch.retry, u"&Opnieuw"_qs);
    // This text stays English in a Dutch run, unlike the captions above.
    EXPECT_EQ(dutch.noHelp, u"No help available"_qs);
}

TEST(LanguageRestart, QuestionIsInTheTargetLanguage) {
    EXPECT_TRUE(
        restartQuestion(Language::english()).startsWith(u"If you want to switch to English"));
    EXPECT_TRUE(restartQuestion(Language::fromIndex(Language::kDutch))
                    .startsWith(u"Als u naar Nederlands wilt overschakelen"));
}
