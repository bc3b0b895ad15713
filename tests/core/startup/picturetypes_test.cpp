#include "core/startup/picturetypes.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(PictureTypes, KnowsTheListedExtensionsInAnyCase) {
    const struct {
        const char* name;
        bool picture;
        bool raw;
        bool takesRaw;
    } cases[] = {{"a.jpg", true, false, true},       {"b.JPEG", true, false, true},
                 {"j.jpe", true, false, true},       {"c.Png", true, false, false},
                 {"d.tif", true, false, false},      {"k.tiff", true, false, false},
                 {"e.ico", true, false, false},      {"f.gif", true, false, false},
                 {"g.bmp", true, false, false},      {"h.wmf", true, false, false},
                 {"i.emf", true, false, false},      {"IMG_1.HEIC", true, false, true},
                 {"m.heif", true, false, true},      {"n.HIF", true, false, true},
                 {"o.avif", true, false, false},     {"p.webp", true, false, false},
                 {"DSC_1.CR2", true, true, false},   {"q.cr3", true, true, false},
                 {"r.nef", true, true, false},       {"s.NRW", true, true, false},
                 {"t.arw", true, true, false},       {"u.srf", true, true, false},
                 {"v.sr2", true, true, false},       {"w.dng", true, true, false},
                 {"x.orf", true, true, false},       {"y.rw2", true, true, false},
                 {"z.raf", true, true, false},       {"aa.pef", true, true, false},
                 {"ab.srw", true, true, false},      {"ac.X3F", true, true, false},
                 {"ad.mp4", true, false, false},     {"ae.M4V", true, false, false},
                 {"af.3gp", true, false, false},     {"ag.mts", true, false, false},
                 {"ah.m2ts", true, false, false},    {"ai.avi", true, false, false},
                 {"aj.mkv", true, false, false},     {"IMG_1.MOV", true, false, false},
                 {"voice.wav", false, false, false}, {"side.xmp", false, false, false},
                 {"jpg", false, false, false},       {"l.jpg.txt", false, false, false},
                 {"nef", false, false, false},       {"", false, false, false}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(isPictureName(name), c.picture) << c.name;
        EXPECT_EQ(isRawName(name), c.raw) << c.name;
        EXPECT_EQ(takesRawCompanion(name), c.takesRaw) << c.name;
    }
}

// Which names of a folder are rows: a movie of a picture's stem and the raw file of a JPEG or
// HEIC go with that picture; alone, or beside another kind, they are rows.
TEST(PictureTypes, CompanionsOfAnotherRowAreNoRows) {
    const struct {
        const char* what;
        QStringList names;
        QStringList rows;
    } cases[] = {
        {"a raw and JPEG pair", {"DSC_1.NEF", "DSC_1.JPG"}, {"DSC_1.JPG"}},
        {"a raw file of a HEIC, any letter case", {"img_2.dng", "IMG_2.HEIC"}, {"IMG_2.HEIC"}},
        {"a raw file alone", {"DSC_3.CR2"}, {"DSC_3.CR2"}},
        {"a raw file beside a PNG", {"a.png", "a.arw"}, {"a.png", "a.arw"}},
        {"two raw files of one JPEG", {"b.jpe", "b.cr2", "b.dng"}, {"b.jpe"}},
        {"a Live Photo", {"IMG_4.HEIC", "IMG_4.MOV"}, {"IMG_4.HEIC"}},
        {"a movie of a raw file alone", {"c.orf", "c.mov"}, {"c.orf"}},
        {"a movie alone", {"IMG_5.MOV"}, {"IMG_5.MOV"}},
        {"a movie beside a video of its stem", {"d.mp4", "d.mov"}, {"d.mp4"}},
        {"different stems", {"e.jpg", "f.mov", "g.nef"}, {"e.jpg", "f.mov", "g.nef"}},
        {"a movie of a picture's whole name", {"h.jpg", "h.jpg.mov"}, {"h.jpg"}},
        {"a raw file of a JPEG's whole name", {"i.jpg", "i.jpg.nef"}, {"i.jpg", "i.jpg.nef"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutCompanions(c.names), c.rows) << c.what;
}

TEST(PictureTypes, FolderHoldsPicturesLooksAtFilesOnly) {
    QTemporaryDir dir;
    EXPECT_FALSE(FolderHoldsPictures(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    for (const char* other : {"notes.txt", "voice.wav", "IMG_1.JPG.xmp"})
        test::writeBytes(dir.filePath(other), "x");
    EXPECT_FALSE(FolderHoldsPictures(dir.path()));
    test::writeBytes(dir.filePath("clip.MP4"), "x");
    EXPECT_TRUE(FolderHoldsPictures(dir.path()));
    EXPECT_FALSE(FolderHoldsPictures(dir.filePath("missing")));
}
