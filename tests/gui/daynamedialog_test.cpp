/*
 * Checks the example text that DayNameDialog shows for a choice of day name, abbreviation and
 * placement. The date and the locale are passed in, so the result does not depend on the day or
 * the machine. A parameterized test covers choices given at construction, and a second test clicks
 * the controls to see how they affect each other.
 */
#include "gui/titles/daynamedialog.h"
#include "support/qstringprinter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// "ddmmyy" with hyphens between date and day, on Friday 15 March 2024 in English.
SessionSettingsRec hyphenatedShortDate() {
    SessionSettingsRec settings;
    settings.dateFormat = 7;
    settings.dateTimeSeparator = 1;
    return settings;
}

// Pairs the choice given to the dialog with the exact example expected for it.
struct ExampleCase {
    DayNameChoice choice;
    const char* example;
};

class DayNameExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(DayNameExample, ShowsTodayUnderTheChosenFormat) {
    const DayNameDialog dialog(hyphenatedShortDate(), GetParam().choice, nullptr,
                               QDate(2024, 3, 15), QLocale(QLocale::English));
    EXPECT_EQ(dialog.example(), GetParam().example);
    EXPECT_EQ(dialog.choice().add, GetParam().choice.add);
}

// The second case leaves the placement at its default and expects the day after the date; the
// third sets all three fields and gets "Fri" before it.
INSTANTIATE_TEST_SUITE_P(Choices, DayNameExample,
                         ::testing::Values(ExampleCase{{.add = false}, "150324"},
                                           ExampleCase{{.add = true}, "150324-Friday"},
                                           ExampleCase{{.add = true,
                                                        .abbreviate = true,
                                                        .placement = DayNamePlacement::LeftOfDate},
                                                       "Fri-150324"}));

TEST(DayNameDialog, DayNameOffSwitchesAbbreviationOffAndLocksTheDependentChoices) {
    DayNameDialog dialog(hyphenatedShortDate(), {.add = true, .abbreviate = true}, nullptr,
                         QDate(2024, 3, 15), QLocale(QLocale::English));
    auto* add = dialog.findChild<QCheckBox*>("CBAddDayName");
    auto* abbreviate = dialog.findChild<QCheckBox*>("CBAbbreviate");
    auto* placement = dialog.findChild<QGroupBox*>("RGPlacement");
    ASSERT_TRUE(add && abbreviate && placement);

    add->click();
    EXPECT_FALSE(abbreviate->isChecked());
    EXPECT_FALSE(abbreviate->isEnabled());
    EXPECT_FALSE(placement->isEnabled());
    EXPECT_EQ(dialog.example(), "150324");

    // Switching the day name on again does not bring the abbreviation back, so the example reads
    // "Friday" and not "Fri". This click must come first, since click() has no effect on a
    // disabled radio button.
    add->click();
    placement->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(dialog.example(), "Friday-150324");
    EXPECT_EQ(dialog.choice().placement, DayNamePlacement::LeftOfDate);
}

} // namespace
