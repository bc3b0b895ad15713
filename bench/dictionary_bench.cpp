#include "benchfolder.h"
#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictionaries.h"
#include "core/io/recordfile.h"
#include "phasemeter.h"
#include "titlemaker.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kStaticTitles = 100000;
constexpr int kActiveEntries = 10000;
constexpr int kMaximumResults = 500;

// The per-user data folder with a static word dictionary of kStaticTitles titles and a session
// folder with empty active files.
class DictionaryData {
public:
    DictionaryData() {
        bench::writeWordDictionary(loadedDic(), kStaticTitles);
        for (const QString& path : {contextDic(), activeDic(), activeContextDic()})
            RecordFile(path, DicTitleFileRec::kSize).create();
    }

    QString loadedDic() const { return m_dir.filePath("LoadedDic.dat"); }
    QString contextDic() const { return m_dir.filePath("ContextDic.dat"); }
    QString activeDic() const { return m_dir.filePath("TessActiveDic.dat"); }
    QString activeContextDic() const { return m_dir.filePath("TessAContextDic.dat"); }
    QString mergeRecord() const { return m_dir.filePath("TessDicMerged.dat"); }

    std::unique_ptr<Dictionaries> load() {
        auto dictionaries = std::make_unique<Dictionaries>(loadedDic(), contextDic(),
                                                           QStringLiteral("4.0.0.0"), m_prompts);
        dictionaries->LoadStaticDictionaries();
        dictionaries->OpenSession(activeDic(), activeContextDic(), mergeRecord());
        dictionaries->setMainWindowShown(true);
        return dictionaries;
    }

private:
    QTemporaryDir m_dir;
    bench::SilentPrompts m_prompts;
};

// load_peak_MB is the peak memory while loading, the made data given back first.
void LoadStaticDictionary(benchmark::State& state) {
    DictionaryData data;
    bench::PhaseMeter meter;
    bench::PhaseCost cost;
    int entries = 0;
    for (auto _ : state) {
        meter.start();
        const auto dictionaries = data.load();
        cost = meter.stop();
        entries = dictionaries->counts().staticCount;
    }
    state.counters["static_titles"] = kStaticTitles;
    state.counters["static_entries"] = entries;
    state.counters["load_peak_MB"] = cost.peakMB;
}

// The worst case: a one- or two-letter prefix of many entries, up to 500 lines.
void LookUpShortPrefix(benchmark::State& state) {
    DictionaryData data;
    const auto dictionaries = data.load();
    static const char16_t* const prefixes[] = {u"s", u"sa", u"k", u"ka", u"e", u"\u00E9"};
    const QString prefix = QString::fromUtf16(prefixes[state.range(0)]);
    qsizetype lines = 0;
    for (auto _ : state)
        lines = dictionaries->Vulmemo(prefix, kMaximumResults).lines.size();
    state.SetLabel(prefix.toStdString());
    state.counters["lines"] = double(lines);
    state.counters["static_entries"] = dictionaries->counts().staticCount;
}

// One confirmed free text into an active dictionary of kActiveEntries entries: the append to the
// active file, its entries and the letter index brought up to date; a thousand texts, so the
// dictionary stays near its size.
void LearnConfirmedText(benchmark::State& state) {
    DictionaryData data;
    const auto dictionaries = data.load();
    bench::TitleMaker titles;
    while (dictionaries->counts().active < kActiveEntries)
        dictionaries->LearnConfirmedText(titles.next());
    int learned = 0;
    for (auto _ : state) {
        dictionaries->LearnConfirmedText(titles.next() + QString::number(learned));
        ++learned;
    }
    state.counters["active_entries"] = dictionaries->counts().active;
}

// The end of a session that adds an active dictionary of kActiveEntries entries to the static one
// of kStaticTitles titles: both static files are written whole beside the old ones and then put
// in their place. Each merge starts from the same static file, as a session not merged before.
void SessionEndMerge(benchmark::State& state) {
    DictionaryData data;
    const auto dictionaries = data.load();
    bench::TitleMaker titles;
    QStringList freeTexts;
    while (dictionaries->counts().active < kActiveEntries) {
        freeTexts.append(titles.next());
        dictionaries->LearnConfirmedText(freeTexts.back());
    }
    const QString pristine = data.loadedDic() + QStringLiteral(".pristine");
    QFile::copy(data.loadedDic(), pristine);
    bench::PhaseMeter meter;
    bench::PhaseCost cost;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(data.loadedDic());
        QFile::copy(pristine, data.loadedDic());
        QFile::remove(data.mergeRecord());
        state.ResumeTiming();
        meter.start();
        if (!dictionaries->SaveActDicContents(ActiveDicAction::AddToStatic, freeTexts))
            state.SkipWithError("the merge failed");
        cost = meter.stop();
    }
    state.counters["active_titles"] = double(freeTexts.size());
    state.counters["merge_peak_MB"] = cost.peakMB;
}

} // namespace

BENCHMARK(LoadStaticDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LookUpShortPrefix)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(LearnConfirmedText)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SessionEndMerge)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
