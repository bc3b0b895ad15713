/*
 * Checks a model that trims a name at both ends from caret positions: the leading caret gives the
 * cut length directly, while the trailing one is counted back from the end. Both cuts feed one
 * preview, and a pair that leaves nothing restores the uncut state.
 */
#include "core/editing/cutmodel.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(CutModel, CountsComeFromTheCaretAndThePreviewFollows) {
    const struct {
        const char* name;
        int leadingCaret;  // -1: button not used
        int trailingCaret; // -1: button not used
        QString preview;
        int leading;
        int trailing;
        bool apply;
    } cases[] = {
        {"nothing cut yet", -1, -1, "IMG Beach 01", 0, 0, false},
        {"leading", 4, -1, "Beach 01", 4, 0, true},
        {"trailing", -1, 9, "IMG Beach", 0, 3, true},
        {"both", 4, 9, "Beach", 4, 3, true},
        {"caret at the start cuts nothing", 0, -1, "IMG Beach 01", 0, 0, false},
        {"both ends meet: back to the start", 6, 6, "IMG Beach 01", 0, 0, false},
    };
    // "IMG Beach 01" has 12 characters, so a trailing caret at 9 cuts 12 - 9 = 3. With a leading
    // cut of 4 the preview keeps indexes 4 to 8, "Beach".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CutModel m("IMG Beach 01");
        if (c.leadingCaret >= 0)
            m.setLeading(c.leadingCaret);
        if (c.trailingCaret >= 0)
            m.setTrailing(c.trailingCaret);
        EXPECT_EQ(m.preview(), c.preview);
        EXPECT_EQ(m.leading(), c.leading);
        EXPECT_EQ(m.trailing(), c.trailing);
        EXPECT_EQ(m.applyEnabled(), c.apply);
    }
}

TEST(CutModel, EachButtonServesOnceUntilReset) {
    CutModel m("abc def");
    EXPECT_TRUE(m.setLeading(4));
    EXPECT_FALSE(m.leadingEnabled());
    EXPECT_TRUE(m.trailingEnabled());
    // The text has 7 characters: caret 2 means a trailing cut of 5, which together with the
    // leading 4 exceeds 7.
    EXPECT_FALSE(m.setTrailing(2)); // nothing left: everything starts over
    EXPECT_TRUE(m.leadingEnabled());
    EXPECT_TRUE(m.trailingEnabled());
    EXPECT_EQ(m.leading(), 0);
    EXPECT_EQ(m.preview(), "abc def");
    m.setTrailing(3);
    m.reset();
    EXPECT_EQ(m.trailing(), 0);
    EXPECT_TRUE(m.trailingEnabled());
    EXPECT_EQ(m.preview(), "abc def");
}
