#include "core/viewing/thumbnailnames.h"
#include "gui/editing/titlegrid.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/viewing/thumbnailcache.h"
#include "gui/viewing/thumbnailmaker.h"
#include "gui/viewing/thumbnailstore.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>
#include <sys/stat.h>

using namespace tessaro;

namespace {

const QColor kPictureColour(200, 30, 30);
const QColor kExifColour(30, 30, 200);
const QColor kCachedColour(30, 200, 30);

QImage filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return bytes;
}

// A JPEG picture in the picture colour; with a thumbnail size, its Exif data carries a thumbnail
// of that size in the Exif colour; orientation, when given, is stored too.
void writePicture(const QString& path, QSize thumbnail = {}, int orientation = 0) {
    test::writeBytes(path, jpegOf(filled({600, 400}, kPictureColour)));
    if (!thumbnail.isValid() && orientation == 0)
        return;
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    if (orientation != 0)
        exif["Exif.Image.Orientation"] = uint16_t(orientation);
    if (thumbnail.isValid()) {
        const QByteArray small = jpegOf(filled(thumbnail, kExifColour));
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(small.data()),
                                                long(small.size()));
    }
    image->writeMetadata();
}

bool colourNear(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

QColor centreOf(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

unsigned modeOf(const QString& path) {
    struct stat facts {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &facts), 0);
    return facts.st_mode & 0777;
}

qint64 seconds(const QString& path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

// An entry as a file manager writes one, by the standard's rules.
void writeAsFileManager(const QString& root, const QString& picture, qint64 mtime,
                        const QColor& colour, ThumbnailSize size = ThumbnailSize::Normal) {
    const QString uri = ThumbnailUri(picture);
    const QString entry = ThumbnailEntryPath(root, size, uri);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    QImage image = filled(size == ThumbnailSize::Large ? QSize(256, 170) : QSize(128, 85), colour);
    image.setText("Thumb::URI", uri);
    image.setText("Thumb::MTime", QString::number(mtime));
    ASSERT_TRUE(image.save(entry, "PNG"));
}

class ThumbnailCacheTest : public ::testing::Test {
protected:
    QString picture(const QString& name) const { return QDir(folder).filePath(name); }
    QString entryOf(const QString& path) const {
        return ThumbnailEntryPath(root, ThumbnailSize::Normal, ThumbnailUri(path));
    }

    QTemporaryDir dir;
    QString folder = dir.filePath("pictures");
    QString root = dir.filePath("cache/thumbnails");
    ThumbnailCache cache{root};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }
};

} // namespace

TEST(ThumbnailNames, FollowTheStandard) {
    // The standard's own example.
    EXPECT_EQ(ThumbnailUri("/home/jens/photos/me.png"), "file:///home/jens/photos/me.png");
    EXPECT_EQ(ThumbnailEntryPath("/c", ThumbnailSize::Normal, "file:///home/jens/photos/me.png"),
              "/c/normal/c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(ThumbnailEntryPath("/c", ThumbnailSize::Large, "file:///home/jens/photos/me.png"),
              "/c/large/c6ee772d9e49320e97ec29a7eb5b1697.png");
    // Characters outside the URI's own are percent-encoded in UTF-8.
    EXPECT_EQ(ThumbnailUri("/pics/zee strand/ijs é#1.jpg"),
              "file:///pics/zee%20strand/ijs%20%C3%A9%231.jpg");
    qputenv("XDG_CACHE_HOME", "/somewhere/cache");
    EXPECT_EQ(SharedThumbnailRoot(), "/somewhere/cache/thumbnails");
    qunsetenv("XDG_CACHE_HOME");
}

