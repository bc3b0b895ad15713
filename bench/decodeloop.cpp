#include "decodeloop.h"

#include "gui/viewing/pictureloader.h"
#include "phasemeter.h"
#include "runfailure.h"

namespace tessaro::bench {

void decodeRepeatedly(benchmark::State& state, const QString& path, QSize bound,
                      const char* failure) {
    PictureLoader loader;
    PhaseMeter meter;
    meter.start();
    for (auto _ : state) {
        const LoadedPicture loaded = loader.LoadPicture(path, QStringLiteral("form1impic"), bound);
        if (!loaded.ok()) {
            failRun(state, failure);
            break;
        }
        benchmark::DoNotOptimize(loaded.image.constBits());
    }
    state.counters["peak_rss_MB"] = meter.stop().peakMB;
}

} // namespace tessaro::bench
