#include "core/storage/sizefoldername.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Every character ten pixels wide.
int tenEach(const QString& text) {
    return int(text.size()) * 10;
}

TEST(SizeFolderName, HidesFolderNamesFromTheLeftThenCutsTheEnd) {
    const struct {
        const char* path;
        int maxWidth;
        const char* shown;
    } cases[] = {
        {"/Pics/2007/Party", 160, "/Pics/2007/Party"}, // fits
        {"/Pics/2007/Party", 150, "/../2007/Party"},
        {"/Pics/2007/Party", 130, "/../../Party"},
        {"/Pics/2007/Party", 100, "/../../..."}, // the last name stays, the end is cut
        {"/Pictures", 60, "/Pi..."},             // a single separator: only cut
        {"/", 10, "/"},
        {"/media/disk/Party", 120, "/../../Party"},
    };
    for (const auto& c : cases) {
        const QString shown = SizeFolderName(QString::fromLatin1(c.path), c.maxWidth, tenEach);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.path << " in " << c.maxWidth;
        EXPECT_LE(tenEach(shown), c.maxWidth) << c.path;
    }
}

TEST(SizeFolderName, MeasuresEachStepWithTheGivenWidth) {
    // Wide letters: the names are hidden one by one until the text fits.
    const auto wideW = [](const QString& text) {
        return int(text.size()) * 10 + int(text.count(u'W')) * 40;
    };
    EXPECT_EQ(SizeFolderName(QStringLiteral("/WWW/ab/cd"), 120, wideW),
              QStringLiteral("/../ab/cd"));
}

} // namespace
