#include "camerapicture.h"
#include "core/editing/pictureselection.h"
#include "gui/editing/titlegrid.h"
#include "gui/viewing/thumbnailstore.h"
#include "openedsession.h"
#include "runfailure.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <exiv2/exiv2.hpp>
#include <unistd.h>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr int kThroughputPictures = 1000;
constexpr int kScrollRows = 10000;
constexpr int kWheelRows = 3; // rows a turn of the mouse wheel scrolls

QByteArray jpegOf(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return bytes;
}

// A folder of count names of one camera-like JPEG (1024 x 768) whose Exif data carries the
// 160 x 120 thumbnail cameras write; the names are hard links, so the folder takes the room of
// one picture, while every name is a picture of its own to the thumbnail cache.
struct ThumbnailFolder {
    explicit ThumbnailFolder(int count) {
        QDir().mkpath(pictures);
        const QString first = path(0);
        const QImage picture = cameraLike({1024, 768});
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        file.write(jpegOf(picture, 90));
        file.close();
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(first).toStdString());
        image->readMetadata();
        const QByteArray small = jpegOf(picture.scaled(160, 120), 85);
        Exiv2::ExifThumb(image->exifData())
            .setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(small.data()),
                              long(small.size()));
        image->writeMetadata();
        for (int i = 1; i < count; ++i) {
            if (::link(QFile::encodeName(first).constData(),
                       QFile::encodeName(path(i)).constData()))
                failed = true;
            paths.append(path(i));
        }
        paths.prepend(first);
    }
    QString path(int i) const {
        return pictures + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
    }

    QTemporaryDir dir;
    QString pictures = dir.filePath(QStringLiteral("pictures"));
    QStringList paths;
    bool failed = false;
};

// Asks the store for every picture and lets the window's thread take the thumbnails until all
// are there; false when one never came.
bool makeAll(ThumbnailStore& store, const QStringList& paths) {
    QSignalSpy ready(&store, &ThumbnailStore::ready);
    store.want(paths);
    QElapsedTimer limit;
    limit.start();
    while (ready.count() < paths.size()) {
        if (limit.elapsed() > 120000)
            return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Thumbnails of 1,000 pictures with an Exif thumbnail, none of them in the cache: read, scaled,
// written to the cache (`Cold`); and the same pictures again from the cache by a new store
// (`FromCache`). `per_second` is thumbnails handed to the window's thread a second.
void Thumbnails(benchmark::State& state) {
    const bool fromCache = state.range(0) == 1;
    state.SetLabel(fromCache ? "from the cache" : "cold, Exif thumbnails");
    const ThumbnailFolder folder(kThroughputPictures);
    if (folder.failed) {
        failRun(state, "the pictures could not be made");
        return;
    }
    const QString root = folder.dir.filePath(QStringLiteral("cache"));
    if (fromCache) {
        ThumbnailStore warm(ThumbnailCache(root), TitleGrid::kThumbnailEdge);
        makeAll(warm, folder.paths);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!fromCache)
            QDir(root).removeRecursively();
        auto store =
            std::make_unique<ThumbnailStore>(ThumbnailCache(root), TitleGrid::kThumbnailEdge);
        state.ResumeTiming();
        if (!makeAll(*store, folder.paths)) {
            failRun(state, "a thumbnail never came");
            return;
        }
    }
    state.counters["per_second"] = benchmark::Counter(
        double(kThroughputPictures), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(Thumbnails)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolling through the title grid of 10,000 pictures with thumbnails, none in the cache yet,
// three rows a frame as the mouse wheel scrolls: every frame is the scroll, the grid painted and
// the thumbnails made meanwhile taken in. `max_frame_ms` is the slowest frame of the window's
// thread, `mean_frame_ms` the mean; `shown` the thumbnails in the store at the end.
void ScrollThumbnailList(benchmark::State& state) {
    const ThumbnailFolder folder(kScrollRows);
    OpenedSession session(folder.pictures, folder.dir.filePath(QStringLiteral("data")));
    if (folder.failed || !session.isOpen()) {
        failRun(state, "the session did not open");
        return;
    }
    SilentPrompts prompts;
    PictureSelection selection(session.rows(), prompts);
    double slowest = 0;
    double total = 0;
    int frames = 0;
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder.dir.filePath(QStringLiteral("cache"))).removeRecursively();
        TitleGrid grid;
        grid.attach(selection);
        grid.resize(700, 480);
        grid.show();
        ThumbnailStore store(ThumbnailCache(folder.dir.filePath(QStringLiteral("cache"))),
                             TitleGrid::kThumbnailEdge);
        grid.setThumbnails(&store);
        QApplication::processEvents();
        state.ResumeTiming();
        QScrollBar* bar = grid.verticalScrollBar();
        QElapsedTimer frame;
        for (int row = 0; row <= bar->maximum(); row += kWheelRows) {
            frame.start();
            bar->setValue(row);
            grid.viewport()->repaint();
            QApplication::processEvents();
            const double ms = double(frame.nsecsElapsed()) / 1e6;
            slowest = std::max(slowest, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        for (const QString& path : folder.paths)
            shown += store.find(path).isNull() ? 0 : 1;
        state.ResumeTiming();
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["shown"] = double(shown) / double(state.iterations());
}
BENCHMARK(ScrollThumbnailList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
