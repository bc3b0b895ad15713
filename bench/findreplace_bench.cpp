/*
 * Times a find and replace over the free texts of a whole session. The session is built once in a
 * temporary folder; each iteration then puts the texts back, runs the replacement on a model of
 * the lines and applies those lines to the pictures. The two halves are clocked apart, and the
 * counts they return prove that the work was really done.
 */
#include "benchfolder.h"
#include "core/editing/bulkfreetext.h"
#include "core/editing/pictureselection.h"
#include "core/startup/sessionrows.h"
#include "core/subjects/subjectstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace tessaro::bench;

namespace {

constexpr int kPictures = 10000;

// A session of 10,000 selected pictures, each with a free text holding "be" twice (once in
// upper case), as find and replace meets them.
class FreeTextSession {
public:
    FreeTextSession() {
        QDir().mkpath(m_folder);
        makePictureFolder(m_folder, kPictures);
        // The steps run from left to right and stop at the first failure, which leaves isOpen
        // false.
        m_open =
            m_subjects.InitFSubjects() && m_rows.titleFile().CreateFSGTitle() && m_rows.fill(false);
    }
    bool isOpen() const { return m_open; }

    // Every picture selected, with its first free text back.
    void reset() {
        const SessionRows::Batch batch(m_rows);
        for (int row = 0; row < m_rows.count(); ++row) {
            m_rows.update(row, [row](PictureRow& picture) {
                picture.selection = SelectionMark::Selected;
                // Row 7 reads "Beach bed 7 at sunset", with one match in "Beach" and one in "bed".
                picture.freeText = QStringLiteral("Beach bed %1 at sunset").arg(row);
            });
        }
    }
    BulkFreeText& bulk() { return m_bulk; }

private:
    QTemporaryDir m_dir;
    // Members are initialised in the order declared, and each one here uses those above it, so the
    // order must stay. On destruction the temporary folder goes last.
    QString m_folder = m_dir.filePath(QStringLiteral("pictures"));
    SilentPrompts m_prompts;
    SubjectStore m_subjects{m_dir.filePath(QStringLiteral("Subjects.dat"))};
    SessionRows m_rows{m_folder, m_subjects, m_prompts};
    PictureSelection m_selection{m_rows, m_prompts};
    BulkFreeText m_bulk{m_selection};
    bool m_open = false;
};

// The window's lines filled, "be" found ignoring case, every occurrence replaced and the lines
// written back to the pictures through the title file.
void FindReplaceApply(benchmark::State& state) {
    FreeTextSession session;
    if (!session.isOpen()) {
        state.SkipWithError("the session could not be opened");
        return;
    }
    double findSeconds = 0;
    double applySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A replaced text such as "Bayach Bayd 7 at sunset" no longer holds "be", so without this
        // reset the next iteration would find nothing.
        session.reset();
        state.ResumeTiming();
        QElapsedTimer phase;
        phase.start();
        FindReplaceModel model(session.bulk().FillTFreeText());
        const int found = model.find(QStringLiteral("be"), true);
        model.beginReplace(QStringLiteral("Bay"));
        model.replaceRemaining();
        findSeconds += phase.nsecsElapsed() / 1e9;
        phase.restart();
        const int applied = session.bulk().ApplyReplaceString(model.lines());
        applySeconds += phase.nsecsElapsed() / 1e9;
        // Two matches in each of 10,000 texts make 20,000 found, while applying counts a picture
        // once: 10,000.
        if (found != 2 * kPictures || applied != kPictures) {
            state.SkipWithError("not every free text was replaced");
            break;
        }
    }
    // The sum is divided by the iterations: 2.5 s over 5 iterations shows as 0.5.
    state.counters["find_replace_s"] =
        benchmark::Counter(findSeconds, benchmark::Counter::kAvgIterations);
    state.counters["apply_s"] =
        benchmark::Counter(applySeconds, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

BENCHMARK(FindReplaceApply)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
