#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tessaro {

// What a storage folder's path is made of.
struct FolderNameRequest {
    QString mainFolder{};  // the top of the storage tree
    QString subject{};     // levels separated by ";", may be empty
    QString scheme{};      // the level letters, see PSMScheme
    QString description{}; // put behind the date-taken level, may be empty
    QDate date;
    QDate endDate; // the last day of a group folder
    bool addDayName = false;
    bool abbreviateDayName = false;
    bool dateRange = false; // a group folder: the date-taken level names both days
};

// The folder a picture goes to: the main folder followed by one level per scheme letter. The
// subject gives one level per ";"-separated part; an empty subject gives none. "Y" is the year,
// "M" the year and month, "D" the date, with the end date, the day names and the description
// behind it as asked. Empty when the scheme is.
QString CreateFolderName(const FolderNameRequest& request,
                         const QLocale& locale = QLocale::system());

// The day a picture is filed under: its moment moved back by the midnight shift in hours (a
// negative shift moves it forward), so pictures of a late night stay with their evening.
QDateTime StorageMoment(const QDateTime& taken, int midnightShiftHours);

// The subject levels of a storage folder (one at the date-taken level of the scheme, or a group
// folder there) below the main folder, joined with "/"; empty when the scheme has no subject.
QString SubjectPartOf(const QString& mainFolder, const QString& folder, const QString& scheme);

} // namespace tessaro
