#pragma once

#include "core/storage/foldername.h"
#include "core/storage/storagetree.h"

#include <QHash>
#include <QSet>

namespace tessaro {

// How a session files its pictures.
struct StoragePlanSettings {
    QString mainFolder;
    QString scheme;           // the level letters; "S" while only the subject is used
    bool onlySubject = false; // no date levels: existing folders are not looked for
    int midnightShift = 0;    // hours
    bool addDayName = false;
    bool abbreviateDayName = false;
};

// Finds the folder of every picture in the storage tree: an existing date folder of its day
// (whatever its description), a date folder inside a group folder of its subject whose days
// hold the picture, or else a new folder, collected for the retitle to create.
class StoragePlan {
public:
    StoragePlan(StoragePlanSettings settings, const StorageTree& tree,
                QLocale locale = QLocale::system());

    // The folder for a picture with this subject, taken at this moment (before the midnight
    // shift).
    QString folderFor(const QString& subject, const QDateTime& taken);

    // The folders the retitle will create, in the order first needed.
    const QList<ExistingFolders>& newFolders() const { return m_new; }

private:
    // The folder CreateFolderName gives for a subject and day, with its subject part in lower
    // case.
    struct Candidate {
        QString folder;
        QString subjectLow;
    };
    // A group folder with the span of its days: from the start of its first day up to and
    // including the start of the day after its last.
    struct Group {
        ExistingFolders folder;
        QDateTime start;
        QDateTime end;
    };

    const Candidate& candidateFor(const QString& subject, QDate day);
    QString settle(const QString& folder, QDate day, const QString& subject);
    QString existingOrNew(const QString& folder, QDate day, const QString& subject);
    QString thereOrNew(const QString& folder, QDate day, const QString& subject);
    const ExistingFolders* groupFor(const QString& subjectLow, const QDateTime& moment) const;
    void addNew(const QString& folder, QDate day, const QString& subject);

    StoragePlanSettings m_settings;
    QLocale m_locale;
    QList<Group> m_groups;
    QHash<QString, QString> m_dateFolders; // by their lower-case path up to the end of the date
    // Worked out once for all pictures alike: the candidates by subject and day, and where the
    // pictures bound for a folder go.
    QHash<std::pair<QString, qint64>, Candidate> m_candidates;
    QHash<QString, QString> m_settled;
    QList<ExistingFolders> m_new;
    QSet<QString> m_newLow;
};

} // namespace tessaro
