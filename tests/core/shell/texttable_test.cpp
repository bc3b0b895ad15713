/*
 * Checks the parser of the translation tables, in which a line holds a position, a tab and a text.
 * The first test feeds single lines to parseLine() and expects an entry, a comment or a malformed
 * line; the second gives parse() a whole table and checks which lines survive.
 */
#include "core/shell/texttable.h"

#include <gtest/gtest.h>

using namespace tessaro;
using Kind = texttable::Line::Kind;

TEST(TextTable, ParsesEntriesEscapesAndComments) {
    struct Case {
        const char16_t* line;
        Kind kind;
        int position;
        const char16_t* text;
    };
    // Positions run from 0 to 999 and consist of digits alone, so a sign, a blank or 1000 makes
    // the line malformed. A closing carriage return is dropped, while other blanks in the text are
    // kept. Tabs and line ends inside a text must be written as escapes; a raw tab, an unknown
    // escape or a lone backslash at the end is refused.
    const Case cases[] = {
        {u"336\tGeen afbeeldingen", Kind::Entry, 336, u"Geen afbeeldingen"},
        {u"0\tDutch\r", Kind::Entry, 0, u"Dutch"},
        {u"12\t", Kind::Entry, 12, u""},
        {u"7\t kept blanks ", Kind::Entry, 7, u" kept blanks "},
        {u"5\tone\\ntwo\\tthree\\\\four", Kind::Entry, 5, u"one\ntwo\tthree\\four"},
        {u"356\t\\\\: leeg", Kind::Entry, 356, u"\\: leeg"},
        {u"999\tlast", Kind::Entry, 999, u"last"},
        {u"# comment\twith tab", Kind::Comment, -1, u""},
        {u"", Kind::Comment, -1, u""},
        {u"1000\tnext block", Kind::Malformed, -1, u""},
        {u"-1\tnegative", Kind::Malformed, -1, u""},
        {u"+4\tsigned", Kind::Malformed, -1, u""},
        {u" 4\tblank", Kind::Malformed, -1, u""},
        {u"4x\tletters", Kind::Malformed, -1, u""},
        {u"\tno position", Kind::Malformed, -1, u""},
        {u"44 no tab", Kind::Malformed, -1, u""},
        {u"99999999999\toverflow", Kind::Malformed, -1, u""},
        {u"4\traw\ttab", Kind::Malformed, -1, u""},
        {u"4\traw\u0007bell", Kind::Malformed, -1, u""},
        {u"4\tunknown \\r escape", Kind::Malformed, -1, u""},
        {u"4\tdangling \\", Kind::Malformed, -1, u""},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        const texttable::Line parsed = texttable::parseLine(line);
        EXPECT_EQ(parsed.kind, c.kind) << line.toStdString();
        if (c.kind == Kind::Entry) {
            EXPECT_EQ(parsed.position, c.position) << line.toStdString();
            EXPECT_EQ(parsed.text, QString::fromUtf16(c.text)) << line.toStdString();
        }
    }
}

TEST(TextTable, SkipsMalformedLinesAndKeepsTheLastOfARepeatedPosition) {
    const QHash<int, QString> table =
        texttable::parse(u"# header\n1\tone\n2\traw\u0001\n3\tthree\r\n1\tuno\n\n");
    EXPECT_EQ(table, (QHash<int, QString>{{1, u"uno"_qs}, {3, u"three"_qs}}));
}
