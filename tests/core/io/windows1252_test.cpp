/*
 * Checks the code page in both directions: decoding all 256 byte values must give 256 characters
 * that the page itself claims to contain, while sampled codes and characters pin down where it
 * departs from Latin-1.
 */
#include "core/io/windows1252.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(Windows1252, EveryCodeIsADifferentCharacterOfThePage) {
    QByteArray all(256, '\0');
    for (int code = 0; code < 256; ++code)
        all[code] = char(code);
    const QString text = windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    QSet<QChar> distinct;
    for (QChar ch : text) {
        EXPECT_TRUE(windows1252::contains(ch.unicode())) << int(ch.unicode());
        distinct.insert(ch);
    }
    // The set drops duplicates, so a size of 256 means no two codes share a character.
    EXPECT_EQ(distinct.size(), 256);
}

TEST(Windows1252, HighControlRangeMapsToTheCodePage) {
    struct Case {
        unsigned char code;
        char16_t unicode;
    };
    const Case cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x93, 0x201C},
                          {0x9F, 0x0178}, {0xE9, 0x00E9}, {0xA0, 0x00A0}, {0x41, u'A'}};
    for (const Case& c : cases)
        EXPECT_EQ(windows1252::toUnicode(c.code).unicode(), c.unicode) << int(c.code);
}

TEST(Windows1252, HoldsNoCharacterBeyondItsPage) {
    // U+0080 is refused because code 0x80 stands for U+20AC, while code 0x81 keeps its own number.
    for (char32_t ch : {U'\u0080', U'\u0100', U'\u0142', U'\u0451', U'\u4eac', U'\U0001F389'})
        EXPECT_FALSE(windows1252::contains(ch)) << uint(ch);
}
