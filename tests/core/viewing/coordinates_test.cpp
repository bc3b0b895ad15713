/*
 * Checks the change from the reader's coordinate notation to a compact one, the joining of
 * latitude and longitude, and the map address built from such a position. Text that does not fit
 * the notation comes out empty.
 */
#include "core/viewing/coordinates.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct CoordinateCase {
    const char* reader;
    const char* compact;
};

TEST(FormatCoordinate, KeepsWellFormedCoordinatesAndRefusesTheRest) {
    // Seconds given as a fraction become one rounded decimal, 3025/100 to 30.3, and must be below
    // 60 before rounding: 5999/100 passes and shows as 60.0. Whole seconds may be 60.
    const CoordinateCase cases[] = {
        {"70,5,30N", "70 5 30 N"},
        {"52,22,1050/100N", "52 22 10.5 N"},
        {"52,22,3071/100E", "52 22 30.7 E"},
        {"4,53,3025/100W", "4 53 30.3 W"}, // one decimal, rounded
        {"0,0,0S", "0 0 0 S"},
        {"10,60,60N", "10 60 60 N"},       // whole seconds of 60 are accepted
        {"10,5,60/1N", ""},                // a fraction must stay below 60
        {"10,5,5999/100N", "10 5 60.0 N"}, // below 60 before rounding
        {"10,61,0N", ""},                  // minutes above 60
        {"10,5,61N", ""},                  // whole seconds above 60
        {"10,5,1/0N", ""},                 // no denominator
        {"10,5,a/2N", ""},
        {"1.5,5,3N", ""},   // degrees must be whole
        {"52,22.175N", ""}, // degrees and decimal minutes
        {"1,2N", ""},       // too short
        {"", ""},
    };
    for (const auto& [reader, compact] : cases)
        EXPECT_EQ(FormatCoordinate(QString::fromLatin1(reader)), QString::fromLatin1(compact))
            << reader;
}

TEST(FormatLatLong, JoinsBothHalvesAndDropsALoneComma) {
    // The tilde parts the halves. One missing half keeps its side of the comma, while two refused
    // halves give nothing at all.
    const CoordinateCase cases[] = {
        {"52,22,1050/100N~4,53,302/10E", "52 22 10.5 N,4 53 30.2 E"},
        {"52,22,1050/100N~", "52 22 10.5 N,"},
        {"~4,53,30E", ",4 53 30 E"},
        {"52,22.1N~4,53.5E", ""},
        {"", ""},
    };
    for (const auto& [reader, compact] : cases)
        EXPECT_EQ(FormatLatLong(QString::fromLatin1(reader)), QString::fromLatin1(compact))
            << reader;
}

TEST(MapAddress, AsksTheServiceForThePosition) {
    const QUrl address = mapAddress(QStringLiteral("https://maps.example.org"),
                                    QStringLiteral("52 22 10.5 N,4 53 30.2 E"));
    EXPECT_EQ(address.toString(QUrl::FullyDecoded),
              QStringLiteral("https://maps.example.org/maps?q=52 22 10.5 N,4 53 30.2 E"));
    // In the encoded address each space becomes %20, while the comma stays as it is; the decoded
    // form above would not show that.
    EXPECT_EQ(address.toEncoded(),
              QByteArray("https://maps.example.org/maps?q=52%2022%2010.5%20N,4%2053%2030.2%20E"));
}

} // namespace
} // namespace tessaro
