/*
 * Checks the lookup of translated texts by language offset and position, and the table those texts
 * come from. The first tests call TResourceLocalizer for single texts, for lists and for the
 * languages on offer, including positions that hold nothing. The last one reads the compiled-in
 * Dutch table directly and parses it line by line, so that a faulty line is reported by its number
 * instead of going unnoticed as an empty text.
 */
#include "core/shell/resourcelocalizer.h"
#include "core/shell/texttable.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

constexpr int kDutch = 1000;
// The Dutch block: the original table ends at 883; the program's own texts lie at 890 to 899
// (the picture views) and from 901 on. 884 to 889 and 900 stay empty.
constexpr int kLastOriginalPosition = 883;
constexpr int kFirstOwnPosition = 901;

// The upper bound is exclusive: 999 is the last position of a block, and 1000 would already belong
// to the next one. Position 900 falls between the two ranges and is refused.
bool ownPosition(int position) {
    return (position >= 890 && position <= 899) ||
           (position >= kFirstOwnPosition && position < kDutch);
}

} // namespace

// The list starts with a stale entry to show that the call replaces its contents instead of adding
// to them.
TEST(ResourceLocalizer, FindsDutchAsTheOnlyLanguage) {
    QList<LanguageEntry> languages{{u"stale"_qs, 5}};
    TResourceLocalizer::GetLanguages(languages);
    EXPECT_EQ(languages, (QList<LanguageEntry>{{u"Dutch"_qs, kDutch}}));
}

TEST(ResourceLocalizer, ReadsTextsByPosition) {
    struct Case {
        int position;
        const char16_t* text;
    };
    const Case cases[] = {
        {0, u"Dutch"},
        {336, u"Geen afbeeldingen gevonden in de map van typen die Tessaro ondersteunt, kies een "
              u"andere map"},
        {293, u"Een bestands- of mapnaam mag geen van de volgende tekens bevatten:"},
        {319, u"Instellingen van stap 3 en de laatste stap zijn opgeslagen als "
              u"standaardinstellingen"},
        {338, u"Fout bij het schrijven, de schijf is mogelijk vol: "},
        {356, u"\\: leeg. Kan de volgende map niet controleren: "},
        {554, u"' is in gebruik in de huidige sessie!\nWeet u zeker dat u het wilt verwijderen?"},
        {8, u"&Annuleren"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TResourceLocalizer::GetString(kDutch, c.position), QString::fromUtf16(c.text))
            << c.position;
}

// Covers unused positions inside the block (884, 900, 999), positions outside it (-1, 1000) and
// offsets without a table. Offset 0 has none even for 336, a position that Dutch does fill.
TEST(ResourceLocalizer, MissingTextsAreEmpty) {
    for (const int position : {884, 900, 999, -1, 1000})
        EXPECT_TRUE(TResourceLocalizer::GetString(kDutch, position).isEmpty()) << position;
    EXPECT_TRUE(TResourceLocalizer::GetString(2000, 0).isEmpty());
    EXPECT_TRUE(TResourceLocalizer::GetString(0, 336).isEmpty());
}

// Four positions give two texts: 343 stays ahead of 340 as requested, and 900 and 884 leave no
// empty entry behind. Results therefore cannot be matched to the request by index.
TEST(ResourceLocalizer, GetStringsKeepsTheOrderAndSkipsMissingPositions) {
    QStringList list{u"stale"_qs};
    TResourceLocalizer::GetStrings(list, kDutch, {343, 900, 340, 884});
    EXPECT_EQ(list, (QStringList{TResourceLocalizer::GetString(kDutch, 343),
                                 TResourceLocalizer::GetString(kDutch, 340)}));
}

// Every line of the compiled-in table is well formed, and every text fits its place.
TEST(ResourceLocalizer, DutchTableIsWellFormed) {
    QFile file(u":/i18n/nl.tsv"_qs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // Decoding does not fail on invalid bytes but puts this character in their place, so finding
    // it reveals a wrongly encoded table.
    ASSERT_FALSE(content.contains(QChar::ReplacementCharacter)) << "not UTF-8";

    QSet<int> positions;
    int lineNumber = 0;
    // The pieces are views into content, which must stay alive and unchanged during the loop.
    for (const QStringView line : QStringView(content).tokenize(u'\n')) {
        ++lineNumber;
        const texttable::Line parsed = texttable::parseLine(line);
        ASSERT_NE(parsed.kind, texttable::Line::Kind::Malformed) << "line " << lineNumber;
        if (parsed.kind != texttable::Line::Kind::Entry)
            continue;
        // Parsing the whole table would keep only the last of two equal positions and hide the
        // mistake, so repeats are looked for here.
        EXPECT_FALSE(positions.contains(parsed.position)) << "repeated " << parsed.position;
        positions.insert(parsed.position);
        EXPECT_TRUE(parsed.position <= kLastOriginalPosition || ownPosition(parsed.position))
            << "line " << lineNumber;
        EXPECT_LE(parsed.text.size(), 255) << "position " << parsed.position;
        EXPECT_FALSE(parsed.text.contains(u"QQ"_qs)) << "position " << parsed.position;
    }
    EXPECT_TRUE(positions.contains(0));
}
