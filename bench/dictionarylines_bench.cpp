#include "gui/dictionary/dictionarylines.h"

#include <QTest>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kLines = 500;
const QString kSearch = QStringLiteral("sea");

// A title of a few words with the search text in one or two places, varied by its number.
QString titleNumber(int n) {
    static const char* const words[] = {"beach", "harbour", "old",   "town",    "view",
                                        "walk",  "light",   "house", "evening", "boats"};
    QStringList title;
    for (int w = 0; w < 3 + n % 4; ++w)
        title << QLatin1String(words[(n * 7 + w * 3) % 10]);
    title.insert(n % 3, kSearch);
    if (n % 2)
        title << QStringLiteral("seaside");
    return title.join(u' ');
}

// Where the search text occurs in a title, 1-based, as the context search reports it.
QList<int> occurrences(const QString& title) {
    QList<int> at;
    for (qsizetype i = title.indexOf(kSearch); i >= 0; i = title.indexOf(kSearch, i + 1))
        at << int(i) + 1;
    return at;
}

CompletionList completions() {
    CompletionList list;
    for (int n = 0; n < kLines; ++n)
        list.lines.append({titleNumber(n), n < kLines / 5 ? DicNumber::Active : DicNumber::Static});
    return list;
}

ContextHits contextHits() {
    ContextHits hits;
    for (int n = 0; n < kLines; ++n) {
        const QString title = titleNumber(n);
        hits.lines.append(
            {title, n % 3 ? DicNumber::Static : DicNumber::Active, occurrences(title)});
    }
    return hits;
}

// Fills a shown list with the lines and paints what is in sight, as the user meets it.
void showLines(benchmark::State& state, const QList<DictionaryLine>& lines) {
    DictionaryLines list;
    list.resize(320, 240);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list)) {
        state.SkipWithError("the list was not shown");
        return;
    }
    for (auto _ : state) {
        list.setLines(lines);
        list.viewport()->repaint();
        benchmark::DoNotOptimize(list.currentLine());
    }
    state.counters["lines"] = double(list.lineCount());
}

void SetCompletionLines(benchmark::State& state) {
    showLines(state, completionLines(completions()));
}

void SetContextLines(benchmark::State& state) {
    showLines(state, contextLines(contextHits(), int(kSearch.size())));
}

} // namespace

BENCHMARK(SetCompletionLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetContextLines)->Unit(benchmark::kMicrosecond);
