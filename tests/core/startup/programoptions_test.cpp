/*
 * Follows the program options from typed text to the bytes on disk. Typed numbers are clamped to a
 * range, of turns a settings record into options with the same limits, applyTo puts options back
 * into a record, and StoreProgramOptions writes them through the user settings. The storing tests
 * read raw bytes at fixed offsets, so a moved field fails even where encoding and decoding still
 * agree with each other. Questions go to fake prompts, whose answers are queued before the call.
 */
#include "core/shell/language.h"
#include "core/startup/programoptions.h"
#include "core/startup/usersettings.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessaro;

// Empty text gives 500 hits, the same as a number that is too large, while "0" is a real number
// and is raised to the minimum of 10. The long row of nines fits no 64-bit integer and must still
// end at the upper bound of 100.
TEST(OptionRange, TypedNumbersAreBroughtIntoTheRange) {
    const struct {
        OptionRange range;
        const char* typed;
        int value;
    } cases[] = {
        {ProgramOptions::kMaximumHits, "15", 15},
        {ProgramOptions::kMaximumHits, "", 500},
        {ProgramOptions::kMaximumHits, "5", 10},
        {ProgramOptions::kMaximumHits, "0", 10},
        {ProgramOptions::kMaximumHits, "501", 500},
        {ProgramOptions::kClipboardLineLength, "120", 100},
        {ProgramOptions::kClipboardLineLength, "20", 30},
        {ProgramOptions::kClipboardLineLength, "0030", 30},
        {ProgramOptions::kDropDownEntries, "99999999999999999999999", 100},
        {ProgramOptions::kStaticDicThousands, "100", 100},
        {ProgramOptions::kStaticDicThousands, "", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.range.clampTyped(QString::fromLatin1(c.typed)), c.value) << c.typed;
}

namespace {

// With everything on, a test can turn off a single switch and know that this one alone made the
// result false.
UserSettingsRec allMessagesOn() {
    UserSettingsRec rec;
    rec.showMessage.fill(true);
    rec.showEditingHelp = true;
    return rec;
}

} // namespace

TEST(ProgramOptions, ShowAllMessagesOnlyWhenEverySwitchAndTheEditingHelpAreOn) {
    EXPECT_TRUE(ProgramOptions::of(allMessagesOn()).showAllMessages);
    // Messages are numbered from 1 and the array from 0, so message 10 is showMessage[9].
    for (int m = 1; m <= 10; ++m) {
        UserSettingsRec rec = allMessagesOn();
        rec.showMessage[m - 1] = false;
        EXPECT_FALSE(ProgramOptions::of(rec).showAllMessages) << "message " << m;
    }
    UserSettingsRec noHelp = allMessagesOn();
    noHelp.showEditingHelp = false;
    EXPECT_FALSE(ProgramOptions::of(noHelp).showAllMessages);
}

TEST(ProgramOptions, StoredValuesOutOfRangeAreShownClamped) {
    UserSettingsRec rec;
    // The record counts entries and the options count thousands: 250000 would be 250, which is
    // over the limit and shown as 100.
    rec.staticDicMaximum = 250000;
    rec.maximumHits = -7;
    rec.clipboardLineLength = 0;
    rec.maxDropDownEntries = 1000;
    // No language has this number, so English is shown in its place.
    rec.language = 42;
    const ProgramOptions shown = ProgramOptions::of(rec);
    EXPECT_EQ(shown.staticDicThousands, 100);
    EXPECT_EQ(shown.maximumHits, 10);
    EXPECT_EQ(shown.clipboardLineLength, 30);
    EXPECT_EQ(shown.dropDownEntries, 100);
    EXPECT_EQ(shown.language, Language::kEnglish);

    // 999 holds no full thousand and is raised from 0 to the minimum of 1. Below, 42500 gives 42
    // because the remainder is dropped.
    rec.staticDicMaximum = 999;
    EXPECT_EQ(ProgramOptions::of(rec).staticDicThousands, 1) << "below a thousand is one";
    rec.staticDicMaximum = 42500;
    EXPECT_EQ(ProgramOptions::of(rec).staticDicThousands, 42);
}

TEST(ProgramOptions, ShowAllTurnsEverySwitchOnAndItsAbsenceTurnsNoneOff) {
    UserSettingsRec rec;
    rec.showMessage[4] = true;
    rec.showEditingHelp = false;
    ProgramOptions options = ProgramOptions::of(rec);
    // Only one switch is on, so showAllMessages is false here. If applyTo took that as an order to
    // turn messages off, storing unchanged options would silence message 5.
    options.applyTo(rec);
    EXPECT_EQ(rec.showMessage.count(true), 1) << "an unchecked box leaves the switches alone";
    EXPECT_FALSE(rec.showEditingHelp);

    options.showAllMessages = true;
    options.applyTo(rec);
    EXPECT_TRUE(ProgramOptions::allMessagesShown(rec));
}

namespace {

class StoreOptionsTest : public ::testing::Test {
protected:
    // The current language is shared beyond the fixture; putting English back keeps one test from
    // passing its language on to the next.
    void TearDown() override { setCurrentLanguage(Language::english()); }

    QByteArray file() const { return test::readBytes(settings.userPath()); }
    // The array returned by file() lives until the end of the full expression, so the pointer may
    // be read here but must not be kept.
    qint32 int32At(int offset) const {
        return qFromLittleEndian<qint32>(file().constData() + offset);
    }
    bool boolAt(int offset) const { return file().at(offset) != 0; }

    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    test::FakePrompts prompts;
    ProgramOptions chosen{.guideForNewSessions = true,
                          .showAllMessages = true,
                          .language = Language::kEnglish,
                          .staticDicThousands = 37,
                          .maximumHits = 120,
                          .clipboardLineLength = 60,
                          .dropDownEntries = 20};
};

} // namespace

TEST_F(StoreOptionsTest, EveryValueIsWrittenAtItsOffset) {
    EXPECT_FALSE(StoreProgramOptions(chosen, settings, Language::kEnglish, prompts));

    ASSERT_EQ(file().size(), UserSettingsRec::kSize);
    EXPECT_TRUE(boolAt(1165));
    for (int offset = 642; offset <= 651; ++offset)
        EXPECT_TRUE(boolAt(offset)) << offset;
    EXPECT_TRUE(boolAt(1266));
    // The 37 thousands are stored multiplied out, the reverse of the division in
    // ProgramOptions::of.
    EXPECT_EQ(int32At(1168), 37000);
    EXPECT_EQ(int32At(1172), 120);
    EXPECT_EQ(int32At(1180), -1);
    EXPECT_EQ(int32At(1228), 60);
    EXPECT_EQ(int32At(1236), 20);
    EXPECT_TRUE(prompts.questions().isEmpty()) << "the language stays: nothing is asked";
}

TEST_F(StoreOptionsTest, AnotherLanguageAsksInThatLanguageAndOnlyOkStoresIt) {
    chosen.language = Language::kDutch;
    const struct {
        PromptButton answer;
        bool restart;
        int storedLanguage;
    } cases[] = {
        {PromptButton::Cancel, false, Language::kEnglish},
        {PromptButton::Ok, true, Language::kDutch},
    };
    for (const auto& c : cases) {
        // Both cases share one prompts object; without clearing it the second would count two
        // questions.
        prompts.clearRecord();
        prompts.queueAnswer(c.answer);
        EXPECT_EQ(StoreProgramOptions(chosen, settings, Language::kEnglish, prompts), c.restart);

        ASSERT_EQ(prompts.questions().size(), 1);
        EXPECT_EQ(prompts.questions().first().kind, PromptKind::Confirmation);
        EXPECT_EQ(prompts.questions().first().buttons, PromptButton::Ok | PromptButton::Cancel);
        EXPECT_EQ(prompts.questions().first().text,
                  restartQuestion(Language::fromIndex(Language::kDutch)));
        EXPECT_EQ(int32At(1180), c.storedLanguage);
        EXPECT_EQ(int32At(1172), 120) << "the other options are stored either way";
    }
}

TEST_F(StoreOptionsTest, AFailedWriteIsShownAndTheOptionsStayInMemory) {
    // The folder "missing" does not exist, so the settings file cannot be created, and the chosen
    // values can only be found in the record in memory.
    UserSettings unwritable(dir.filePath("missing/PSMSet.dat"), dir.filePath("overall"));
    StoreProgramOptions(chosen, unwritable, Language::kEnglish, prompts);
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_EQ(unwritable.record().maximumHits, 120);
}
