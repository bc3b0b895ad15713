/*
 * Checks the conversion between single bytes and UTF-16 characters in both directions, including
 * characters that no byte can hold.
 */
#include "core/io/ansi.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(Ansi, EveryCodeSurvivesARoundTrip) {
    QByteArray all(256, '\0');
    for (int code = 0; code < 256; ++code)
        all[code] = char(code);
    // Equality for the whole range also proves that no two codes share a character, since one of
    // them could not come back.
    EXPECT_EQ(ansi::encode(ansi::decode(all)), all);
}

TEST(Ansi, HighControlRangeMapsToTheCodePage) {
    struct Case {
        unsigned char code;
        char16_t unicode;
    };
    // 0x81 has no printable character in the code page and keeps its own number, so it still
    // converts back.
    const Case cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x93, 0x201C},
                          {0x9F, 0x0178}, {0xE9, 0x00E9}, {0xA0, 0x00A0}, {0x41, u'A'}};
    for (const Case& c : cases) {
        EXPECT_EQ(ansi::toUnicode(c.code).unicode(), c.unicode) << int(c.code);
        EXPECT_EQ(static_cast<unsigned char>(ansi::fromUnicode(QChar(c.unicode))), c.code);
    }
}

TEST(Ansi, CharactersWithoutAnEightBitFormBecomeQuestionMarks) {
    EXPECT_EQ(ansi::encode(u"a\u0100b\u4e2d"), QByteArray("a?b?"));
    EXPECT_EQ(ansi::roundTrip(u"caf\u00e9 \u0142"), QStringLiteral("caf\u00e9 ?"));
    EXPECT_FALSE(ansi::isRepresentable(QChar(0x0100)));
    EXPECT_TRUE(ansi::isRepresentable(QChar(0x20AC)));
}
