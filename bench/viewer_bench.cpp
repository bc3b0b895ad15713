#include "benchfolder.h"
#include "camerapicture.h"
#include "core/dictionary/userdictionaries.h"
#include "core/platform/systemfacts.h"
#include "core/startup/startup.h"
#include "decodeloop.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "gui/viewing/pictureloader.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/viewercontroller.h"
#include "phasemeter.h"
#include "support/metafiles.h"
#include "viewerwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr QSize kLarge(6000, 4000); // 24 megapixels
constexpr QSize kSmall(1224, 816);  // 1 megapixel
constexpr int kHeldRows = 200;
// A held arrow key repeats about 30 times a second.
constexpr int kKeyRepeatMs = 33;

// A folder of count pictures of one size (copies of one picture, made once), with a data folder
// beside it.
struct PictureFolder {
    PictureFolder(QSize size, int count) {
        QDir().mkpath(pictures);
        const QString first = pictures + QStringLiteral("/p0000.jpg");
        cameraLike(size).save(first, "JPEG", 90);
        for (int i = 1; i < count; ++i)
            QFile::copy(first,
                        pictures + QStringLiteral("/p%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    }
    QString path(int i) const {
        return pictures + QStringLiteral("/p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    }

    QTemporaryDir dir;
    QString pictures = dir.filePath(QStringLiteral("pictures"));
    QString data = dir.filePath(QStringLiteral("data"));
};

// The main window over the folder as the program opens it, the thumbnail option on.
struct FolderWindow : ViewerWindow {
    explicit FolderWindow(const PictureFolder& folder)
        : ViewerWindow(folder.pictures, folder.data) {}
    // Waits until the thumbnail shows the picture of the row.
    bool waitShown(int row) {
        return ViewerWindow::waitShown(QStringLiteral("p%1.jpg").arg(row, 4, 10, QLatin1Char('0')));
    }
};

QSize sizeOf(const benchmark::State& state) {
    return state.range(0) ? kLarge : kSmall;
}

// Shows two pictures of the benchmark's size in turn in the window, one per iteration; show
// gives the error of a failed turn, or nothing.
template <class Show> void alternatePictures(benchmark::State& state, Show show) {
    state.SetLabel(state.range(0) ? "24 MP" : "1 MP");
    PictureFolder folder(sizeOf(state), 2);
    FolderWindow shown(folder);
    alternateRows(state, shown, [&](int row) { return show(shown, folder, row); });
}

// From a row change to its picture in the thumbnail, the 100 ms pause after movement included.
void RowToThumbnail(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "24 MP" : "1 MP");
    const PictureFolder folder(sizeOf(state), 2);
    bench::RowToThumbnail(state, folder.pictures, folder.data, {"p0000.jpg", "p0001.jpg"});
}

// The part after the pause: decoding at the thumbnail's size, fitting, the name and the controls.
void ShowImage(benchmark::State& state) {
    alternatePictures(state, [](FolderWindow& shown, const PictureFolder& folder, int row) {
        shown.viewers().ShowImage(folder.path(row));
        return shown.window.stage2->PicView->pictureShown() ? nullptr : "the picture was not shown";
    });
}

// Holding the arrow key down through 200 rows of 24-megapixel pictures: only the row where it
// stops is decoded. decoded counts the pictures the thumbnail showed on the way (1 is the goal).
void HoldArrowKey(benchmark::State& state) {
    state.SetLabel("200 rows of 24 MP");
    PictureFolder folder(kLarge, kHeldRows + 1);
    FolderWindow shown(folder);
    if (!shown.opened) {
        state.SkipWithError("the session did not open");
        return;
    }
    QTableView* grid = shown.window.findChild<QTableView*>(QStringLiteral("SGTitle"));
    PhaseMeter meter;
    meter.start();
    QSet<QString> seen;
    for (auto _ : state) {
        state.PauseTiming();
        shown.controllers.stage1->setCurrentPictureRow(0);
        shown.waitShown(0);
        seen.clear();
        grid->setFocus();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < kHeldRows; ++step) {
            QTest::keyClick(grid, Qt::Key_Down);
            seen.insert(shown.viewers().shownName());
            QTest::qWait(kKeyRepeatMs);
        }
        if (!shown.waitShown(kHeldRows)) {
            state.SkipWithError("the thumbnail did not follow the key");
            break;
        }
        seen.insert(shown.viewers().shownName());
        seen.remove(QStringLiteral("p0000.jpg"));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["decoded"] = double(seen.size());
    state.counters["peak_rss_MB"] = meter.stop().peakMB;
}

// Decoding alone: at the thumbnail's size through the program's loader (range 1), beside a
// plain decode at the picture's full size (range 0).
void Decode(benchmark::State& state) {
    const bool thumbnail = state.range(1);
    state.SetLabel(std::string(state.range(0) ? "24 MP" : "1 MP") +
                   (thumbnail ? ", thumbnail size" : ", full size"));
    PictureFolder folder(sizeOf(state), 1);
    PictureLoader loader;
    PhaseMeter meter;
    meter.start();
    for (auto _ : state) {
        QImage image =
            thumbnail
                ? loader.LoadPicture(folder.path(0), QStringLiteral("form1impic"), QSize(330, 180))
                      .image
                : QImageReader(folder.path(0)).read();
        if (image.isNull()) {
            state.SkipWithError("the picture did not decode");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["peak_rss_MB"] = meter.stop().peakMB;
}

// A busy metafile: 2,000 filled rectangles over 1000 x 750 units.
QByteArray busyMetafile(bool enhanced) {
    QList<test::FilledRect> rects;
    QRandomGenerator random(5);
    for (int i = 0; i < 2000; ++i)
        rects.append({QRect(random.bounded(900), random.bounded(650), 1 + random.bounded(100),
                            1 + random.bounded(100)),
                      random.generate() & 0xFFFFFF});
    return enhanced ? test::emfDrawing({1000, 750}, rects) : test::wmfDrawing({1000, 750}, rects);
}

// A WMF (range 0) or an EMF (range 1) converted and drawn at the thumbnail's size.
void DecodeMetafile(benchmark::State& state) {
    const bool enhanced = state.range(0);
    state.SetLabel(enhanced ? "EMF, 2000 rectangles" : "WMF, 2000 rectangles");
    QTemporaryDir dir;
    const QString path = dir.filePath(enhanced ? "busy.emf" : "busy.wmf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(busyMetafile(enhanced)) < 0) {
        state.SkipWithError("the metafile was not written");
        return;
    }
    file.close();
    decodeRepeatedly(state, path, QSize(330, 180), "the metafile was not drawn");
}

BENCHMARK(RowToThumbnail)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShowImage)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(HoldArrowKey)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMetafile)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode)->Args({1, 1})->Args({1, 0})->Args({0, 1})->Args({0, 0})->Iterations(10)->Unit(
    benchmark::kMillisecond);

} // namespace
