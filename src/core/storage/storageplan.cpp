#include "core/storage/storageplan.h"

#include "core/text/textcase.h"

#include <QFileInfo>

namespace tessaro {
namespace {

// The path up to its last digit: the date of the date-taken level without day names or
// description.
QString cutAfterLastDigit(QString path) {
    while (!path.isEmpty() && !(path.back().isDigit() && path.back().unicode() <= u'9'))
        path.chop(1);
    return path;
}

QString lastLevel(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

StoragePlan::StoragePlan(StoragePlanSettings settings, const StorageTree& tree, QLocale locale)
    : m_settings(std::move(settings))
    , m_locale(std::move(locale))
    , m_groups(tree.groupFolders) {
    constexpr qsizetype kDateLength = 10; // "yyyy-MM-dd"
    for (const ExistingFolders& folder : tree.dateFolders) {
        const QString key =
            folder.ExFolderL.left(folder.ExFolderL.lastIndexOf(u'/') + 1 + kDateLength);
        if (!m_dateFolders.contains(key))
            m_dateFolders.insert(key, folder.ExFolder);
    }
}

QString StoragePlan::folderFor(const QString& subject, const QDateTime& taken) {
    const QDateTime moment = StorageMoment(taken, m_settings.midnightShift);
    const QString candidate = CreateFolderName({.mainFolder = m_settings.mainFolder,
                                                .subject = subject,
                                                .scheme = m_settings.scheme,
                                                .date = moment.date(),
                                                .endDate = moment.date(),
                                                .addDayName = m_settings.addDayName,
                                                .abbreviateDayName = m_settings.abbreviateDayName},
                                               m_locale);
    if (m_settings.onlySubject) {
        if (!QFileInfo(candidate).isDir())
            addNew(candidate, moment.date(), subject);
        return candidate;
    }
    const QString subjectLow =
        lowerCase(SubjectPartOf(m_settings.mainFolder, candidate, m_settings.scheme));
    if (const ExistingFolders* group = groupFor(subjectLow, moment))
        return existingOrNew(group->ExFolder + u'/' + lastLevel(candidate), moment, subject);
    return existingOrNew(candidate, moment, subject);
}

// An existing date folder of the same day in the same place, else the folder as a new one.
QString StoragePlan::existingOrNew(const QString& folder, const QDateTime& moment,
                                   const QString& subject) {
    const auto existing = m_dateFolders.constFind(lowerCase(cutAfterLastDigit(folder)));
    if (existing != m_dateFolders.cend())
        return *existing;
    addNew(folder, moment.date(), subject);
    return folder;
}

// A group folder of the subject whose days hold the moment: from the start of its first day up
// to and including the start of the day after its last.
const ExistingFolders* StoragePlan::groupFor(const QString& subjectLow,
                                             const QDateTime& moment) const {
    for (const ExistingFolders& group : m_groups) {
        if (group.ExSubject == subjectLow && group.ExDateFrom.startOfDay() <= moment &&
            moment <= group.ExDateTo.startOfDay().addSecs(24 * 3600))
            return &group;
    }
    return nullptr;
}

void StoragePlan::addNew(const QString& folder, QDate day, const QString& subject) {
    const QString low = lowerCase(folder);
    if (m_newLow.contains(low))
        return;
    m_newLow.insert(low);
    m_new.append({folder, low, day, day, subject});
}

} // namespace tessaro
