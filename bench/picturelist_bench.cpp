/*
 * Times filling the picture list of a session in three states: new, resumed with stored work, and
 * with a damaged title file. Session holds the folder, the list and the title file, and its
 * methods set up a state by changing the file on disk together with the list's resumed flag. The
 * benchmarks then call fill and treat the wrong outcome as an error.
 */
#include "benchfolder.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"
#include "core/subjects/subjectstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kPictures = 10000;
constexpr int kSubjects = 20;

// A picture folder with its session title file and a per-user subject file.
class Session {
public:
    Session() {
        bench::makePictureFolder(m_dir.filePath("pictures"), kPictures);
        m_subjects.InitFSubjects();
        for (int i = 0; i < kSubjects; ++i)
            m_subjects.AddOrActivateSubject(QStringLiteral("Subject %1").arg(i), -1);
        m_titleFile.CreateFSGTitle();
    }

    // File and flag change together: the title file is emptied and the list is told that it has
    // nothing to resume.
    void startNew() {
        QFile(m_titleFile.path()).resize(0);
        m_list.setResumed(false);
    }

    // Stores a session in which every picture has been given a text, a mark and a subject.
    void storeWorkedSession() {
        startNew();
        // Fills the list first, so that there are rows to edit; the edits reach the disk with
        // WriteFSGTitle below.
        m_titleFile.FillSGTitle(true);
        for (int i = 0; i < m_list.count(); ++i) {
            PictureRow& row = m_list.row(i);
            row.selection = SelectionMark::Selected;
            row.freeText = QStringLiteral("A walk along the river, picture %1").arg(i);
            // Numbers run from 0 to 19 and repeat: picture 45 gets 5.
            row.subjectNumber = i % kSubjects;
        }
        m_titleFile.WriteFSGTitle();
        m_list.setResumed(true);
    }

    // A damaged title file: a sparse one of the given size.
    void damageTitleFile(qint64 bytes) {
        QFile(m_titleFile.path()).resize(bytes);
        m_list.setResumed(true);
    }

    bool fill() { return m_titleFile.FillSGTitle(true); }
    const PictureList& list() const { return m_list; }

private:
    QTemporaryDir m_dir;
    bench::SilentPrompts m_prompts;
    SubjectStore m_subjects{m_dir.filePath("Subjects.dat")};
    PictureList m_list;
    // Declared last because it is built from the list, subjects and prompts above.
    SessionTitleFile m_titleFile{m_dir.filePath("pictures"), m_list, m_subjects, m_prompts};
};

void report(benchmark::State& state, const Session& session) {
    state.counters["rows"] = session.list().count();
    // This peak belongs to the whole process and never falls, so a benchmark run later shows at
    // least the peak of those before it.
    state.counters["peak_rss_MB"] = bench::peakMemoryMB();
}

void FillNewSession(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        state.PauseTiming();
        // Done with the clock paused, since the fill before it may have left a title file behind.
        session.startNew();
        state.ResumeTiming();
        if (!session.fill())
            state.SkipWithError("filling the list failed");
    }
    report(state, session);
}

void FillResumedSession(benchmark::State& state) {
    Session session;
    session.storeWorkedSession();
    for (auto _ : state) {
        if (!session.fill())
            state.SkipWithError("filling the list failed");
    }
    report(state, session);
}

// A title file of 2 GB beside 10,000 pictures is refused without being read.
void RefuseDamagedTitleFile(benchmark::State& state) {
    Session session;
    // 2 * 2^30 is 2,147,483,648, one more than a 32-bit int can hold, hence the qint64.
    session.damageTitleFile(qint64(2) << 30);
    for (auto _ : state) {
        // Here success is the error: the fill must return false each time.
        if (session.fill())
            state.SkipWithError("the damaged title file was taken");
    }
    report(state, session);
}

} // namespace

BENCHMARK(FillNewSession)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FillResumedSession)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RefuseDamagedTitleFile)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
