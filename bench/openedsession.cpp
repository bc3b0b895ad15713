#include "openedsession.h"

#include "core/retitle/previewreport.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/storagestep.h"
#include "core/retitle/testpreview.h"
#include "core/titles/elementsettings.h"
#include "takenjpegs.h"

#include <QDir>
#include <QSaveFile>

namespace tessaro::bench {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// The last argument is the gap in seconds: three pictures taken apart get 8:00:00, 8:00:01 and
// 8:00:02, while a gap of 0 gives them all 8:00:00.
void makeTakenSet(const QString& folder, int count, Taken taken) {
    makeTakenFolder(folder, count, kFirstTaken, taken == Taken::Apart ? 1 : 0);
}

void chooseTakenTitles(SessionSettingsRec& settings, Taken taken, int counterDigits) {
    settings.useDate = true;
    settings.dateSource = int(DateTimeSource::Taken);
    settings.useTime = true;
    settings.timeSource = int(DateTimeSource::Taken);
    settings.useCounter = counterDigits > 0;
    // The index counts from zero, so 4 digits are stored as 3. With 0 digits the counter is off
    // and the index keeps its old value.
    if (settings.useCounter)
        settings.digitsIndex = counterDigits - 1;
    settings.forceUnique = taken == Taken::Same;
}

// The header's initialisers build the stores from m_folder and m_data, so these two must stay
// declared ahead of them.
OpenedSession::OpenedSession(const QString& folder, const QString& dataFolder)
    : m_folder(folder)
    , m_data(DataFiles::in(dataFolder)) {
    m_open = open();
}

bool OpenedSession::open() {
    // The overall settings record stands for the installed one.
    if (!QDir().mkpath(m_data.root) ||
        !writeFile(m_data.overallSettings, OverallSettingsRec().encode()))
        return false;
    if (!m_user.InitFOVerall() || !m_user.InitFPSM({}) || !m_settings.InitFSession({}) ||
        !m_settings.InitFSession_Local(WorkFiles::in(m_folder).sessionSettings, {}) ||
        !m_subjects.InitFSubjects() || !m_rows.titleFile().CreateFSGTitle() || !m_rows.fill(false))
        return false;
    const SessionRows::Batch batch(m_rows);
    bool written = true;
    for (int row = 0; row < m_rows.count(); ++row)
        written = m_rows.update(row, [](PictureRow& r) { r.selection = SelectionMark::Selected; });
    return written;
}

void OpenedSession::fileIntoStorage(StoragePlanSettings plan) {
    settings().usePSM = true;
    // Read before the plan is moved from on the next line. The settings and m_storage have to
    // agree, since the test is given both.
    settings().onlySubject = plan.onlySubject;
    m_storage = std::move(plan);
}

RetitleOutcome OpenedSession::testAndRetitle(PhaseMeter& meter) {
    RetitleOutcome outcome;
    outcome.pictures = m_rows.count();
    TestPreviewSetup setup;
    setup.syncExtensions = {QStringLiteral("wav"), QStringLiteral("mov")};
    setup.picturesToRetitle = m_rows.count();

    const QString storageTop = m_storage ? m_storage->mainFolder : QString();
    meter.start();
    const TestPreviewResult test = RunTestPreview(
        {.sessionFolder = m_folder,
         .pictures = m_rows.list(),
         .settings = m_settings.session(),
         .counterStart = 1,
         .setup = setup,
         .exifElement = {},
         .storageFolders = m_storage ? MakeStorageFolderStep({.plan = *m_storage,
                                                              .sessionFolder = m_folder,
                                                              .pictures = m_rows.list(),
                                                              .prompts = m_prompts,
                                                              .describing = {}})
                                     : StorageFolderStep(),
         .storageTop = storageTop},
        m_prompts);
    const QList<ReportLine> report =
        BuildPreviewReport({test, setup, m_rows.list(), m_storage.has_value(), false});
    outcome.testPreview = meter.stop();
    outcome.reportLines = int(report.size());
    outcome.newFolders = int(test.newFolders.size());
    outcome.titleErrors = test.errorCount;
    if (!test.canRetitle())
        return outcome;

    meter.start();
    // As "Retitle Now" does: the run starts once the new storage folders are there.
    if (!CreateStorageFolders(storageTop, test.newFolders, m_prompts)) {
        outcome.retitle = meter.stop();
        return outcome;
    }
    RetitleRun run({m_folder, m_rows, m_settings, m_user, m_prompts, storageTop},
                   m_data.logsFolder);
    const RetitleResult retitled =
        run.Retitle(test.titles, setup.syncExtensions, test.runningCounter);
    outcome.retitle = meter.stop();
    outcome.renamed = retitled.counts.renamed;
    return outcome;
}

} // namespace tessaro::bench
