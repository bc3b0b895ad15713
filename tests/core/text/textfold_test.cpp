/*
 * Checks accent folding at three levels: one code unit, a whole text, and the first or last
 * character of a text that is also put in lower case.
 */
#include "core/text/textfold.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(FoldAccent, FoldsTheAccentedLowerCaseLetters) {
    // Each string lists the letters that fold to the plain one beside it.
    const std::pair<QString, QChar> folds[] = {
        {u"áàäâå"_s, u'a'}, {u"éèëê"_s, u'e'}, {u"íìïî"_s, u'i'}, {u"óòöôø"_s, u'o'},
        {u"úùüû"_s, u'u'},  {u"ñ"_s, u'n'},    {u"ç"_s, u'c'}};
    for (const auto& [accented, plain] : folds) {
        for (QChar ch : accented)
            EXPECT_EQ(FoldAccent(ch.unicode()), plain.unicode()) << int(ch.unicode());
    }
    // Accented capitals are not in the table, so they come back unchanged like plain letters and
    // signs.
    for (QChar ch : u"ÉÅÑaz0 ?ßýœ"_s)
        EXPECT_EQ(FoldAccent(ch.unicode()), ch.unicode()) << int(ch.unicode());
}

TEST(FoldAccents, FoldsOtherScriptsByTheirCanonicalDecomposition) {
    // The Latin capitals "É" and "Ø" stay, yet the Cyrillic capital "Ё" does fold. A letter
    // without a decomposition, such as "ł", is kept.
    const std::pair<QString, QString> cases[] = {
        {u"Élan café"_s, u"Élan cafe"_s},
        {u"naïve Øre ø"_s, u"naive Øre o"_s},
        {u"ABC xyz 09"_s, u"ABC xyz 09"_s},
        {u"a\u2013b"_s, u"a\u2013b"_s},
        {u"ёлка Ёлка"_s, u"елка Елка"_s},
        {u"Ελλάδα ά ϊ"_s, u"Ελλαδα α ι"_s},
        {u"őłę ǿ"_s, u"ołe o"_s},             // "ǿ" decomposes into "ø", which the table folds
        {u"한국 北京"_s, u"한국 北京"_s},     // a syllable is no letter with marks
        {u"🎉\U0001D400"_s, u"🎉\U0001D400"_s}, // no canonical decomposition
        {u""_s, u""_s},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldAccents(text), folded);
}

TEST(FoldEdgeChar, LowerCasesAndFoldsOneEdge) {
    // The whole text is put in lower case, but only the chosen edge is folded: "CaféÉ" gives
    // "cafée" with its inner accent kept. Lower case has to come first, because "É" itself does
    // not fold.
    const std::tuple<QString, TextEdge, QString> cases[] = {
        {u"Éa"_s, TextEdge::First, u"ea"_s},      {u"Éa"_s, TextEdge::Last, u"éa"_s},
        {u"CaféÉ"_s, TextEdge::Last, u"cafée"_s}, {u"1é"_s, TextEdge::First, u"1é"_s},
        {u"ÀB"_s, TextEdge::First, u"ab"_s},      {u"É"_s, TextEdge::Last, u"e"_s},
        {u"Ёж"_s, TextEdge::First, u"еж"_s},      {u"ΆΆ"_s, TextEdge::Last, u"άα"_s},
        {u"a🎉"_s, TextEdge::Last, u"a🎉"_s},       {u""_s, TextEdge::First, u""_s},
    };
    for (const auto& [text, edge, expected] : cases)
        EXPECT_EQ(FoldEdgeChar(text, edge), expected);
}
