#include "decodeloop.h"
#include "gui/viewing/pictureloader.h"
#include "phasemeter.h"
#include "viewerwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

struct Clip {
    const char* label;
    const char* name;
    const char* size;
    const char* codec;
    const char* bitrate;
};

// Full HD and 4K clips of three seconds at the bit rates of phones: moving test pictures with
// fine noise, so the frames are as hard to decode as a camera's.
const Clip kClips[] = {
    {"1080p H.264, 17 Mbit/s", "hd.mp4", "1920x1080", "libx264", "17M"},
    {"2160p H.264, 50 Mbit/s", "uhd.mp4", "3840x2160", "libx264", "50M"},
    {"1080p HEVC, 10 Mbit/s", "hd.mov", "1920x1080", "libx265", "10M"},
    {"2160p HEVC, 40 Mbit/s, turned", "uhd.mov", "3840x2160", "libx265", "40M"},
};

QString makeClip(const QTemporaryDir& dir, const Clip& clip) {
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(clip.name));
    const QString source = QStringLiteral("testsrc2=s=%1:d=3:r=30,noise=alls=12:allf=t")
                               .arg(QString::fromLatin1(clip.size));
    QStringList arguments = {"-v",       "error",  "-y",
                             "-f",       "lavfi",  "-i",
                             source,     "-c:v",   QString::fromLatin1(clip.codec),
                             "-pix_fmt", "yuv420p"};
    if (QString::fromLatin1(clip.name).endsWith(u".mov"))
        arguments += {"-tag:v", "hvc1", "-metadata:s:v:0", "rotate=270"};
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments << path);
    return ffmpeg.waitForFinished(600'000) && ffmpeg.exitCode() == 0 ? path : QString();
}

// The first frame of a video decoded by the program's loader at the thumbnail's size (range 0
// picks the clip): the part of a row change to its thumbnail, after the pause, that depends on
// the file.
void DecodeVideoFrame(benchmark::State& state) {
    const Clip& clip = kClips[state.range(0)];
    state.SetLabel(clip.label);
    QTemporaryDir dir;
    const QString path = makeClip(dir, clip);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg did not make the clip");
        return;
    }
    decodeRepeatedly(state, path, QSize(330, 180), "the video's frame did not decode");
}

// From a row change to the thumbnail shown through the main window, the 100 ms pause included,
// between two copies of a clip (range 0 picks it).
void RowToThumbnail(benchmark::State& state) {
    const Clip& clip = kClips[state.range(0)];
    state.SetLabel(clip.label);
    QTemporaryDir dir;
    const QString path = makeClip(dir, clip);
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    const QString suffix = QFileInfo(path).suffix();
    const QStringList names = {"clip1." + suffix, "clip2." + suffix};
    if (path.isEmpty() || !QDir().mkpath(pictures) ||
        !QFile::copy(path, QDir(pictures).filePath(names[0])) ||
        !QFile::copy(path, QDir(pictures).filePath(names[1]))) {
        state.SkipWithError("ffmpeg did not make the clip");
        return;
    }
    bench::RowToThumbnail(state, pictures, dir.filePath(QStringLiteral("data")), names);
}

BENCHMARK(DecodeVideoFrame)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(RowToThumbnail)
    ->DenseRange(0, 3)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
