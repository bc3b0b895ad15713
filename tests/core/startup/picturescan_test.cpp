#include "core/startup/picturescan.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The files stay empty, so a name is listed for its extension and the kind of file, not for
// picture data inside.
void touch(const QString& path) {
    test::writeBytes(path, {});
}

QStringList sortedScan(const QString& folder, test::FakePrompts& prompts) {
    QStringList names = ListPictureFiles(folder, prompts).names;
    SortPictureNames(names);
    return names;
}

} // namespace

TEST(PictureScan, ListsOnlyWritablePictureFilesDirectlyInTheFolderWithoutCompanions) {
    QTemporaryDir dir;
    for (const char* name :
         {"x.jpeg",    "y.JPEG",    "a.jpg",     "b.bmp",        "c.wmf",       "d.emf",
          "e.ico",     "f.tif",     "g.png",     "h.gif",        ".hidden.jpg", "z.jpe",
          "w.tiff",    "notes.txt", "noext",     "readonly.jpg", "IMG_1.HEIC",  "IMG_1.MOV",
          "DSC_2.NEF", "DSC_2.JPG", "DSC_3.CR2", "clip.mp4",     "voice.wav"})
        touch(dir.filePath(name));
    test::makeReadOnly(dir.filePath("readonly.jpg"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("thumbs.jpg"));
    touch(dir.filePath("thumbs.jpg/inner.jpg"));
    ASSERT_TRUE(QFile::link(dir.filePath("a.jpg"), dir.filePath("link.jpg")));

    test::FakePrompts prompts;
    EXPECT_EQ(sortedScan(dir.path(), prompts),
              QStringList({".hidden.jpg", "a.jpg", "b.bmp", "c.wmf", "clip.mp4", "d.emf",
                           "DSC_2.JPG", "DSC_3.CR2", "e.ico", "f.tif", "g.png", "h.gif",
                           "IMG_1.HEIC", "w.tiff", "x.jpeg", "y.JPEG", "z.jpe"}));
}

TEST(PictureScan, ListsNamesInAnyScript) {
    QTemporaryDir dir;
    // The longest name a folder holds: 255 bytes of UTF-8, 130 characters.
    const QString longest = QString(125, u'ф') + QStringLiteral("x.jpg");
    QStringList names = {"фото.jpg", "Ελλάδα.JPG", "北京.png", "🎉party.jpg", longest};
    for (const QString& name : names)
        touch(dir.filePath(name));
    // Makes sure the file system took the long name in full before the scan is judged by it.
    ASSERT_TRUE(QFile::exists(dir.filePath(longest)));

    test::FakePrompts prompts;
    QStringList listed = ListPictureFiles(dir.path(), prompts).names;
    // Only the set of names matters here, so both lists get the same plain sort instead of the
    // locale's order.
    listed.sort();
    names.sort();
    EXPECT_EQ(listed, names);
}

// A name that is not valid UTF-8 cannot become a row: it is counted, not listed and not
// mangled into another name. Every entry of the folder counts, picture or not.
TEST(PictureScan, CountsPicturesWhoseNamesAreNotUtf8InsteadOfListingThem) {
    QTemporaryDir dir;
    for (const QByteArray& name :
         {QByteArray("ok.jpg"), QByteArray("caf\xE9.jpg"), QByteArray("\xFF.png"),
          QByteArray("notes\xFF.txt"), QByteArray("\xC3\xA9t\xC3\xA9.jpg")})
        test::writeRawName(dir.path(), name);
    test::FakePrompts prompts;
    PictureScan scan = ListPictureFiles(dir.path(), prompts);
    scan.names.sort();
    EXPECT_EQ(scan.names, QStringList({"ok.jpg", "été.jpg"}));
    // Only caf\xE9.jpg and \xFF.png count; notes\xFF.txt is undecodable as well but is no picture,
    // so it shows up only among the 5 entries.
    EXPECT_EQ(scan.undecodable, 2);
    EXPECT_EQ(scan.entries, 5);
}

TEST(PictureScan, MissingFolderListsNothing) {
    QTemporaryDir dir;
    test::FakePrompts prompts;
    EXPECT_TRUE(ListPictureFiles(dir.filePath("gone"), prompts).names.isEmpty());
}

// 1003 entries are twice 501 plus one, which gives two yields. The files are no pictures, so the
// count goes by entries and not by names listed.
TEST(PictureScan, LetsTheWindowSystemThroughOnceEvery501Entries) {
    QTemporaryDir dir;
    for (int i = 0; i < 1003; ++i)
        touch(dir.filePath(QStringLiteral("f%1.txt").arg(i)));
    test::FakePrompts prompts;
    ListPictureFiles(dir.path(), prompts);
    EXPECT_EQ(prompts.yields(), 2);
}

TEST(PictureScan, SortIgnoresLetterCase) {
    struct Case {
        QStringList names;
        QStringList sorted;
    };
    const Case cases[] = {
        {{"b.JPG", "A.jpg", "c.png"}, {"A.jpg", "b.JPG", "c.png"}},
        {{"IMG_10.jpg", "img_1.jpg", "Img_2.jpg"}, {"img_1.jpg", "IMG_10.jpg", "Img_2.jpg"}},
        // Names equal but for case come in code-unit order, whatever the folder's order.
        {{"a.jpg", "A.jpg"}, {"A.jpg", "a.jpg"}},
        {{"A.jpg", "a.jpg"}, {"A.jpg", "a.jpg"}},
    };
    for (const Case& c : cases) {
        QStringList names = c.names;
        SortPictureNames(names);
        EXPECT_EQ(names, c.sorted) << c.names.join(' ').toStdString();
    }
}

// Comparing code units would put é after z; French collation places it between e and f.
TEST(PictureScan, SortFollowsTheLocaleCollation) {
    QStringList names = {"z.jpg", "é.jpg", "e.jpg", "f.jpg"};
    SortPictureNames(names, QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(names, QStringList({"e.jpg", "é.jpg", "f.jpg", "z.jpg"}));
}
