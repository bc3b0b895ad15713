/*
 * Builds a folder of dated pictures and, with a filing, a ready storage tree, then retitles the
 * pictures and checks on the disk that they arrived. EngineStorageRetitle makes a fresh StorageSet
 * per iteration and calls retitle() and then shortfall(); prepare() gives an already started
 * session the same conditions. Day numbers, counted from the first picture's date and negative
 * before it, tie the parts together: TreeMaker and subjectOfPicture both derive subjects from
 * them, so the pictures meet folders that fit.
 */
#include "storageset.h"

#include "core/startup/startup.h"
#include "core/storage/psmscheme.h"
#include "phasetotals.h"
#include "runfailure.h"
#include "takenjpegs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <array>
#include <string>

namespace tessaro::bench {
namespace {

constexpr int kStepSeconds = 3153; // 10,000 pictures over 365 dates
constexpr int kCounterDigits = 5;
constexpr int kStoragePictures = 10000;
// Three date levels with the subject in second place give Year/Subject/Month/Date; position 0
// leaves the subject out.
constexpr StorageFiling kYearSubjectMonthDate{3, 2};
constexpr StorageFiling kYearMonthDate{3, 0};
constexpr int kTreeFolders = 2000;
constexpr int kTreeFiles = 50000;
constexpr int kDaysWithFolders = 120; // the first third of the pictures' days
constexpr int kDaysPerSubject = 3;
constexpr int kSecondSubjectShift = 7; // every fourth picture of a day has another subject
// The two prefixes tell the tree's own files from pictures not yet retitled. A new title must
// start with neither, or the counts in shortfall() go wrong, and IMG_ must match the names
// makeTakenFolder gives.
const QString kTreeFilePrefix = QStringLiteral("DSC_");
const QString kPicturePrefix = QStringLiteral("IMG_");

const std::array<const char*, 20> kSubjects = {
    "Family",        "Garden", "Holiday;Spain", "Cars",  "Birds", "Holiday;Norway", "Friends",
    "Sports;Tennis", "City",   "Concerts",      "Pets",  "Food",  "Hiking",         "Beach",
    "Work;Fairs",    "Museum", "Snow",          "Boats", "Party", "Sports;Sailing"};

// Group folders of three days, by the day they start on (days after the first picture's day;
// those before it are of the earlier collection).
constexpr std::array<int, 5> kGroupStarts = {-402, -201, 150, 210, 270};
constexpr int kGroupDays = 3;

QDate firstDay() {
    return kFirstTaken.date();
}

// The subject most pictures of a day have; it changes every three days.
int mainSubjectOfDay(int day) {
    // Twenty subjects of three days make a cycle of 60. Adding the cycle before the second
    // remainder keeps days before the first picture in range: day -1 gives 59 and so subject 19.
    const int cycle = int(kSubjects.size()) * kDaysPerSubject;
    return ((day % cycle) + cycle) % cycle / kDaysPerSubject;
}

int dayOfPicture(int picture) {
    return int(firstDay().daysTo(kFirstTaken.addSecs(qint64(kStepSeconds) * picture).date()));
}

QString subjectOfPicture(int picture) {
    const int day = dayOfPicture(picture);
    // Picture 3 moves from subject 0 to 7, "Sports;Tennis". The tree is laid out by main subjects,
    // so shifted pictures can need folders it lacks.
    const int shift = picture % 4 == 3 ? kSecondSubjectShift : 0;
    return QString::fromLatin1(kSubjects[(mainSubjectOfDay(day) + shift) % kSubjects.size()]);
}

// Makes the folders of an earlier collection and fills their date folders.
class TreeMaker {
public:
    TreeMaker(const QString& mainFolder, const StorageFiling& filing)
        : m_main(mainFolder)
        , m_scheme(filing.schemeLetters())
        , m_bySubject(filing.bySubject()) {}

    StorageTreeFacts make() {
        // The days that must exist come first; earlier days then fill up the number of folders,
        // going back from day -1. The last day can add several levels at once, so the total may
        // end slightly above kTreeFolders.
        for (int day = 0; day < kDaysWithFolders; ++day)
            makeDay(day);
        for (const int start : kGroupStarts) {
            if (start >= 0)
                makeDay(start);
        }
        for (int day = -1; m_made.size() < kTreeFolders; --day)
            makeDay(day);
        fillDateFolders();
        return {int(m_made.size()), kTreeFiles, int(m_groups.size())};
    }

private:
    FolderNameRequest request(int day) const {
        const QDate date = firstDay().addDays(day);
        return {.mainFolder = m_main,
                .subject =
                    m_bySubject ? QString::fromLatin1(kSubjects[mainSubjectOfDay(day)]) : QString(),
                .scheme = m_scheme,
                .description = {},
                .date = date,
                .endDate = date};
    }

