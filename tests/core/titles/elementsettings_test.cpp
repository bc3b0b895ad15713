/*
 * Checks the rules around the stored title settings: which value an index stands for, which
 * switches exclude each other, what may be typed as a counter start and which controls are
 * enabled. Stored indexes may lie outside their lists, so they are read through functions that
 * fall back to a default. The last test ties the captions to those indexes, because a caption's
 * position is the value that is stored.
 */
#include "core/titles/elementchoices.h"
#include "core/titles/elementsettings.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaro;

TEST(ElementSettings, StoredIndexesOutsideTheirListsReadAsDefaults) {
    SessionSettingsRec settings;
    // The index counts from 0 and the digits from 1, so index 8 means 9 digits. Anything outside 0
    // to 8 reads as 3 digits.
    EXPECT_EQ(Digits(settings), 3);
    settings.digitsIndex = 8;
    EXPECT_EQ(Digits(settings), 9);
    settings.digitsIndex = 9;
    EXPECT_EQ(Digits(settings), 3);
    settings.digitsIndex = -1;
    EXPECT_EQ(Digits(settings), 3);

    // Index 3 is a valid choice that gives no separator, while 4 and -7 lie outside the list and
    // fall back to a space.
    const std::pair<int, const char*> separators[] = {{0, " "}, {1, "-"}, {2, "_"},
                                                      {3, ""},  {4, " "}, {-7, " "}};
    for (const auto& [index, separator] : separators) {
        settings.elementsSeparator = index;
        settings.dateTimeSeparator = index;
        EXPECT_EQ(ElementsSeparator(settings), QString(separator)) << index;
        EXPECT_EQ(DateTimeSeparator(settings), QString(separator)) << index;
    }

    // 12, 3 and 2 are each the first index past their list, so a check that is off by one would
    // show here.
    settings.dateFormat = 12;
    settings.timeFormat = 99;
    settings.dateSource = 3;
    settings.inspectDirection = 2;
    EXPECT_EQ(DateFormatIndex(settings), 0);
    EXPECT_EQ(TimeFormatIndex(settings), 0);
    EXPECT_EQ(DateSource(settings), DateTimeSource::Taken);
    EXPECT_EQ(Direction(settings), InspectDirection::LeftToRight);
}

TEST(ElementSettings, ExtractionAndCounterExcludeEachOther) {
    SessionSettingsRec settings;
    SetUseCounter(settings, true);
    // Switching one on switches the other off. Switching the counter off further down does not
    // bring extraction back.
    SetExtractNumber(settings, true);
    EXPECT_TRUE(settings.extractNumber);
    EXPECT_FALSE(settings.useCounter);
    SetUseCounter(settings, true);
    EXPECT_FALSE(settings.extractNumber);
    SetUseCounter(settings, false);
    EXPECT_FALSE(settings.extractNumber);
    EXPECT_FALSE(settings.useCounter);
}

TEST(CounterStart, DigitsWithinTheStoredRangeOnly) {
    // Empty text has to be accepted while typing, or the field could not be cleared, but it gives
    // no number. Leading zeros are allowed, and the limit is the largest 32-bit value, 2147483647.
    const struct {
        const char* typed;
        bool accepted; // while typing
        std::optional<qint32> value;
    } cases[] = {
        {"", true, std::nullopt},
        {"0", true, 0},
        {"0041", true, 41},
        {"2147483647", true, 2147483647},
        {"2147483648", false, std::nullopt},
        {"-5", false, std::nullopt},
        {"+5", false, std::nullopt},
        {" 5", false, std::nullopt},
        {"4a", false, std::nullopt},
        {"\u0664", false, std::nullopt}, // a digit of another script
    };
    for (const auto& c : cases) {
        // Read as UTF-8 so that the digit of another script arrives as one character.
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(IsCounterStartInput(typed), c.accepted) << c.typed;
        EXPECT_EQ(ParseCounterStart(typed), c.value) << c.typed;
    }
}

TEST(NumberWillFit, OnlyAnUsedCounterCanBeTooLong) {
    SessionSettingsRec settings;
    settings.digitsIndex = 1; // two digits
    // Three digits do not fit in two, but the length is not checked while the counter is off.
    EXPECT_TRUE(NumberWillFit(settings, "123"));
    settings.useCounter = true;
    EXPECT_TRUE(NumberWillFit(settings, "12"));
    EXPECT_FALSE(NumberWillFit(settings, "123"));
    EXPECT_EQ(NumberWillNotFitMessage(2), "Number will not fit in 2 digit(s)");
}

TEST(CounterStartAfterRun, ContinuesAfterTheLastNumberUnlessReset) {
    EXPECT_EQ(CounterStartAfterRun(11, false), 11);
    EXPECT_EQ(CounterStartAfterRun(11, true), 1);
    // The parameter is 64 bits wide, so the number after the largest 32-bit one can be passed in;
    // the result is held at that largest value.
    EXPECT_EQ(CounterStartAfterRun(qint64(std::numeric_limits<qint32>::max()) + 1, false),
              std::numeric_limits<qint32>::max());
}

TEST(EnabledStage3Controls, FollowTheirSwitchesAndSources) {
    SessionSettingsRec settings;
    EXPECT_EQ(EnabledStage3Controls(settings, false), Stage3Enables{});

    settings.usePrefix = true;
    settings.useCounter = true;
    settings.useDate = true;
    settings.dateSource = 2;
    settings.useTime = true;
    settings.timeSource = 1;
    // Members not named here keep their defaults, so the comparison also covers controls that must
    // stay disabled. The date picker needs source 2, so time source 1 enables no time picker.
    const Stage3Enables expected{.testPreview = true,
                                 .prefix = true,
                                 .counter = true,
                                 .digits = true,
                                 .dateChoices = true,
                                 .datePicker = true,
                                 .timeChoices = true,
                                 .dateTimeSeparator = true};
    EXPECT_EQ(EnabledStage3Controls(settings, true), expected);

    SessionSettingsRec extracting;
    extracting.extractNumber = true;
    extracting.useTime = true;
    extracting.timeSource = 2;
    const Stage3Enables enables = EnabledStage3Controls(extracting, false);
    // The digits serve extraction as well as the counter. The separator is enabled by the time
    // alone, without a date.
    EXPECT_TRUE(enables.inspect && enables.digits && enables.timePicker);
    EXPECT_TRUE(enables.dateTimeSeparator);
    EXPECT_FALSE(enables.counter || enables.dateChoices || enables.datePicker);
}

TEST(ElementChoices, ListTheCaptionsOfTheStage3Lists) {
    // The captions stand in the order of the separator indexes, with "No separator" at 3.
    EXPECT_EQ(SeparatorCaptions(),
              QStringList({"Space", "Hyphen '-'", "Underscore '_'", "No separator"}));
    EXPECT_EQ(DigitCaptions().size(), 9);
    EXPECT_EQ(DateSourceCaptions(), QStringList({"Use picture date taken (EXIF)", "Use file date",
                                                 "Pick date from calendar"}));
    EXPECT_EQ(TimeSourceCaptions(),
              QStringList({"Use picture time taken (EXIF)", "Use file time", "Pick time"}));
    // Position 3 must match what FormatDate writes for format 3, such as 2024-03-15.
    EXPECT_EQ(DateFormatCaptions().at(3), "yyyy-mm-dd");
    EXPECT_EQ(TimeFormatCaptions().at(7), "hh.mm am");
}