TEST_F(ThumbnailCacheTest, AnEntryOfAFileManagerIsReadWhileItIsCurrent) {
    const QString path = picture("IMG_1.jpg");
    writePicture(path);
    writeAsFileManager(root, path, seconds(path), kCachedColour);

    const MadeThumbnail cached = ObtainThumbnail(path, cache);
    EXPECT_EQ(cached.source, ThumbnailSource::Cache);
    EXPECT_TRUE(colourNear(centreOf(cached.image), kCachedColour));
    EXPECT_FALSE(cached.written);

    // The picture changed after the file manager made its entry: the entry is stale.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(cache.read(path).isNull());
    const MadeThumbnail remade = ObtainThumbnail(path, cache);
    EXPECT_EQ(remade.source, ThumbnailSource::Decoded);
    EXPECT_TRUE(colourNear(centreOf(remade.image), kPictureColour));
    EXPECT_TRUE(remade.written);
    const QImage entry(entryOf(path), "png");
    EXPECT_EQ(entry.text("Thumb::URI"), ThumbnailUri(path));
    EXPECT_EQ(entry.text("Thumb::MTime"), QString::number(seconds(path)));
    EXPECT_EQ(entry.size(), QSize(128, 85));
    EXPECT_EQ(ObtainThumbnail(path, cache).source, ThumbnailSource::Cache);
}

TEST_F(ThumbnailCacheTest, ALargeEntryServesWhenThereIsNoNormalOne) {
    const QString path = picture("IMG_2.jpg");
    writePicture(path);
    writeAsFileManager(root, path, seconds(path), kCachedColour, ThumbnailSize::Large);

    const MadeThumbnail cached = ObtainThumbnail(path, cache);

    EXPECT_EQ(cached.source, ThumbnailSource::Cache);
    EXPECT_EQ(cached.image.size(), QSize(128, 85));
    EXPECT_TRUE(colourNear(centreOf(cached.image), kCachedColour));
}

TEST_F(ThumbnailCacheTest, EntriesAreWrittenForTheUserAloneAndLeaveNothingElse) {
    const QString path = picture("a.jpg");
    writePicture(path);
    ASSERT_TRUE(cache.write(path, filled({128, 85}, kCachedColour)));

    EXPECT_EQ(modeOf(entryOf(path)), 0600u);
    for (const QString& folder : {root, root + "/normal"})
        EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
    EXPECT_EQ(QDir(root + "/normal").entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(entryOf(path)).fileName()});
    // A file that is not there has no entry to write.
    EXPECT_FALSE(cache.write(picture("gone.jpg"), filled({10, 10}, kCachedColour)));
}

TEST_F(ThumbnailCacheTest, AnUnusableCacheStillGivesThumbnails) {
    const QString path = picture("a.jpg");
    writePicture(path);
    const QByteArray pictureBytes = test::readBytes(path);
    // A file where the cache folder should be: nothing can be made below it, not even by root.
    test::writeBytes(dir.filePath("cache"), "not a folder");

    const MadeThumbnail made = ObtainThumbnail(path, cache);

    EXPECT_FALSE(made.image.isNull());
    EXPECT_FALSE(made.written);
    EXPECT_EQ(test::readBytes(dir.filePath("cache")), "not a folder");
    EXPECT_EQ(test::readBytes(path), pictureBytes);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

TEST_F(ThumbnailCacheTest, TheExifThumbnailIsUsedWhenLargeEnough) {
    const struct {
        QSize thumbnail;
        int orientation;
        ThumbnailSource source;
        QSize made;
    } cases[] = {
        {{160, 120}, 0, ThumbnailSource::ExifThumbnail, {128, 96}},
        {{160, 120}, 6, ThumbnailSource::ExifThumbnail, {96, 128}}, // turned upright
        {{80, 60}, 0, ThumbnailSource::Decoded, {128, 85}},         // too small: decoded
        {{}, 8, ThumbnailSource::Decoded, {85, 128}},               // none: decoded upright
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString path = picture("p.jpg");
        writePicture(path, c.thumbnail, c.orientation);
        QFile::remove(entryOf(path));

        const MadeThumbnail made = ObtainThumbnail(path, cache);

        EXPECT_EQ(made.source, c.source);
        EXPECT_EQ(made.image.size(), c.made);
        EXPECT_TRUE(colourNear(centreOf(made.image), c.source == ThumbnailSource::ExifThumbnail
                                                         ? kExifColour
                                                         : kPictureColour));
    }
}

TEST_F(ThumbnailCacheTest, EntriesFollowARenamedPicture) {
    const QString before = picture("IMG_1.jpg");
    const QString after = dir.filePath("store/2024/Beach.jpg");
    writePicture(before);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(after).path()));
    writeAsFileManager(root, before, seconds(before), kCachedColour);
    ASSERT_TRUE(QFile::rename(before, after));

    cache.moveEntries(before, after);

    EXPECT_FALSE(QFileInfo::exists(entryOf(before)));
    EXPECT_TRUE(colourNear(centreOf(cache.read(after)), kCachedColour));
    EXPECT_EQ(QImage(entryOf(after), "png").text("Thumb::URI"), ThumbnailUri(after));
}