    // The group folder holding the day, or empty.
    QString groupOf(int day) {
        // Day -400, for example, lies in the group starting at -402. The request is made for the
        // start, not the day itself, so that all three days get the same group folder.
        for (const int start : kGroupStarts) {
            if (day < start || day >= start + kGroupDays)
                continue;
            FolderNameRequest group = request(start);
            group.endDate = group.date.addDays(kGroupDays - 1);
            group.dateRange = true;
            group.description = QStringLiteral("Trip");
            const QString folder = CreateFolderName(group);
            m_groups.insert(folder);
            return folder;
        }
        return {};
    }

    void makeDay(int day) {
        FolderNameRequest dated = request(day);
        // Some date folders were described.
        if (day % 4 == 0)
            dated.description = QStringLiteral("Outing");
        const QString folder = CreateFolderName(dated);
        const QString group = groupOf(day);
        // A grouped day keeps the last part of its own folder name, but the group folder replaces
        // the levels above it.
        const QString dateFolder =
            group.isEmpty() ? folder : group + u'/' + folder.section(u'/', -1);
        makePath(dateFolder);
        m_dateFolders.append(dateFolder);
    }

    // Makes every missing level of the folder below the main folder, top down.
    void makePath(const QString& folder) {
        // mkdir makes a single level, so parents must come first: below "/s", the folder
        // "/s/2023/03" is cut to "/s/2023" and then taken whole. A level enters m_made when mkdir
        // succeeds, so the set counts folders really created.
        for (qsizetype at = m_main.size() + 1; at > 0;) {
            const qsizetype end = folder.indexOf(u'/', at);
            const QString level = end < 0 ? folder : folder.left(end);
            if (!m_made.contains(level) && QDir().mkdir(level))
                m_made.insert(level);
            at = end < 0 ? -1 : end + 1;
        }
    }

    void fillDateFolders() {
        // The remainder goes to the first folders, one file each, to keep the total exact: 1,500
        // folders would get 33 files each and the first 500 one more, 50,000 in all. The numbers
        // run on from folder to folder.
        const int perFolder = kTreeFiles / int(m_dateFolders.size());
        const int withOneMore = kTreeFiles % int(m_dateFolders.size());
        int number = 0;
        for (int i = 0; i < m_dateFolders.size(); ++i) {
            const QDir folder(m_dateFolders[i]);
            for (int n = perFolder + (i < withOneMore ? 1 : 0); n > 0; --n) {
                QFile(folder.filePath(kTreeFilePrefix + QStringLiteral("%1.JPG").arg(
                                                            ++number, 5, 10, QLatin1Char('0'))))
                    .open(QIODevice::WriteOnly);
            }
        }
    }

