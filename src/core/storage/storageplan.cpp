/*
 * Decides for each picture which storage folder it goes to and collects the folders that must be
 * created. The constructor indexes the existing tree; folderFor() then shifts the moment, works
 * out the candidate folder for subject and day, moves it into a fitting group folder and lets
 * settle() choose between an existing folder and a new one. Candidates and decisions are cached,
 * so many pictures of one day cost one lookup each. With onlySubject, groups and date folders are
 * skipped and the disk is asked instead.
 */
#include "core/storage/storageplan.h"

#include "core/text/textcase.h"

#include <QFileInfo>

namespace tessaro {
namespace {

// The path up to its last digit: the date of the date-taken level without day names or
// description.
QString cutAfterLastDigit(QString path) {
    // Digits beyond "9" in Unicode do not count, so only ASCII digits end the cut. A path without
    // such a digit ends up empty.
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
    , m_locale(std::move(locale)) {
    for (const ExistingFolders& group : tree.groupFolders)
        m_groups.append(
            {group, group.ExDateFrom.startOfDay(), group.ExDateTo.startOfDay().addSecs(24 * 3600)});
    constexpr qsizetype kDateLength = 10; // "yyyy-MM-dd"
    // Cutting the last name to ten characters drops day name and description: "/pics/2007-05-12
    // party" is filed under "/pics/2007-05-12". When several folders share a day, the first in the
    // tree's list is kept.
    for (const ExistingFolders& folder : tree.dateFolders) {
        const QString key =
            folder.ExFolderL.left(folder.ExFolderL.lastIndexOf(u'/') + 1 + kDateLength);
        if (!m_dateFolders.contains(key))
            m_dateFolders.insert(key, folder.ExFolder);
    }
}

QString StoragePlan::folderFor(const QString& subject, const QDateTime& taken) {
    const QDateTime moment = StorageMoment(taken, m_settings.midnightShift);
    const QDate day = moment.date();
    // The reference points into m_candidates. It stays valid here because nothing further down
    // adds to that hash.
    const Candidate& candidate = candidateFor(subject, day);
    if (m_settings.onlySubject)
        return settle(candidate.folder, day, subject);
    // Inside a group only the last level of the candidate is kept, so its year and month levels do
    // not appear again below the group folder.
    if (const ExistingFolders* group = groupFor(candidate.subjectLow, moment))
        return settle(group->ExFolder + u'/' + lastLevel(candidate.folder), day, subject);
    return settle(candidate.folder, day, subject);
}

const StoragePlan::Candidate& StoragePlan::candidateFor(const QString& subject, QDate day) {
    const std::pair<QString, qint64> key(subject, day.toJulianDay());
    const auto known = m_candidates.constFind(key);
    if (known != m_candidates.cend())
        return *known;
    const QString folder = CreateFolderName({.mainFolder = m_settings.mainFolder,
                                             .subject = subject,
                                             .scheme = m_settings.scheme,
                                             .description = {},
                                             .date = day,
                                             .endDate = day,
                                             .addDayName = m_settings.addDayName,
                                             .abbreviateDayName = m_settings.abbreviateDayName},
                                            m_locale);
    // Groups are not consulted when only the subject is used, so the subject part can stay empty.
    const QString subjectLow =
        m_settings.onlySubject
            ? QString()
            : lowerCase(SubjectPartOf(m_settings.mainFolder, folder, m_settings.scheme));
    return *m_candidates.insert(key, {folder, subjectLow});
}

// Where the pictures bound for a folder go, decided at the first of them.
QString StoragePlan::settle(const QString& folder, QDate day, const QString& subject) {
    // The first decision holds for later pictures too, even if the folder appears on disk in the
    // meantime.
    const auto known = m_settled.constFind(folder);
    if (known != m_settled.cend())
        return *known;
    const QString settled = m_settings.onlySubject ? thereOrNew(folder, day, subject)
                                                   : existingOrNew(folder, day, subject);
    m_settled.insert(folder, settled);
    return settled;
}

// An existing date folder of the same day in the same place, else the folder as a new one.
QString StoragePlan::existingOrNew(const QString& folder, QDate day, const QString& subject) {
    // The cut and lower-cased path has the same form as the keys built in the constructor, so a
    // day name on the candidate does not hinder the match.
    const auto existing = m_dateFolders.constFind(lowerCase(cutAfterLastDigit(folder)));
    if (existing != m_dateFolders.cend())
        return *existing;
    addNew(folder, day, subject);
    return folder;
}

// The folder, listed as new when it is not there.
QString StoragePlan::thereOrNew(const QString& folder, QDate day, const QString& subject) {
    // The disk is asked here, not the tree. A plain file of that name does not count as a folder.
    if (!QFileInfo(folder).isDir())
        addNew(folder, day, subject);
    return folder;
}

// A group folder of the subject whose days hold the moment.
const ExistingFolders* StoragePlan::groupFor(const QString& subjectLow,
                                             const QDateTime& moment) const {
    // The first fitting group in the tree's order wins. The pointer returned stays valid because
    // m_groups is filled only in the constructor.
    for (const Group& group : m_groups) {
        if (group.folder.ExSubject == subjectLow && group.start <= moment && moment <= group.end)
            return &group.folder;
    }
    return nullptr;
}

void StoragePlan::addNew(const QString& folder, QDate day, const QString& subject) {
    // Paths that differ only in case count as one folder, and the first spelling is the one
    // listed.
    const QString low = lowerCase(folder);
    if (m_newLow.contains(low))
        return;
    m_newLow.insert(low);
    m_new.append({folder, low, day, day, subject});
}

} // namespace tessaro
