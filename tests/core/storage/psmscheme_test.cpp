/*
 * Pins the abbreviation and description BuildPSMScheme returns for an on/off switch, a
 * subject-only flag, a number of date levels and a subject position. The legal combinations run
 * through a table; the switched-off, subject-only and illegal results are checked one after
 * another. A scheme is built afresh for every check, so no state passes between them.
 */
#include "core/storage/psmscheme.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(PSMScheme, EveryOfferedCombinationGivesItsLevels) {
    struct Case {
        int dateLevels, subjectPosition;
        const char *abbr, *desc;
    };
    // Position 0 means no subject; otherwise the subject is the path level with that number. With
    // 3 levels, position 2 puts S second and gives YSMD.
    const Case cases[] = {
        {1, 0, "D", "Date taken"},
        {1, 1, "SD", "Subject/Date taken"},
        {2, 0, "YD", "Year/Date taken"},
        {2, 1, "SYD", "Subject/Year/Date taken"},
        {2, 2, "YSD", "Year/Subject/Date taken"},
        {3, 0, "YMD", "Year/Month/Date taken"},
        {3, 1, "SYMD", "Subject/Year/Month/Date taken"},
        {3, 2, "YSMD", "Year/Subject/Month/Date taken"},
        {3, 3, "YMSD", "Year/Month/Subject/Date taken"},
    };
    for (const Case& c : cases) {
        const PSMScheme scheme = BuildPSMScheme(true, false, c.dateLevels, c.subjectPosition);
        EXPECT_EQ(scheme.PSMAbbr, QString::fromLatin1(c.abbr)) << c.dateLevels << c.subjectPosition;
        EXPECT_EQ(scheme.PSMDesc, QString::fromLatin1(c.desc));
    }
}

TEST(PSMScheme, OffSubjectOnlyAndIllegalSettings) {
    EXPECT_EQ(BuildPSMScheme(false, true, 3, 1).PSMAbbr, QString());
    EXPECT_EQ(BuildPSMScheme(false, true, 3, 1).PSMDesc,
              QStringLiteral("Picture Storage Management is not active"));

    const PSMScheme only = BuildPSMScheme(true, true, 0, 0);
    EXPECT_EQ(only.PSMAbbr, QStringLiteral("S"));
    EXPECT_EQ(only.PSMDesc, QStringLiteral("Subject"));
    EXPECT_TRUE(only.hasSubject());

    // Zero levels are legal only with the subject-only flag, which is off here.
    for (const auto& [levels, position] : {std::pair{0, 0}, {4, 0}, {1, 2}, {2, 3}, {3, -1}}) {
        const PSMScheme bad = BuildPSMScheme(true, false, levels, position);
        EXPECT_EQ(bad.PSMAbbr, QStringLiteral("-1")) << levels << position;
        EXPECT_EQ(bad.PSMDesc,
                  QStringLiteral("Picture Storage Management: Defined scheme is illegal"));
        EXPECT_FALSE(bad.hasSubject());
    }
}
