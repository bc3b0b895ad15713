#include "benchfolder.h"
#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictionaries.h"
#include "core/dictionary/staticbuilder.h"
#include "core/io/recordfile.h"
#include "core/startup/usersettings.h"
#include "titlemaker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kFolders = 200;
constexpr int kPictures = 100000;

// A tree of kFolders folders (ten below the chosen one, the rest below those) holding kPictures
// empty pictures named by made-up titles and a number, as a camera's files are renamed.
void makeTree(const QString& root) {
    bench::TitleMaker titles;
    for (int folder = 0; folder < kFolders; ++folder) {
        const QString path =
            folder < 10 ? QStringLiteral("%1/f%2").arg(root).arg(folder)
                        : QStringLiteral("%1/f%2/g%3").arg(root).arg(folder % 10).arg(folder);
        QDir().mkpath(path);
        for (int i = 0; i < kPictures / kFolders; ++i) {
            QFile file(QStringLiteral("%1/%2_%3.jpg").arg(path, titles.next()).arg(i));
            file.open(QIODevice::WriteOnly);
        }
    }
}

// Replacing the static dictionary by the picture names of the tree, the letter index sorted.
void BuildFromFolders(benchmark::State& state) {
    QTemporaryDir tree;
    makeTree(tree.path());
    QTemporaryDir data;
    bench::SilentPrompts prompts;
    for (const char* name : {"LoadedDic.dat", "ContextDic.dat"})
        RecordFile(data.filePath(name), DicTitleFileRec::kSize).create();
    UserSettings settings(data.filePath("PSMSet.dat"), data.filePath("TessOverallSet.dat"));
    settings.record().staticDicMaximum = 100000;
    Dictionaries dictionaries(data.filePath("LoadedDic.dat"), data.filePath("ContextDic.dat"),
                              QStringLiteral("4.0.0.0"), prompts);
    dictionaries.setMainWindowShown(true);
    StaticBuilder builder(dictionaries, settings, prompts);
    for (auto _ : state)
        builder.MakeDic(tree.path(), DicMode::Replace, true);
    state.counters["folders"] = builder.progress().folders;
    state.counters["pictures"] = builder.progress().titles;
    state.counters["entries"] = dictionaries.counts().staticCount;
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}

BENCHMARK(BuildFromFolders)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
