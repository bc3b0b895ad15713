#include "core/retitle/companionnames.h"
#include "core/retitle/foldernameindex.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

class FolderNameIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two files differ in case alone, so the folder must be on a case-sensitive file system.
        for (const char* name : {"IMG_1.jpg", "IMG_1.wav", "IMG_1.WAV", "IMG_2.Mov"})
            test::writeBytes(dir.filePath(name), name);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(FolderNameIndexTest, FindsTheExactSpellingFirstThenAnyOther) {
    const FolderNameIndex index(dir.path());
    const struct {
        const char* asked;
        const char* found; // empty: none
    } cases[] = {
        {"IMG_1.WAV", "IMG_1.WAV"}, {"IMG_1.wav", "IMG_1.wav"}, {"img_2.mov", "IMG_2.Mov"},
        {"IMG_3.wav", ""},          {"IMG_1.mov", ""},
    };
    for (const auto& c : cases) {
        const QString expected = *c.found ? path(c.found) : QString();
        EXPECT_EQ(index.find(c.asked), expected) << c.asked;
    }
}

TEST_F(FolderNameIndexTest, FollowsRenamesOfEachSpellingApart) {
    FolderNameIndex index(dir.path());
    // One of two spellings moves away: the other is still found.
    ASSERT_TRUE(QFile::rename(path("IMG_1.WAV"), path("Beach.WAV")));
    // Removal must drop this one spelling, not the whole case-insensitive name, or IMG_1.wav would
    // be lost with it.
    index.removed("IMG_1.WAV");
    index.added("Beach.WAV");
    // Neither spelling matches exactly, so the remaining one is the answer.
    EXPECT_EQ(index.find("img_1.WAV"), path("IMG_1.wav"));
    EXPECT_EQ(index.find("beach.wav"), path("Beach.WAV"));

    // A listed file removed behind the index's back is not reported.
    ASSERT_TRUE(QFile::remove(path("IMG_2.Mov")));
    EXPECT_EQ(index.find("IMG_2.Mov"), QString());
}

// Whether a picture may take a file along is told by the stems of the names the index holds,
// kept as files come and go.
TEST_F(FolderNameIndexTest, TellsWhichPicturesMayHaveCompanions) {
    FolderNameIndex index(dir.path());
    index.added("IMG_4.jpg");
    index.added("IMG_5.JPG");
    index.added("img_5.jpg");
    index.added("IMG_6.jpg");
    index.added("IMG_6.jpg.xmp");
    index.added("IMG_7.jpg");
    index.added("IMG_7.nef");
    index.removed("IMG_7.nef");
    const auto may = [&index](const char* picture, const QStringList& extensions) {
        return MayHaveCompanions(picture, extensions, [&index](const QString& stem) {
            return index.namesWithStem(stem);
        });
    };
    const struct {
        const char* picture;
        QStringList extensions;
        bool may;
    } cases[] = {
        {"IMG_1.jpg", {"wav"}, true},         // its voice file, in either letter case
        {"img_2.JPG", {}, true},              // a movie file of its stem, though no picture
        {"IMG_4.jpg", {"wav", "xmp"}, false}, // alone with its stem
        {"IMG_5.JPG", {}, false},             // its twin in another letter case is none
        {"IMG_6.jpg", {"xmp"}, true},         // a side file of its whole name
        {"IMG_7.jpg", {}, false},             // its raw file went
        {"IMG_4.jpg", {"tar.gz"}, true},      // an extension with a dot hides in the stem
    };
    for (const auto& c : cases)
        EXPECT_EQ(may(c.picture, c.extensions), c.may) << c.picture;
}

} // namespace
