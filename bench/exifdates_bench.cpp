/*
 * Times reading the date taken out of 10,000 JPEGs. The pictures and the list of their paths are
 * made once, before the timed loop, and the temporary folder lasts as long as the TakenFolder
 * object that holds it.
 */
#include "benchfolder.h"
#include "core/titles/exifreader.h"
#include "takenjpegs.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;

// A folder of pictures with a date taken each, a minute apart.
class TakenFolder {
public:
    TakenFolder() {
        bench::makeTakenFolder(m_dir.path(), kPictures, QDateTime(QDate(2024, 3, 15), QTime(8, 0)),
                               60);
        const QDir folder(m_dir.path());
        for (const QString& name : folder.entryList(QDir::Files))
            m_paths.append(folder.filePath(name));
    }
    const QStringList& paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

void ReadDateTaken(benchmark::State& state) {
    const TakenFolder folder;
    int found = 0;
    for (auto _ : state) {
        // Starts again at zero in each pass, so the check after the loop sees the count of the
        // last pass alone.
        found = 0;
        for (const QString& path : folder.paths())
            found += ReadExifInfo(path, ExifInfo::DateTaken).isEmpty() ? 0 : 1;
    }
    if (found != kPictures)
        state.SkipWithError("a date taken was not read");
    state.counters["pictures"] = kPictures;
    // An inverted rate gives seconds per picture: passes of 2 s each show 2 / 10,000 = 0.0002 s.
    state.counters["per_picture"] = benchmark::Counter(
        kPictures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}
BENCHMARK(ReadDateTaken)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