    QString m_main;
    QString m_scheme;
    bool m_bySubject;
    QSet<QString> m_made;
    QSet<QString> m_groups;
    QStringList m_dateFolders;
};

// The pictures that arrived below the main folder: the files the tree was not made with.
int picturesFiled(const QString& mainFolder) {
    int files = 0;
    for (QDirIterator it(mainFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        if (!it.nextFileInfo().fileName().startsWith(kTreeFilePrefix))
            ++files;
    }
    return files;
}

} // namespace

QString StorageFiling::schemeLetters() const {
    return BuildPSMScheme(true, false, dateLevels, subjectPosition).PSMAbbr;
}

StorageSet::StorageSet(int count, std::optional<StorageFiling> filing, int spare)
    : m_pictures(m_dir.filePath(QStringLiteral("pictures")))
    , m_data(m_dir.filePath(QStringLiteral("data")))
    , m_main(m_dir.filePath(QStringLiteral("storage")))
    , m_count(count)
    , m_spare(spare)
    , m_filing(filing) {
    makeTakenFolder(m_pictures, count + spare, kFirstTaken, kStepSeconds);
    if (m_filing) {
        QDir().mkpath(m_main);
        m_tree = TreeMaker(m_main, *m_filing).make();
    }
}

StoragePlanSettings StorageSet::plan() const {
    // Callers must have checked that there is a filing.
    return {.mainFolder = m_main, .scheme = m_filing->schemeLetters()};
}

bool StorageSet::setSubjects(SessionRows& rows, SubjectStore& subjects) const {
    if (!m_filing || !m_filing->bySubject())
        return true;
    QHash<QString, qint32> numbers;
    for (const char* subject : kSubjects) {
        const qint32 number = subjects.AddOrActivateSubject(QString::fromLatin1(subject), -1);
        if (number < 0)
            return false;
        numbers.insert(QString::fromLatin1(subject), number);
    }
    const SessionRows::Batch batch(rows);
    bool written = true;
    // Takes row n for picture n and leaves the spare rows after m_count alone. The first failing
    // update ends the loop.
    for (int row = 0; row < m_count && written; ++row) {
        const QString subject = subjectOfPicture(row);
        written = rows.update(row, [&](PictureRow& r) {
            r.subject = subject;
            r.subjectNumber = numbers.value(subject);
        });
    }
    return written;
}

RetitleOutcome StorageSet::retitle(PhaseMeter& meter) const {
    OpenedSession session(m_pictures, m_data);
    if (!session.isOpen() || !setSubjects(session.rows(), session.subjects()))
        return {};
    chooseTakenTitles(session.settings(), Taken::Apart, kCounterDigits);
    if (m_filing)
        session.fileIntoStorage(plan());
    return session.testAndRetitle(meter);
}

bool StorageSet::prepare(Startup& startup) const {
    chooseTakenTitles(startup.session().settings().session(), Taken::Apart, kCounterDigits);
    if (!m_filing)
        return true;
    UserData& user = startup.userData();
    UserSettingsRec& settings = user.settings().record();
    settings.storageDateLevels = m_filing->dateLevels;
    settings.subjectPosition = m_filing->subjectPosition;
    settings.promptNewFolderDescription = false;
    user.mainFolder().setFolder(m_main);
    startup.session().settings().session().usePSM = true;
    return setSubjects(startup.session().rows(), user.subjects());
}

const char* StorageSet::shortfall() const {
    // Pictures renamed or moved away no longer match the prefix, so just the spare ones should be
    // left.
    const qsizetype untitled =
        QDir(m_pictures).entryList({kPicturePrefix + u'*'}, QDir::Files).size();
    if (untitled != m_spare)
        return "not every picture was retitled";
    // A picture can have left its folder without reaching the tree, so arrivals are counted too.
    if (m_filing && picturesFiled(m_main) != m_count)
        return "not every picture arrived in the storage tree";
    return nullptr;
}

void EngineStorageRetitle(benchmark::State& state, std::optional<StorageFiling> filing) {
    const int count = int(state.range(0));
    PhaseMeter meter;
    PhaseTotals totals;
    StorageTreeFacts tree;
    int newFolders = 0;
    for (auto _ : state) {
        // A run uses up the pictures' original names, so each iteration needs a new set. Its
        // folder is deleted when the iteration ends, which is why the tree's facts are copied out
        // for the counters.
        const StorageSet set(count, filing);
        const RetitleOutcome outcome = set.retitle(meter);
        const char* failure = outcome.titleErrors > 0 ? "Test and Preview left titles with an error"
                              : outcome.renamed != count ? "not every picture was retitled"
                                                         : set.shortfall();
        if (failure) {
            failRun(state, failure);
            break;
        }
        totals.add(state, outcome.testPreview, outcome.retitle);
        tree = set.tree();
        newFolders = outcome.newFolders;
    }
    totals.report(state, meter);
    state.counters["new_folders"] = newFolders;
    state.counters["tree_folders"] = tree.folders;
    state.counters["tree_files"] = tree.files;
    state.counters["tree_group_folders"] = tree.groupFolders;
}

bool RegisterStorageBenchmarks(std::initializer_list<NamedStorageBenchmark> runs, int iterations) {
    // This can run while global objects are still being initialised, so it must not use the
    // QString constants above, which may not be constructed yet. The filings and numbers it uses
    // are compile-time constants.
    const std::pair<const char*, std::optional<StorageFiling>> filings[] = {
        {"YearSubjectMonthDate", kYearSubjectMonthDate},
        {"YearMonthDate", kYearMonthDate},
        {"NoStorage", std::nullopt},
    };
    for (const auto& [filingName, filing] : filings) {
        for (const NamedStorageBenchmark& benchmark : runs) {
            const std::string name = std::string(benchmark.name) + '/' + filingName;
            // The loop variable does not hide the namespace benchmark, because a name before :: is
            // looked up among namespaces, types and templates only.
            benchmark::RegisterBenchmark(name.c_str(), benchmark.run, filing)
                ->Arg(kStoragePictures)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}

} // namespace tessaro::bench
