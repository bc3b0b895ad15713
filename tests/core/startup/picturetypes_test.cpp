/*
 * Checks which file names count as pictures, and that a folder is recognised by such a file
 * directly in it, against a temporary folder that is filled step by step.
 */
#include "core/startup/picturetypes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(PictureTypes, KnowsTheListedExtensionsInAnyCase) {
    const struct {
        const char* name;
        bool picture;
    } cases[] = {{"a.jpg", true},      {"b.JPEG", true}, {"c.Png", true},   {"d.tif", true},
                 {"e.ico", true},      {"f.gif", true},  {"g.bmp", true},   {"h.wmf", true},
                 {"i.emf", true},      {"j.jpe", false}, {"k.tiff", false}, {"jpg", false},
                 {"l.jpg.txt", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isPictureName(QString::fromLatin1(c.name)), c.picture) << c.name;
}

TEST(PictureTypes, FolderHoldsPicturesLooksAtFilesOnly) {
    QTemporaryDir dir;
    EXPECT_FALSE(FolderHoldsPictures(dir.path()));
    // A folder with a picture extension is no picture, so the next check still expects false
    // although the name folder.jpg would pass isPictureName.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    test::writeBytes(dir.filePath("notes.txt"), "x");
    EXPECT_FALSE(FolderHoldsPictures(dir.path()));
    test::writeBytes(dir.filePath("IMG_1.JPG"), "x");
    EXPECT_TRUE(FolderHoldsPictures(dir.path()));
    EXPECT_FALSE(FolderHoldsPictures(dir.filePath("missing")));
}
