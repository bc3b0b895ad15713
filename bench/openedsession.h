#pragma once

#include "benchfolder.h"
#include "core/startup/datafiles.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/usersettings.h"
#include "core/storage/storageplan.h"
#include "core/subjects/subjectstore.h"
#include "phasemeter.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaro::bench {

// How the pictures of a data set were taken: one second apart, or all at the same moment.
enum class Taken { Apart, Same };

// The moment the first picture of a data set was taken.
inline const QDateTime kFirstTaken(QDate(2024, 3, 15), QTime(8, 0));

// Fills folder with count small JPEGs taken as the data set says.
void makeTakenSet(const QString& folder, int count, Taken taken);

// Titles by date and time taken (Exif), followed by a counter of counterDigits digits (0: none);
// pictures taken at the same moment are made unique by "Force uniqueness".
void chooseTakenTitles(SessionSettingsRec& settings, Taken taken, int counterDigits);

// What Test and Preview followed by the retitle run did.
struct RetitleOutcome {
    PhaseCost testPreview; // the test run with its preview report
    PhaseCost retitle;
    int pictures = 0;
    int newFolders = 0; // storage folders the test listed for the retitle to create
    int reportLines = 0;
    int titleErrors = 0;
    int renamed = 0;
};

// A session opened over a folder of pictures as the main window opens one, its per-user files in
// a data folder of its own and every picture selected: ready for a test.
class OpenedSession {
public:
    OpenedSession(const QString& folder, const QString& dataFolder);

    bool isOpen() const { return m_open; }
    SessionSettingsRec& settings() { return m_settings.session(); }
    SessionRows& rows() { return m_rows; }
    SubjectStore& subjects() { return m_subjects; }

    // From now on the pictures are filed into the storage tree as the plan says: the test gives
    // them their storage folders, and the retitle run first creates the new ones.
    void fileIntoStorage(StoragePlanSettings plan);

    // Test and Preview with its report; when no title has an error, the retitle run over them.
    RetitleOutcome testAndRetitle(PhaseMeter& meter);

private:
    bool open();

    QString m_folder;
    DataFiles m_data;
    SilentPrompts m_prompts;
    SubjectStore m_subjects{m_data.subjects};
    SessionRows m_rows{m_folder, m_subjects, m_prompts};
    UserSettings m_user{m_data.userSettings, m_data.overallSettings};
    SessionSettings m_settings{m_data.sessionDefaults};
    std::optional<StoragePlanSettings> m_storage;
    bool m_open = false;
};

} // namespace tessaro::bench
