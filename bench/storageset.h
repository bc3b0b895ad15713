#pragma once

#include "core/storage/storageplan.h"
#include "openedsession.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <optional>

namespace tessaro {
class Startup;
} // namespace tessaro

namespace tessaro::bench {

// How the pictures of the storage data set are filed, as the storage settings say it: the
// number of date levels and the position of the subject level (0: no subject level).
struct StorageFiling {
    int dateLevels = 3;
    int subjectPosition = 0;

    bool bySubject() const { return subjectPosition > 0; }
    // The scheme letters, "YSMD" for Year/Subject/Month/Date taken.
    QString schemeLetters() const;
};

// What the storage tree of a data set holds below its main folder before the run.
struct StorageTreeFacts {
    int folders = 0; // every folder below the main folder
    int files = 0;
    int groupFolders = 0;
};

// The storage data set, made in a temporary folder of its own (not timed): pictures taken over
// a year, about 27 a day (10,000 pictures cover 365 dates), each with one of twenty subjects
// (some of two levels) when they are filed by subject, titled by date and time taken and a
// counter. When they are filed, the storage tree of an earlier collection lies ready, laid out
// as the filing files: 2,000 folders holding 50,000 files in their date folders, those of the
// years before the pictures' (some in group folders) and of the first third of the pictures'
// days, with the subject most of that day's pictures have; a few group folders lie in the
// pictures' year, each with the folder of its first day.
class StorageSet {
public:
    // spare more pictures follow the count that no run selects.
    StorageSet(int count, std::optional<StorageFiling> filing, int spare = 0);

    const QString& pictureFolder() const { return m_pictures; }
    const QString& dataFolder() const { return m_data; }
    const StorageTreeFacts& tree() const { return m_tree; }

    // Test and Preview and the retitle run without the window, over a session opened with
    // every picture selected and filed as the set says.
    RetitleOutcome retitle(PhaseMeter& meter) const;
    // Gives a session opened by the start sequence the set's titles, subjects and storage
    // settings (the new-folder description question switched off); false when the subjects
    // could not be written.
    bool prepare(Startup& startup) const;
    // Why the pictures did not all arrive, in the storage tree or renamed in place; nullptr
    // when they did.
    const char* shortfall() const;

private:
    bool setSubjects(SessionRows& rows, SubjectStore& subjects) const;
    StoragePlanSettings plan() const;

    QTemporaryDir m_dir;
    QString m_pictures;
    QString m_data;
    QString m_main;
    int m_count;
    int m_spare;
    std::optional<StorageFiling> m_filing;
    StorageTreeFacts m_tree;
};

// Test and Preview with the retitle run over a fresh storage data set of state.range(0) pictures
// filed as the filing says (without one, renamed in place), without the window. Besides the
// phases' counters it reports the folders the test listed to create (new_folders) and the
// tree's folders, files and group folders before the run.
void EngineStorageRetitle(benchmark::State& state, std::optional<StorageFiling> filing);

// A benchmark over the storage data set filed as the filing says, by its name.
using StorageBenchmark = void (*)(benchmark::State&, std::optional<StorageFiling>);
struct NamedStorageBenchmark {
    const char* name;
    StorageBenchmark run;
};

// Registers the benchmarks for 10,000 pictures, each filing in turn, the runs beside each other:
// "<name>/YearSubjectMonthDate" (Year/Subject/Month/Date taken), "<name>/YearMonthDate"
// (Year/Month/Date taken) and "<name>/NoStorage" (renamed in place). Returns true, so that it
// can be called when the program starts.
bool RegisterStorageBenchmarks(std::initializer_list<NamedStorageBenchmark> runs, int iterations);

} // namespace tessaro::bench
