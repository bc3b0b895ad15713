#include "core/platform/systemfacts.h"
#include "core/retitle/namechecks.h"
#include "core/retitle/rtitle.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/language.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::writeBytes;

namespace {

class NameChecksTest : public ::testing::Test {
protected:
    NameChecksTest() {
        // The side files differ from the picture in case or extension, and b_1.jpg occupies the
        // first number for b.jpg.
        for (const char* name : {"IMG_1.JPG", "img_1.Xmp", "IMG_1.wav", "b.jpg", "b_1.jpg"})
            writeBytes(dir.filePath(name), {});
    }
    QTemporaryDir dir;
    NameChecks names;
};

TEST_F(NameChecksTest, SyncFilesAreFoundWhateverTheirCase) {
    const QString folder = dir.path();
    EXPECT_EQ(names.existingName(folder, "IMG_1.xmp"), "img_1.Xmp");
    EXPECT_EQ(names.existingName(folder, "img_1.WAV"), "IMG_1.wav");
    EXPECT_EQ(names.existingName(folder, "IMG_1.mov"), "");
    EXPECT_EQ(names.existingName(folder, "b.wav"), "");
}

TEST_F(NameChecksTest, UniqueNamesCountFromTheStartNumber) {
    const QString folder = dir.path();
    // Counting begins one above the start number: from 0, b_1.jpg is taken and b_2.jpg is free;
    // from 4, the first try is 5.
    EXPECT_EQ(names.MakeUnique(folder, "b.jpg", false, 0), (RMakeUnique{"b_2.jpg", 2}));
    EXPECT_EQ(names.MakeUnique(folder, "B.JPG", false, 4), (RMakeUnique{"B_5.JPG", 5}));
    // With voice files, IMG_1.wav takes the name img_1 for every extension.
    EXPECT_FALSE(names.IsNameFree(folder, "img_1.png", true));
    EXPECT_TRUE(names.IsNameFree(folder, "img_1.png", false));
    // The callback receives the candidate in lower case. Number 1 is already occupied on disk as
    // IMG_1.JPG, so 2 is the first one left.
    EXPECT_EQ(names.MakeUnique(folder, "IMG.jpg", true, 0,
                               [](const QString& low) { return low == "img_1.jpg"; }),
              (RMakeUnique{"IMG_2.jpg", 2}));
    // The root already ends in a slash, so no second one may be added.
    EXPECT_EQ(pathInFolder("/", "a.jpg"), "/a.jpg");
    EXPECT_EQ(pathInFolder("/pics", "a.jpg"), "/pics/a.jpg");
}

TEST(TitleTexts, ErrorAndWarningTextsByCode) {
    EXPECT_EQ(TitleErrorText(kNameExists), "File with this name already exists (Check 'Force "
                                           "Uniqueness' to automatically solve error)");
    EXPECT_EQ(TitleErrorText(kTitleEmpty), "Title cannot be empty");
    EXPECT_EQ(TitleWarningText(2),
              "Defined number of digits to make number too small to hold Counter value");
    for (int code : {0, 7})
        EXPECT_EQ(TitleErrorText(code), "");
    EXPECT_EQ(TitleWarningText(6), "");

    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    EXPECT_EQ(TitleErrorText(kTitleEmpty), "Titel mag niet leeg zijn");
    // The drive question keeps its backslash in Dutch too.
    QTemporaryDir dir;
    writeBytes(dir.filePath("FolderUnique.dat"), FolderUniqueRec{"D:\\Pics", true}.encode());
    test::FakePrompts prompts;
    QStringList checkFolders;
    CheckOnUniqueFolders(dir.filePath("FolderUnique.dat"), prompts, LocalSystem(), checkFolders);
    setCurrentLanguage(Language::english());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().text,
              "Station D\\: leeg. Kan de volgende map niet controleren: D:\\Pics Doorgaan?");
}

} // namespace
