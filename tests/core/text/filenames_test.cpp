/*
 * Checks how a file name loses its extension and, on request, the digits and signs at its end, and
 * which dots count as the start of an extension.
 */
#include "core/text/filenames.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(StripExtension, RemovesTheExtensionAndOptionallyTrailingNonLetters) {
    struct Case {
        QString name;
        bool dropDot;
        bool stripNonLetters;
        QString expected;
    };
    // Only the last dot counts, so "a.b.c" gives "a.b". With dropDot off the dot stays, unless
    // stripping non-letters removes it as well. Stripping runs back to the last letter: "DSC_0123"
    // ends as "DSC", and a name without letters ends empty.
    const Case cases[] = {
        {u"DSC_0123.JPG"_s, true, true, u"DSC"_s},
        {u"DSC_0123.JPG"_s, true, false, u"DSC_0123"_s},
        {u"abc.jpg"_s, false, false, u"abc."_s},
        {u"abc.jpg"_s, false, true, u"abc"_s},
        {u"a.b.c"_s, true, false, u"a.b"_s},
        {u"noext"_s, true, false, u"noext"_s},
        {u".hidden"_s, true, false, u""_s},
        {u"2021-05-03.jpg"_s, true, true, u""_s},
        {u"Café 01_.jpg"_s, true, true, u"Café"_s},
        {u"x-ï-1.png"_s, true, true, u"x-ï"_s},
        {u"ABC 12.JPG"_s, true, true, u"ABC"_s},
        {u""_s, true, true, u""_s},
        {u"Москва 2023.jpg"_s, true, true, u"Москва"_s},
        {u"北京_01.jpg"_s, true, true, u"北京"_s},
        {u"party🎉.jpg"_s, true, true, u"party"_s},
        {u"\U00020000-1.jpg"_s, true, true, u"\U00020000"_s}, // a letter in a surrogate pair
        {u"Ramý.jpg"_s, true, true, u"Ram"_s},                // "ý" folds to no a..z, as ever
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripExtension(c.name, c.dropDot, c.stripNonLetters), c.expected)
            << c.name.toStdString();
}

TEST(StripExtension, ADotBeforeAFolderSeparatorStartsNoExtension) {
    // The last dot belongs to a folder here, since a slash, backslash or colon follows it, so the
    // path comes back whole.
    for (const QString& path : {u"dir.v2/file"_s, u"dir.v2\\file"_s, u"x.y:file"_s})
        EXPECT_EQ(StripExtension(path, true, false), path);
    EXPECT_EQ(StripExtension(u"dir.v2/file.jpg", true, false), u"dir.v2/file"_s);
}
