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
    QString existingOrNew(const QString& folder, const QDateTime& moment, const QString& subject);
    const ExistingFolders* groupFor(const QString& subjectLow, const QDateTime& moment) const;
    void addNew(const QString& folder, QDate day, const QString& subject);

    StoragePlanSettings m_settings;
    QLocale m_locale;
    QList<ExistingFolders> m_groups;
    QHash<QString, QString> m_dateFolders; // by their lower-case path up to the end of the date
    QList<ExistingFolders> m_new;
    QSet<QString> m_newLow;
};

} // namespace tessaro