TEST_F(ThumbnailCacheTest, TheStoreHandsOverWhatItMadeOnce) {
    const QStringList paths = {picture("a.jpg"), picture("b.jpg"), picture("broken.jpg")};
    writePicture(paths[0]);
    writePicture(paths[1], {160, 120});
    test::writeBytes(paths[2], "no picture");
    ThumbnailStore store(cache, 64);
    QSignalSpy ready(&store, &ThumbnailStore::ready);

    store.want(paths);
    QTRY_COMPARE(ready.count(), 2);
    store.waitForWorkers();
    QCoreApplication::processEvents();

    EXPECT_EQ(store.find(paths[0]).size(), QSize(64, 42));
    EXPECT_TRUE(colourNear(centreOf(store.find(paths[1])), kExifColour));
    EXPECT_TRUE(store.find(paths[2]).isNull());
    // What is made or cannot be made is not asked for again.
    store.want(paths);
    store.waitForWorkers();
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.count(), 2);

    store.moved(paths[0], picture("c.jpg"));
    EXPECT_FALSE(store.find(picture("c.jpg")).isNull());
}

namespace {

// The title grid of a session of real pictures, with thumbnails on.
class GridThumbnailsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int row = 0; row < session.rows.count(); ++row)
            writePicture(QDir(session.folder).filePath(session.list().row(row).currentName));
        grid.attach(session.selection);
        grid.resize(760, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QTemporaryDir cacheDir;
    test::PictureSession session{test::PictureSession::numbered(40)};
    TitleGrid grid;
};

} // namespace

TEST_F(GridThumbnailsTest, RowsShowTheirThumbnailBeforeTheTitle) {
    QHeaderView* header = grid.horizontalHeader();
    const int titleBefore = header->visualIndex(TitleGridModel::CurrentTitle);
    auto store = std::make_unique<ThumbnailStore>(ThumbnailCache(cacheDir.path()), 64);
    QSignalSpy ready(store.get(), &ThumbnailStore::ready);

    grid.setThumbnails(store.get());

    EXPECT_EQ(grid.rowHeight(0), TitleGrid::kThumbnailEdge + 2);
    EXPECT_FALSE(grid.isColumnHidden(TitleGridModel::Thumbnail));
    EXPECT_EQ(header->visualIndex(TitleGridModel::Thumbnail) + 1,
              header->visualIndex(TitleGridModel::CurrentTitle));
    // Only the rows in sight and a page beyond either side are asked for.
    const int inSight = grid.rowAt(grid.viewport()->height() - 1) + 1;
    QTRY_COMPARE(ready.count(), 2 * inSight);
    const QRect cell = grid.visualRect(grid.gridModel()->index(0, TitleGridModel::Thumbnail));
    QTRY_VERIFY(
        colourNear(grid.viewport()->grab().toImage().pixelColor(cell.center()), kPictureColour));
    EXPECT_TRUE(store->find(QDir(session.folder).filePath("p40.jpg")).isNull());

    // Scrolling to the end asks for the rows there.
    grid.scrollToBottom();
    QTRY_VERIFY(!store->find(QDir(session.folder).filePath("p40.jpg")).isNull());

    // Off, the grid is as before, also when the store is gone first.
    store.reset();
    grid.setThumbnails(nullptr);
    EXPECT_EQ(grid.rowHeight(0), TitleGrid::kRowHeight);
    EXPECT_TRUE(grid.isColumnHidden(TitleGridModel::Thumbnail));
    EXPECT_EQ(header->visualIndex(TitleGridModel::CurrentTitle), titleBefore);
}
